/*
 * Runs the three tabs of the friends screen: applications sent, applications received and friends.
 * All of them show the one shared list, online().friends, which a tab's reply replaces. Row
 * actions go to the server first, and the list changes only when the reply reports success.
 * Cancelling, deleting, agreeing and refusing share one reply that drops the entry, and gifts
 * share another that marks the receivers as served.
 */
#include "screens/social/frmFriendMain.h"

#include "core/world/ZGame.h"
#include "forms/frmManager.h"

namespace game {
namespace {

// Ties a list type to the button that loads it and to the row widget that holds its actions.
struct Tab {
    FriendType type;
    std::string_view button;
    std::string_view rowActions;
};

/// In the order of `FriendType`.
constexpr Tab kTabs[] = {
    {FriendType::ApplicationsSent, "BTN_APPLY_TO", "BTN_APPLY_CANCEL"},
    {FriendType::ApplicationsReceived, "BTN_APPLY_FROM", "PNL_APPLY_FROM"},
    {FriendType::Friends, "BTN_MYFRIEND", "PNL_MY_FRIENDS"},
};

} // namespace

void frmFriendMain::initTabs()
{
    for (const Tab& tab : kTabs)
        onClick(tab.button, [this, type = tab.type] { loadTab(type); });
    onClick("BTN_GIVE_ALL", &frmFriendMain::BTN_GIVE_ALL_Click);
}

void frmFriendMain::updateFriendTypeTable()
{
    for (ui::Widget* row : m_tabTable.fill(online().friends)) {
        const RefPtr<NetFriend>& entry = online().friends[row->tag()];
        // Each row gets handlers for the buttons of all tabs, but only the action widget of the
        // tab on show is enabled here.
        row->find(kTabs[static_cast<int>(m_tab)].rowActions)->setEnabled(true);
        // True while this friend can still be given a gift; giving clears it after a success.
        row->find("BTN_GIVE_MONEY")->setEnabled(entry->sendMailstate);
        bindRow(*row, "BTN_BACKGROUND", entry, &frmFriendMain::stencilBTN_BACKGROUND_Click);
        bindRow(*row, "BTN_APPLY_CANCEL", entry, &frmFriendMain::BTN_APPLY_CANCEL_Click);
        bindRow(*row, "BTN_APPLY_AGREE", entry, &frmFriendMain::BTN_APPLY_AGREE_Click);
        bindRow(*row, "BTN_APPLY_REFUSE", entry, &frmFriendMain::BTN_APPLY_REFUSE_Click);
        bindRow(*row, "BTN_GIVE_MONEY", entry, &frmFriendMain::BTN_GIVE_MONEY_Click);
        bindRow(*row, "BTN_DEL_FRIEND", entry, &frmFriendMain::BTN_DEL_FRIEND_Click);
    }
}

void frmFriendMain::updateSelectApplyButton()
{
    for (const Tab& tab : kTabs)
        find(tab.button)->setBright(tab.type != m_tab);
}

void frmFriendMain::updateSendMailAllFriend()
{
    // For an empty list any_of is false, so the button is off. One friend still without a gift is
    // enough to turn it on, but only on the friends tab.
    const bool anyLeft = std::ranges::any_of(online().friends, &NetFriend::sendMailstate);
    find("BTN_GIVE_ALL")->setEnabled(m_tab == FriendType::Friends && anyLeft);
}

void frmFriendMain::loadTab(FriendType tab)
{
    // Kept apart from m_tab because the rows on screen belong to the old tab until the reply
    // arrives, and still do if it fails.
    m_requestedTab = tab;
    showForm(FormId::Waiting);
    net().getFriendInfos({this, &frmFriendMain::getFriendTypeInfosCallBack}, own(), tab);
}

void frmFriendMain::getFriendTypeInfosCallBack(const Reply& reply)
{
    if (!endList(reply, kNothingFound, online().friends))
        return;
    // The list now holds the requested type. The updates below read m_tab, so it must change
    // before them.
    m_tab = m_requestedTab;
    updateFriendTypeTable();
    updateSelectApplyButton();
    updateSendMailAllFriend();
    if (m_tab == FriendType::ApplicationsSent)
        own().hasApplicationsSent = false;
    else if (m_tab == FriendType::ApplicationsReceived)
        own().hasApplicationsReceived = false;
    updateAllNewTips();
}

void frmFriendMain::BTN_APPLY_CANCEL_Click(NetFriend& entry)
{
    // The answer comes after this call has returned, so the box holds its own reference to the
    // entry. Any answer but Yes sends nothing.
    ask("是否撤销该条好友申请？"_gbk, [this, selected = RefPtr<NetFriend>(&entry)](FormResult answer) {
        if (answer == FormResult::Yes && beginRequest())
            net().cancelAFriend(removing(selected, "撤回申请失败，请稍后再试"), *selected);
    });
}

void frmFriendMain::BTN_DEL_FRIEND_Click(NetFriend& entry)
{
    ask("是否删除该好友并从对方好友列表中删除自己？"_gbk,
        [this, selected = RefPtr<NetFriend>(&entry)](FormResult answer) {
            if (answer == FormResult::Yes && beginRequest())
                net().deleteAFriend(removing(selected, "删除好友失败，请稍后再试"), *selected);
        });
}

void frmFriendMain::BTN_APPLY_AGREE_Click(NetFriend& entry)
{
    // Agreeing and refusing send the request at once, while cancelling and deleting ask first.
    if (beginRequest())
        net().confirmAFriend(removing(&entry, "同意好友失败，请稍后再试"), entry);
}

void frmFriendMain::BTN_APPLY_REFUSE_Click(NetFriend& entry)
{
    if (beginRequest())
        net().refuseAFriend(removing(&entry, "拒绝好友失败，请稍后再试"), entry);
}

NetReply frmFriendMain::removing(const RefPtr<NetFriend>& entry, std::string_view failure)
{
    // The reply holds the form and the entry, so both outlive a form that closes in the meantime.
    return NetReply([form = RefPtr<frmFriendMain>(this), entry, failure](const Reply& reply) {
        if (!endAction(reply, failure).done)
            return;
        // Removes this very entry. If the list was loaded anew meanwhile, it holds other objects,
        // nothing matches and the redraw changes nothing.
        std::erase(online().friends, entry);
        form->updateFriendTypeTable();
        form->updateSendMailAllFriend();
    });
}

void frmFriendMain::BTN_GIVE_MONEY_Click(NetFriend& entry)
{
    if (beginRequest())
        net().sendAMail2AFriend(giving({&entry}), entry);
}

void frmFriendMain::BTN_GIVE_ALL_Click()
{
    if (beginRequest())
        net().sendAMail2AllFriend(giving(online().friends));
}

NetReply frmFriendMain::giving(const Table<NetFriend>& receivers)
{
    // The receivers are captured as a copy. If another tab refills the shared list before the
    // reply, the flags still change on the friends who were sent the gift.
    return NetReply([form = RefPtr<frmFriendMain>(this), receivers](const Reply& reply) {
        if (!endAction(reply, "赠送失败，请稍后再试").done)
            return;
        for (NetFriend* receiver : receivers)
            receiver->sendMailstate = false;
        form->updateFriendTypeTable();
        form->updateSendMailAllFriend();
    });
}

} // namespace game
