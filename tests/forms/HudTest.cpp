/*
 * Drives the HUD by itself: the constructor builds a world with a bare hero and no level, puts the
 * HUD on a scene and lets its first fade run out. Tests then change the hero, a monster or the
 * script variables, step the host so that the HUD picks the change up, and read bars, visible
 * widgets or the hero's input flags. Everything hangs on singletons, so the destructor takes it
 * apart in a fixed order and also checks that the test logged no error.
 */
#include "actors/hero/SkillGroup.h"
#include "actors/hero/ZHero.h"
#include "core/graphics/ArmatureManager.h"
#include "core/input/KeyCondition.h"
#include "core/items/GoodsBase.h"
#include "core/notices/DropGoods.h"
#include "core/world/ZGame.h"
#include "forms/frmStencil.h"
#include "forms/hud/frmShelter.h"
#include "platform/backend/HeadlessHost.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Director.h"
#include "platform/ui/Inspect.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using platform::Director;

/// The HUD over a bare hero, without a level.
class HudTest : public testing::Test {
protected:
    // Long enough for a whole fade, while half of it, 21 ticks, lies in the middle of one. The
    // tests of the locks depend on both.
    static constexpr int kFadeTicks = 42;

    HudTest()
    {
        // The shared layouts and effects come first, because the hero's skill groups and the HUD
        // are created after them and may draw on them.
        frmStencil::sharedFrmStencil().loadStencil();
        ArmatureManager::sharedArmatureManager().loadSkillAutoEffect();
        // All variables at zero means that no feature is opened yet; a test sets those it needs.
        world().scriptVars.assign(256, 0);
        world().curState = GameState::Run;
        world().curSceneID = 1;
        world().hero = ZHero::create();
        setHealth(hero(), 100);
        for (int i = 0; i < kSkillGroupCount; ++i)
            hero().skillGroups.emplace_back(SkillGroup::create(hero()));
        m_potion->coolDownTicks = 80;
        // One and the same potion lies in every quick slot, so its count and cooldown can be read
        // from m_potion whichever button was tapped.
        hero().quickGoods.fill(m_potion);

        m_hud = frmShelter::create();
        m_hud->initForm({});
        platform::Scene* scene = platform::Scene::create();
        scene->addChild(m_hud);
        Director::shared().runScene(scene);
        // Forgets what the set-up logged, so that the destructor judges only what comes after it.
        m_host.clearLog();
        m_host.step(kFadeTicks);
    }

    // The log is read before anything is taken down. The HUD then leaves the scene and is
    // released, and one more step runs, before the world, the layouts and the effects it used are
    // purged.
    ~HudTest() override
    {
        EXPECT_THAT(m_host.errors(), testing::IsEmpty());
        m_hud->removeFromParent();
        m_hud.reset();
        m_host.step();
        ZGame::pureZGame();
        frmStencil::purgeFrmStencil();
        ArmatureManager::purgeArmatureManager();
    }

    static ZHero& hero() { return *world().hero; }
    // The maximum is fixed at 1000, so 70 percent becomes 700 points and the bars come out without
    // rounding.
    static void setHealth(ZObject& actor, int percent)
    {
        actor.setAllAttribute(Attribute::MaxHP, 1000);
        actor.setAllAttribute(Attribute::HP, percent * 10);
    }

    int percent(std::string_view bar) const { return m_hud->find(bar)->percent(); }
    bool shown(std::string_view name) const { return ui::topmostDrawnWidget(*m_hud, name) != nullptr; }
    // Touches the widget's place whether or not it is drawn, so the touch goes to whatever takes
    // it there, or to nothing.
    void tap(std::string_view name)
    {
        const Point place = m_hud->find(name)->worldCenter();
        Director::shared().touches().touchDown(0, place);
        Director::shared().touches().touchUp(0, place);
    }
    // Uses a skill button whose chain is empty, which makes the hero attack instead. The flag is
    // cleared first, so it is set afterwards only if the touch got through.
    bool takesTouches()
    {
        hero().setPressAttack(false);
        tap("Button_Skill1");
        return hero().isPressAttack();
    }

    platform::HeadlessHost m_host;
    RefPtr<GoodsBase> m_potion = GoodsBase::create();
    RefPtr<frmShelter> m_hud;
};

