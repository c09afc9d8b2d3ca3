#pragma once

#include "screens/ScreenForm.h"

namespace game {

/// What the screens of the rewards that come with time do alike.
class RewardForm : public ScreenForm {
protected:
    static constexpr Point kDetailOrigin{200, 50};
    static constexpr float kDetailScale = 0.8f;

    explicit RewardForm(FormId id) : ScreenForm(id, LayerClass::Dialog) {}

    /// The widget that is named `prefix` and then the number.
    ui::Widget* numbered(std::string_view prefix, int number) const;

    /// On the title screen a form can only be a tab of the welfare centre.
    static bool isEmbedded();
    /// An embedded form has no exit and no dimmer of its own.
    void showOwnFrame() const;

    // There may be no hero yet, so each of these also writes the journal. Commit that together with the record
    // that marks the reward as taken.
    static void grantMoney(int amount);
    static void grantDiamonds(int amount);
    static void grantGoods(int classId, int count);
    /// Makes and announces a new piece. None for an unknown id.
    static Weapon* grantEquipment(int id);
    static void commitWithJournal(std::string_view recordName);
};

} // namespace game
