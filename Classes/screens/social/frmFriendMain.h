#pragma once

#include "online/OnlineState.h"
#include "screens/social/FriendTable.h"
#include "screens/social/SocialForm.h"

namespace game {

class CursorTextField;

/// The friends screen. It loads nothing on opening: the entry chains have filled the world's lists.
class frmFriendMain : public SocialForm {
public:
    frmFriendMain() : SocialForm(FormId::FriendMain, Layout::FriendMain) {}

    bool init() override;
    void initForm(const FormArgument&) override;

private:
    using RowAction = void (frmFriendMain::*)(NetFriend&);

    static constexpr std::string_view kNothingFound = "暂时未查询到结果";

    static OnlineState& online();
    static NetFriend& own() { return *online().ownFriendEntry; }

    // ---- frmFriendMain.cpp: opening, leaving, the mail box and the search

    void onExit() override;
    void addUserIdField();
    void initFriendDefualtInfos();
    void updateAllNewTips();
    void EnterFormActionFinished();
    void BTN_EXIT_Click();
    void BTN_GIVE_SYSTEM_Click();
    void BTN_GIVE_Mail_CallBack(const Reply& reply);
    void BTN_SEARCH_FRIEND_Click();
    void searchNetObjectCallBack(const Reply& reply);
    void bindRow(ui::Widget& row, std::string_view button, const RefPtr<NetFriend>& entry, RowAction action);
    void stencilBTN_BACKGROUND_Click(NetFriend& entry) { viewPlayer(entry); }

    // ---- frmFriendMainTabs.cpp: applications, friends and gifts

    void initTabs();
    void updateFriendTypeTable();
    void updateSelectApplyButton();
    void updateSendMailAllFriend();
    void loadTab(FriendType tab);
    void getFriendTypeInfosCallBack(const Reply& reply);
    void BTN_APPLY_CANCEL_Click(NetFriend& entry);
    void BTN_APPLY_AGREE_Click(NetFriend& entry);
    void BTN_APPLY_REFUSE_Click(NetFriend& entry);
    void BTN_DEL_FRIEND_Click(NetFriend& entry);
    /// The reply of an action after which the entry leaves the list.
    NetReply removing(const RefPtr<NetFriend>& entry, std::string_view failure);
    void BTN_GIVE_MONEY_Click(NetFriend& entry);
    void BTN_GIVE_ALL_Click();
    /// The reply of a gift to these friends.
    NetReply giving(const Table<NetFriend>& receivers);

    // ---- frmFriendMainRanking.cpp: the ranking and its fights

    void updateFriendRankTable();
    void updateFriendRankTitle();
    void turnRankPage();
    void getFriendRankInfosCallBack(const Reply& reply);
    void stencilBTN_PK_Click(NetFriend& entry);
    void findPKNetObjectCallBack(const Reply& reply);
    void Prepare_BUY_PKCOUNT();
    void BTN_BUY_PKCOUNT_CallBack(FormResult answer);

    FriendTable m_tabTable;
    FriendTable m_rankTable;
    RefPtr<CursorTextField> m_userIdField;
    FriendType m_tab = FriendType::Friends;
    FriendType m_requestedTab = FriendType::Friends;
    ArenaList m_rankPage = ArenaList::Score;
};

} // namespace game
