/*
 * Wraps the online requests of the social screens in one pattern. beginRequest() checks the
 * network and puts up the waiting form, the caller sends its request, and the reply handler calls
 * endRequest(), endAction(), endList() or endSearch(), each of which takes the waiting form down
 * and tells the player about a failure.
 */
#include "screens/social/SocialForm.h"

#include "core/bridge/SMSInfo.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "online/ArenaEntry.h"

namespace game {

bool SocialForm::init()
{
    takeLayout(m_layout);
    // Looked up before the first blockTouches(), which dereferences it.
    m_cover = find("BTN_TOP");
    blockTouches(false);
    return true;
}

void SocialForm::playOpening()
{
    blockTouches(true);
    playAnimation(m_layout, kOpening, [this] { blockTouches(false); });
}

void SocialForm::playClosing()
{
    // The cover stays on until the form is dismissed, so no button can be pressed during the
    // animation.
    blockTouches(true);
    playAnimation(m_layout, kClosing, [this] { dismiss(); });
}

bool SocialForm::checkNetwork()
{
    if (SMSInfo::sharedSMSInfo().isNetWorkConnected())
        return true;
    tell("嗯……联系不到女神耶，试试把网络打开吧"_gbk);
    return false;
}

bool SocialForm::beginRequest()
{
    if (!checkNetwork())
        return false;
    // A caller that gets true must see that one of the end functions runs, or the waiting form
    // stays up.
    showForm(FormId::Waiting);
    return true;
}

bool SocialForm::endRequest(const Reply& reply, std::string_view failure)
{
    closeForm(FormId::Waiting);
    const bool whole = wholeReply(reply).has_value();
    if (!whole)
        tell(GbkText::fromUtf8(failure));
    return whole;
}

SocialForm::Outcome SocialForm::endAction(const Reply& reply, std::string_view failure)
{
    closeForm(FormId::Waiting);
    const std::optional<ActionReply> answer = replyAction(reply);
    if (!answer) {
        tell(GbkText::fromUtf8(failure));
        // The outcome is not done and has no message box, so callers must check message before
        // using it.
        return {};
    }
    return {answer->done(), tell(GbkText::fromUtf8(answer->describe))};
}

bool SocialForm::endList(const Reply& reply, std::string_view failure, Table<NetFriend>& list)
{
    if (!endRequest(reply, failure))
        return false;
    const bool read = ZGame::parseFriendList(replyText(reply), list);
    // endRequest() has already reported its own failures, so the player is told once in either
    // case.
    if (!read)
        tell(GbkText::fromUtf8(failure));
    return read;
}

RefPtr<NetObject> SocialForm::parseSearchNetObject(std::string_view text) const
{
    const platform::JsonDocument found(text);
    if (!found.root().isObject() || !found["searchResult"].asBool())
        return nullptr;
    RefPtr<NetObject> player = readArenaEntry(found.root());
    player->searchedAvailable = found["Available"].asInt() != 0;
    player->parseData();
    return player;
}

RefPtr<NetObject> SocialForm::endSearch(const Reply& reply, std::string_view failure) const
{
    if (!endRequest(reply, failure))
        return nullptr;
    // The parser is virtual, so a derived form can read another reply format and keep this error
    // handling.
    RefPtr<NetObject> player = parseSearchNetObject(replyText(reply));
    if (!player)
        tell(GbkText::fromUtf8(failure));
    return player;
}

void SocialForm::viewPlayer(const NetFriend& player)
{
    // Checked before beginRequest(), so no request is spent on a player without arena data.
    if (!player.isPKAvailable())
        tell("好友竞技场暂无数据，请稍后再试"_gbk);
    else if (beginRequest())
        net().searchNetObjectBYUserID({this, &SocialForm::viewNetObjectCallBack}, player.getUserID());
}

void SocialForm::viewNetObjectCallBack(const Reply& reply)
{
    if (const RefPtr<NetObject> player = endSearch(reply, "未能正常显示资料，稍后再试"))
        showForm(FormId::SearchedFriend, player);
}

} // namespace game
