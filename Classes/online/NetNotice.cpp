#include "online/NetNotice.h"

#include "online/Replies.h"
#include "platform/base/Json.h"

namespace game {

void NetNotice::parseData(std::string_view reply)
{
    const platform::JsonDocument notice(reply);
    needNotice = notice["needNotice"].asInt() == 1;
    if (needNotice)
        content = notice["content"].asText();
}

void NetNotice::readReply(const platform::HttpResponse& reply)
{
    const std::optional<std::string> text = wholeReply(reply);
    if (!text || !platform::JsonDocument(*text).root().isObject())
        return cleanData();
    parseData(*text);
    // A notice is drawn as it stands: bytes that are no text would show as marks.
    if (needNotice && !isShownText(content))
        cleanData();
}

void NetNotice::cleanData()
{
    needNotice = false;
    content.clear();
}

} // namespace game