TEST_F(HudTest, BarsFollowTheHeroWithoutOverflow)
{
    setHealth(hero(), 70);
    // Chosen to overflow: 600,000,000 times 100 does not fit in 32 bits, yet the bar has to read
    // 75.
    hero().setAllAttribute(Attribute::Experience, 600'000'000);
    hero().setAllAttribute(Attribute::ExperienceNeeded, 800'000'000);
    // One short of full must show as 99 and leave the effect off; rounding up would promise a full
    // bar too early.
    hero().fury.value = kMaxFury - 1;
    m_host.step();
    EXPECT_EQ(percent("PB_HERO_HP"), 70);
    // The trail behind the health bar falls slowly: one tick after the drop to 70 it is still near
    // 100.
    EXPECT_GT(percent("PB_HERO_HP_REDUCE"), 95);
    EXPECT_EQ(percent("PB_HERO_EXP"), 75);
    EXPECT_EQ(percent("PB_CUR_SP"), 99);
    EXPECT_FALSE(shown("PNL_FURY_EF"));

    hero().fury.value = kMaxFury;
    m_host.step();
    EXPECT_TRUE(shown("PNL_FURY_EF"));
    hero().fury.value = 0;
    // The effect may fade out, so it gets a fade's time before it has to be gone.
    m_host.step(kFadeTicks);
    EXPECT_FALSE(shown("PNL_FURY_EF"));
}

TEST_F(HudTest, TheRankPicksTheMonstersPanel)
{
    ZObject* monster = ZObject::create();
    world().attackedMonster = monster;
    monster->rank = 6;
    monster->defenceElement = 2;
    // Below half the violet half's trail would lie over the red: the red half's own trail tells the loss.
    for (const auto& [health, first, second, violetTrail] : {std::tuple{75, 100, 50, true}, {40, 80, 0, false}}) {
        // Each bar stands for half of the health. At 75 percent the first is full and the second
        // holds (75 - 50) * 2 = 50; at 40 the first holds 40 * 2 = 80 and the second nothing.
        setHealth(*monster, health);
        m_host.step();
        EXPECT_EQ(percent("PB_BOSS1_HP1"), first);
        EXPECT_EQ(percent("PB_BOSS1_HP2"), second);
        EXPECT_EQ(percent("PB_BOSS1_HP1_RD"), 100);
        EXPECT_EQ(shown("PB_BOSS1_HP2_RD"), violetTrail);
    }
    EXPECT_TRUE(shown("PNL_BOSS1"));

    // The same monster changes rank while it is being shown, so the panel of the old rank must go
    // as the new one appears.
    monster->rank = 2;
    m_host.step();
    EXPECT_TRUE(shown("PNL_Monster3") && shown("IMG_JingYing") && !shown("PNL_BOSS1"));
    monster->rank = 7;
    m_host.step();
    EXPECT_TRUE(shown("IMG_Bing") && !shown("PNL_Monster3") && !shown("PNL_BOSS1"));
    world().attackedMonster.reset();
    m_host.step();
    EXPECT_FALSE(shown("IMG_Bing"));
}

TEST_F(HudTest, ASkillButtonCastsItsChainsSkillOrAttacks)
{
    // The tap is resolved in two steps: the first entry of chain 1 names key 3, and key 3 holds
    // skill 5. The hero's input must therefore carry skill 5 and group 1.
    hero().skillGroups[1]->entries = {3, -1, -1, -1};
    hero().skillKeys[3] = 5;
    tap("Button_Skill2");
    EXPECT_TRUE(hero().isPressSkill() && !hero().isPressAttack());
    EXPECT_EQ(hero().input.skillIndex, 5);
    EXPECT_EQ(hero().input.skillGroup, 1);

    hero().setPressSkill(false);
    // This button's chain was left as it was created, without a skill, so the tap falls back to an
    // attack.
    tap("Button_Skill3");
    EXPECT_TRUE(!hero().isPressSkill() && hero().isPressAttack());
}

TEST_F(HudTest, AChainThatSwitchesHoldsTheLaterButtonsStill)
{
    const auto& chains = hero().skillGroups;
    for (SkillGroup* chain : chains)
        chain->currentSlot = 1;
    // While chain 1 is switching, chain 0 before it may show its new slot, but chain 2 after it
    // has to keep showing slot 0 until the ticks run out.
    chains[1]->switchTicks = SkillGroup::kSwitchTicks;
    m_host.step();
    EXPECT_EQ(chains[0]->shownSlot, 1);
    EXPECT_EQ(chains[2]->shownSlot, 0);
    chains[1]->switchTicks = 0;
    m_host.step();
    EXPECT_EQ(chains[2]->shownSlot, 1);
}

