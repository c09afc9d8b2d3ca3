#pragma once

#include "forms/frmBase.h"

namespace game {

enum class SacrificeDraw { Inspiration, Focus };

/// The kind of token for which no money can stand in.
constexpr int kOracleSacrifice = 3;

constexpr int tokensFor(SacrificeDraw draw)
{
    return draw == SacrificeDraw::Focus ? 5 : 1;
}

/// Takes the price of a draw in place of its tokens. False, and nothing is taken, when the hero has too little.
bool payForSacrifice(int kind, SacrificeDraw draw);

/// Takes a kind of token and lets the player choose the draw. When tokens are short it reports `kPaid` if the hero can
/// pay the price, and nothing otherwise; else it reports the draw's number. The opener takes the tokens or the price
/// (`payForSacrifice`) once it knows that the draw gives something.
class frmSacrificeTypeDialog : public frmBase {
public:
    static constexpr FormResult kPaid = FormResult::Third;

    frmSacrificeTypeDialog() : frmBase(FormId::SacrificeType, LayerClass::Dialog) {}

    bool init() override;
    void initForm(const FormArgument& kind) override;
    /// For the listener.
    SacrificeDraw chosenDraw() const { return m_draw; }

private:
    bool isPaidInMoney(SacrificeDraw draw) const;
    void hideAllSacrificePrice();
    void checkDisplayStyle();
    void setUsable(bool usable);
    void EnterFormActionFinished() { setUsable(true); }
    void BTN_SELECTTYPE_Click(SacrificeDraw draw);
    void SacrificeOK(FormResult result);
    void BTN_CONTINUE_Click();

    int m_kind = 0;
    SacrificeDraw m_draw = SacrificeDraw::Inspiration;
};

} // namespace game
