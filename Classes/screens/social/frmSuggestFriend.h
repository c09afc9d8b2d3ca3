#pragma once

#include "screens/social/FriendTable.h"
#include "screens/social/SocialForm.h"

namespace game {

/// The players whom the server suggests as friends.
class frmSuggestFriend : public SocialForm {
public:
    frmSuggestFriend() : SocialForm(FormId::SuggestFriend, Layout::SuggestFriend) {}

    bool init() override;
    void initForm(const FormArgument&) override;

private:
    void onExit() override;
    /// A player who has uploaded nothing counts as not found.
    RefPtr<NetObject> parseSearchNetObject(std::string_view text) const override;

    void updateFriendTable();
    void BTN_EXIT_Click() { playClosing(); }
    void BTN_REFRESH_Click();
    void BTN_REFRESH_CallBack(const Reply& reply);
    void stencilBTN_ADD_FRIEND_Click(const NetFriend& player);
    void addFriendCallBack(const Reply& reply);

    FriendTable m_table;
};

} // namespace game
