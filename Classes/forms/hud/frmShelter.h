#pragma once

#include "core/ids/DungeonMode.h"
#include "core/ids/Layout.h"
#include "core/text/GbkText.h"
#include "forms/frmBase.h"

#include <memory>

namespace game {

class DropGoods;
struct HudWidgets;

/// The HUD, which lies under every play screen. Each group of operations has its own source file.
class frmShelter : public frmBase {
public:
    /// None while no level is loaded.
    static inline frmShelter* Instance = nullptr;

    static frmShelter* create();
    frmShelter();
    ~frmShelter() override;

    void initForm(const FormArgument& argument) override;
    void stopAllAnimation() override;
    /// Brings the whole display up to date. It runs each tick, in every game state.
    void update();
    static bool isInMainCastle();

    // ---- Showing, hiding and locking

    /// Locks nest.
    void DisableShelter();
    void EnableShelter();
    /// The kinds are the values of `ScriptVar::HudVisibility`: 0 fades in and 1 out, 4 and 5 do so without the
    /// joystick.
    void fadeInAndOut(int kind);
    /// 2 hides at once, 3 shows at once.
    void hideAndVisible(int kind);
    void addHPParticle();
    void removeHPParticle();
    void onPause();
    void onResume() {}

    // ---- Notices

    void showDropGoods(DropGoods& drop);
    static void addDynamicEquipICON(int icon, ui::Widget& holder);
    /// Says why a skill, the fury or a potion was refused.
    void showText(const GbkText& text);
    void hideText();
    void showBossSkill(const GbkText& name, Color color);
    void showKillAmyCount(const GbkText& text);
    void hideKillAmyCount();
    void showCommonMapName(const GbkText& name);
    void hideCommonMapName();
    void showDoubleEXP(int time, const GbkText& unit);
    void hideDoubleEXP();
    void showLevelLow();

    // ---- The battle controls

    void dealGoodsHPMP(int slot);
    /// 0 for a widget that is no skill button.
    int getSkillShortKeyID(const ui::Widget& button) const;
    void initGoodsHPMP();
    void intoGoodsABNormal();
    void outGoodsABNormal();
    void intoGoodsHP();
    void ExitGoodsHP();
    void showFuryFull();
    void showFuryUsing();
    void visualFuryEFF();
    void hideFuryEFF();

    // ---- The town's buttons

    void initQuickMenu();
    void showQuickMenu();
    void hideQuickMenu();
    void initHPMP_And_SKILL_Menu();
    void showHPMP_And_Skill_Menu();
    void hideHPMP_And_Skill_Menu();
    void checkUIBaseControl();
    void checkUIModeControl();
    /// 0 shows the hero menu's and the pause button, 1 hides the former, 2 hides both.
    void checkUIMenuControl(int value);
    void checkUIAssistant(int value);
    void checkUIMissionTrace(int value);
    /// Scripts may ask for it, but the HUD has no gift buttons.
    void checkUIGiftControl(int /*value*/ = 0) {}
    void checkAllDuplicateMode();
    /// Announces the button of a dungeon mode, or with 6 that of the assistant.
    void playAddDuplicateAnimation(int mode);
    void playAddDuplicateAnimation(DungeonMode mode) { playAddDuplicateAnimation(toInt(mode)); }
    void checkDailyReward();
    void hideBackTown();
    void showNearestEquipmentHint();
    void ExistNearestEquipmentHint();
    void EnterTalkWithNPC();
    void ExitTalkWithNPC();

protected:
    void onEnter() override;
    void onExit() override;

private:
    std::unique_ptr<HudWidgets> m_widgets;
};

} // namespace game
