#pragma once

#include "core/ids/DungeonMode.h"
#include "core/ids/Layout.h"
#include "core/text/GbkText.h"
#include "forms/frmBase.h"

#include <memory>

namespace platform {
struct HttpResponse;
}

namespace game {

class DropGoods;
struct HudWidgets;

/// The HUD, which lies under every play screen. Each group of operations has its own source file.
class frmShelter : public frmBase {
public:
    /// None while no level is loaded.
    static inline frmShelter* Instance = nullptr;

    static frmShelter* create() { return static_cast<frmShelter*>(frmBase::create<frmShelter>()); }
    frmShelter();
    ~frmShelter() override;

    void initForm(const FormArgument& argument) override;
    void stopAllAnimation() override;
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
    void CheckEnterACTTimeFromServer(const platform::HttpResponse& reply);

protected:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    /// Runs each tick, in every game state.
    void update(float) override;

private:
    // frmShelter.cpp
    void fadeLayouts(bool in);
    void stopFades();
    void placeHPParticle();

    // frmShelterBars.cpp
    void initBars();
    void logicHeroBars();
    void logicMonsterBar();
    void logicFury();
    void checkFightingValue();
    void logicFighting();
    void logicStrengthenAttribute();
    void logicLevelLow();
    void BTN_FURY_Click();
    void BTN_BUFFICON_H_Click(ui::Widget& icon, ui::TouchPhase phase);
    void BTN_BUFFICON_M_Click(ui::Widget& icon);

    // frmShelterControls.cpp
    void initControls();
    void logicGoodsTips();
    void logicSkillShortKey();
    void logicSkillAutoEffect();
    void logicGoodsHPMP();
    void BTN_ATTACK_Click(ui::Widget&, ui::TouchPhase phase);
    void BTN_SKILLMENU_ITEM_Click(ui::Widget& button);
    void BTN_GOODS_HPMP_Clicks(ui::Widget& button);

    // frmShelterMenu.cpp
    void initMenu();
    void checkTownButton(std::string_view name, std::string_view animation, int value);
    void logicNewTips();
    void logicNearestEquipmentHint();
    void logicMilitaryTitle();
    void logicAwardChapter();

    // frmShelterButtons.cpp
    void bindButtons();
    void BTN_ENTER_UI_Click();
    void BTN_PAUSE_Click();
    void BTN_ENTER_MISSION_Click();
    void BTN_ENTER_SACRIFICE_Click();
    void BTN_MILITARY_TITLE_Click();
    void BTN_PK_Click();
    void BTN_FRIENDS_SYSTEM_Click();
    void BTN_PKSHOP_Click();
    void BTN_CHAPTER_REWARD_Click();
    void BTN_NM7REWARD_Click();
    void BTN_VIP7REWARD_Click();
    void BTN_COMMON_DUP_Click();
    void BTN_COMPETE_DUP_Click();
    void BTN_GROUND_DUP_Click();
    void BTN_TOWER_DUP_Click();
    void BTN_ACT_DUP_Click();
    void BTN_MISSION_TRACE_Click();
    void BTN_NPC_TALK_Click();
    void BTN_NEWITEMS_Click();
    void enterTimeLimitedBoss();

    std::unique_ptr<HudWidgets> m_widgets;
    RefPtr<ParticleSystem> m_hpParticle;
    int m_locks = 0;

    // Each of these appears or leaves once for a change, not on every tick.
    bool m_cureShown = false;
    bool m_lowHealthShown = false;
    bool m_furyFullShown = false;
    bool m_talkShown = false;
    /// The place's name, hidden while the name of a boss's move lies over it.
    bool m_placeUnderBanner = false;
};

} // namespace game