TEST_F(HudTest, APotionIsUsedUpAndCoolsDownExceptUnderTheGuide)
{
    m_potion->setCount(2);
    // The variable and the key conditions must name the same step, as both are checked when the
    // guide ends.
    world().setScriptVar(ScriptVar::Guide, 26);
    world().keyCondition->initKeyConditions(26);
    // Not the button this guide waits for: the guide goes on, and the count checked below shows
    // that no potion was drunk either.
    tap("BTN_ADD_MP");
    EXPECT_TRUE(world().keyCondition->active);
    // The awaited button ends the guide and sets the variable back to 0, but the tap costs no
    // potion.
    tap("BTN_ADD_DISTORTION");
    EXPECT_FALSE(world().keyCondition->active);
    EXPECT_EQ(world().scriptVar(ScriptVar::Guide), 0);
    EXPECT_EQ(m_potion->getCount(), 2);

    tap("BTN_ADD_HP");
    // The second tap falls within the 80 ticks of cooldown, so the count goes from 2 to 1 and no
    // further, and the player is told why.
    tap("BTN_ADD_HP");
    EXPECT_EQ(m_potion->getCount(), 1);
    m_host.step(10);
    EXPECT_THAT(m_host.drawnTexts(), testing::Contains("物品冷却中"));
}

TEST_F(HudTest, LocksNestAndAFadeUnlocksOnlyAtItsEnd)
{
    m_hud->EnableShelter();
    m_hud->DisableShelter();
    m_hud->fadeInAndOut(5);
    m_hud->EnableShelter();
    EXPECT_FALSE(takesTouches());

    m_hud->fadeInAndOut(4);
    // Looks once in the middle of the fade and once at its end: after 21 ticks the HUD must still
    // refuse touches, and after 42 it must take them.
    m_host.step(kFadeTicks / 2);
    EXPECT_FALSE(takesTouches());
    m_host.step(kFadeTicks / 2);
    EXPECT_TRUE(takesTouches());

    // A skipped scene shows the HUD while it is still fading out.
    m_hud->fadeInAndOut(5);
    // No tick passes between the two calls, so the fade has barely begun. What is left of it must
    // neither pull the opacity down again nor keep its lock.
    m_hud->hideAndVisible(3);
    m_host.step(kFadeTicks);
    EXPECT_EQ(m_hud->find("Button_ATK")->displayedOpacity(), Node::kOpaque);
    EXPECT_TRUE(takesTouches());
}

TEST_F(HudTest, TheHealthBarNeverHasTwoParticleSystems)
{
    // Looks only at the direct children of the shared HUD layout, so the particle system has to be
    // attached there to be counted.
    const auto particleCount = [&] {
        return std::ranges::count_if(frmStencil::sharedFrmStencil().getForm(Layout::Hud)->children(),
                                     [](Node* child) { return dynamic_cast<ParticleSystem*>(child) != nullptr; });
    };
    // Two ways of showing the HUD follow each other without a tick between them, and the second
    // must not add another system.
    m_hud->hideAndVisible(3);
    m_hud->fadeInAndOut(4);
    EXPECT_EQ(particleCount(), 1);
    m_hud->removeHPParticle();
    // Waits for twice the length of a fade, so that a fade still running when the particles were
    // removed has ended and cannot have brought them back.
    m_host.step(2 * kFadeTicks);
    EXPECT_EQ(particleCount(), 0);
}

