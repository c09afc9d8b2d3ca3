#pragma once

#include "screens/social/SocialForm.h"

namespace game {

/// Another player's card. The argument is the `NetObject`.
class frmSeachedFriend : public SocialForm {
public:
    frmSeachedFriend() : SocialForm(FormId::SearchedFriend, Layout::AddFriend) {}

    bool init() override;
    void initForm(const FormArgument& argument) override;

private:
    void showCard();
    void showEquipment();
    void BTN_BACKGROUND_Click() { DismissWeaponDisplayAttribe(); }
    void BTN_EXIT_Click();
    void BTN_ITEMS_Click(int slot);
    void BTN_ADDFRIEND_Click();
    void addFriendCallBack(const Reply& reply);
    void addFriendOKCallBack(FormResult) { BTN_EXIT_Click(); }

    RefPtr<NetObject> m_player = makeRef<NetObject>();
    std::array<ui::Widget*, NetObject::kSlotCount> m_cells{};
};

} // namespace game
