#pragma once

#include "forms/frmBase.h"

#include <array>

namespace game {

class SingleAnimation;

/// The four hero slots. The two playable heroes show off their skills; the others are only announced.
class frmSelectHero : public frmBase {
public:
    frmSelectHero();
    ~frmSelectHero() override;

    bool init() override;
    void initForm(const FormArgument&) override;

    /// Indexes the demonstration's animations: standing and three skills of hero 0, then of hero 1. -1 for none.
    int demoState() const { return m_demoState; }

private:
    static constexpr int kDemosPerHero = 4;
    static constexpr int kNoDemo = -1;

    void onExit() override;
    void update(float) override;
    void ActionFinished();

    void BTN_SELECT_HERO_Click(int hero);
    void BTN_START_GAME_Click() { checkStartGame(); }
    void BTN_BACK_MAINMENU_Click();
    void checkSelectedHero(int hero);
    void checkStartGame();

    void updateSelectedHero();
    void showOnlySelected(std::string_view prefix, int firstNumber = 0);
    void hideAllHeroStar() { showOnlySelected("IMG_HEROSTAR_", 1); }
    void hideAllHeroInfos() { showOnlySelected("LBL_INFO_"); }
    void hideAllHeroName() { showOnlySelected("LBL_NAME"); }
    void hideAllHeroBG();
    void hideAllHeroControl();
    void updateSavaInfos();
    void updateAnimation();

    void addAllAnimation();
    void updateHeroSuit();
    void hideAllAnimation();
    void removeAllAnimation();
    void setState(int state);
    void doAction();

    std::array<ui::Widget*, 3> m_backgrounds{};
    /// Null where the pool had none to give; that part of the demonstration is skipped.
    std::array<RefPtr<SingleAnimation>, 2 * kDemosPerHero> m_demos;
    int m_selected = 0;
    int m_demoState = kNoDemo;
    int m_standTicks = 0;
};

} // namespace game