TEST_F(HudTest, TheTownHasItsOwnButtons)
{
    // The feature is open but the scene is not the town, so it is the place alone that keeps
    // BTN_COMPETE_DUP hidden in this half. initForm is called again to apply the change.
    world().setScriptVar(ScriptVar::OpenCompeteList, 1);
    m_hud->initForm({});
    m_hud->checkUIAssistant(1);
    EXPECT_TRUE(shown("Button_ATK") && shown("BTN_PAUSE") && shown("BTN_ENTER_UI"));
    EXPECT_FALSE(shown("BTN_COMPETE_DUP") || shown("BTN_ASSISTANT"));
    // Nothing but the town's panel hides these in a dungeon.
    for (const char* name : {"BTN_MISSION", "BTN_SACRIFICE", "BTN_PK", "BTN_FRIENDS_SYSTEM", "BTN_PKSHOP",
                             "BTN_NM7REWARD", "BTN_VIP7REWARD"})
        EXPECT_FALSE(shown(name)) << name;

    // Only the scene has changed, and BTN_COMPETE_DUP now appears. BTN_TOWER_DUP stays away
    // because its own variable is still 0.
    world().curSceneID = kTownLevel;
    m_hud->initForm({});
    m_hud->checkUIAssistant(1);
    m_hud->checkUIAssistant(2);
    m_hud->checkUIMenuControl(1);
    EXPECT_TRUE(shown("BTN_COMPETE_DUP") && shown("BTN_PK") && shown("BTN_ASSISTANT") && shown("BTN_PAUSE"));
    EXPECT_FALSE(shown("Button_ATK") || shown("BTN_ADD_HP") || shown("BTN_TOWER_DUP") || shown("BTN_ENTER_UI"));
    // Nothing is asserted for the single modes; an error that one of them logs fails the test in
    // the destructor.
    for (int mode = -1; mode <= 7; ++mode)
        m_hud->playAddDuplicateAnimation(mode);
}

TEST_F(HudTest, ADropNoticeShowsOnlyWhatItsKindNeeds)
{
    const RefPtr<DropGoods> gold = DropGoods::create();
    gold->kind = DropKind::Money;
    gold->amount = 1250;
    m_hud->showDropGoods(*gold);
    // showDropGoods stores the notice's widget in the drop itself, which is where the checks find
    // it.
    EXPECT_EQ(gold->widget->find("ATL_REWARD_COUNT")->text(), "1250");
    EXPECT_TRUE(shown("IMG_DROP_MONEY") && !shown("LBL_DROP_NAME"));

    const RefPtr<DropGoods> potion = DropGoods::create();
    potion->kind = DropKind::Goods;
    potion->name = "生命药水"_gbk;
    m_hud->showDropGoods(*potion);
    EXPECT_EQ(potion->widget->find("LBL_DROP_NAME")->text(), "生命药水");
    EXPECT_FALSE(potion->widget->find("ATL_REWARD_COUNT")->isVisible());
}

// The name of a boss's move lies over the place's name, which would show through its band.
TEST_F(HudTest, ABossMoveHidesThePlaceNameUntilItHasGone)
{
    // Counted from the start of a banner: after 30 ticks it is still up, and after 100 it has
    // gone.
    constexpr int kMidBannerTicks = 30;
    constexpr int kPastBannerTicks = 100;
    m_hud->showCommonMapName("落日神殿"_gbk);
    m_hud->showBossSkill("断岳斩"_gbk, Color{255, 255, 255});
    m_host.step(kMidBannerTicks);
    EXPECT_TRUE(shown("LBL_BOSS_DBM"));
    EXPECT_FALSE(shown("LBL_MAPNAME"));
    // A second move while the first is named, and a new place meanwhile, keep the name away until the last has gone.
    m_hud->showBossSkill("裁决斩"_gbk, Color{255, 255, 255});
    m_hud->showCommonMapName("圣裁大厅"_gbk);
    m_host.step(kMidBannerTicks);
    EXPECT_EQ(m_hud->find("LBL_BOSS_DBM")->text(), "裁决斩");
    EXPECT_FALSE(shown("LBL_MAPNAME"));
    m_host.step(kPastBannerTicks);
    EXPECT_FALSE(shown("IMG_BOSS_DBM"));
    EXPECT_TRUE(shown("LBL_MAPNAME"));
    // The name that returns is the one set while it was hidden, not the one that was covered at
    // the start.
    EXPECT_EQ(m_hud->find("LBL_MAPNAME")->text(), "圣裁大厅");

    // A place whose name was hidden does not get it back.
    m_hud->hideCommonMapName();
    m_hud->showBossSkill("断岳斩"_gbk, Color{255, 255, 255});
    m_host.step(kPastBannerTicks);
    EXPECT_FALSE(shown("LBL_MAPNAME"));
}

} // namespace
} // namespace game
