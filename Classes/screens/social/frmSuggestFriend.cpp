#include "screens/social/frmSuggestFriend.h"

#include "core/world/ZGame.h"
#include "online/OnlineState.h"
#include "platform/ui/ScrollView.h"

namespace game {

bool frmSuggestFriend::init()
{
    SocialForm::init();
    onClick("BTN_EXIT", &frmSuggestFriend::BTN_EXIT_Click);
    onClick("BTN_REFRESH", &frmSuggestFriend::BTN_REFRESH_Click);
    m_table.attach(find<ui::ScrollView>("SV_FRIEND"));
    return true;
}

void frmSuggestFriend::initForm(const FormArgument&)
{
    updateFriendTable();
    playOpening();
}

void frmSuggestFriend::onExit()
{
    SocialForm::onExit();
    m_table.clear();
}

RefPtr<NetObject> frmSuggestFriend::parseSearchNetObject(std::string_view text) const
{
    RefPtr<NetObject> player = SocialForm::parseSearchNetObject(text);
    if (!player || !player->searchedAvailable)
        return nullptr;
    // This card is only for looking at.
    player->uid = 0;
    player->searchedAvailable = false;
    return player;
}

void frmSuggestFriend::updateFriendTable()
{
    const Table<NetFriend>& players = world().online->suggestedFriends;
    for (ui::Widget* row : m_table.fill(players)) {
        const RefPtr<NetFriend> player = players[row->tag()];
        onClick(row->find("BTN_BACKGROUND"), [this, player] { viewPlayer(*player); });
        onClick(row->find("BTN_ADD_FRIEND"), [this, player] { stencilBTN_ADD_FRIEND_Click(*player); });
        row->find("BTN_ADD_FRIEND")->setEnabled(true);
    }
}

void frmSuggestFriend::BTN_REFRESH_Click()
{
    if (beginRequest())
        net().getRecommandFriends({this, &frmSuggestFriend::BTN_REFRESH_CallBack});
}

void frmSuggestFriend::BTN_REFRESH_CallBack(const Reply& reply)
{
    if (endList(reply, "推荐好友列表刷新失败，请稍后再试", world().online->suggestedFriends))
        updateFriendTable();
}

void frmSuggestFriend::stencilBTN_ADD_FRIEND_Click(const NetFriend& player)
{
    if (beginRequest())
        net().addAFriend({this, &frmSuggestFriend::addFriendCallBack}, player.getUserID(), player.uid);
}

void frmSuggestFriend::addFriendCallBack(const Reply& reply)
{
    if (endAction(reply, kApplicationFailed).done)
        updateFriendTable();
}

} // namespace game
