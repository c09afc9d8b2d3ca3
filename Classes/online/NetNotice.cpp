#include "online/NetNotice.h"

#include "platform/base/Json.h"

namespace game {

void NetNotice::parseData(std::string_view reply)
{
    const platform::JsonDocument notice(reply);
    needNotice = notice["needNotice"].asInt() == 1;
    if (needNotice)
        content = notice["content"].asText();
}

void NetNotice::cleanData()
{
    needNotice = false;
    content.clear();
}

} // namespace game
