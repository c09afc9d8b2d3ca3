/*
 * Plays arenas, a compiled scene, an NPC and a weapon showcase tick by tick in a running game, and
 * checks what becomes of them. The arena and scene tests start in levels made for testing, while
 * the stage tests place their own actors in the world's object table through `put`. A test then
 * moves the hero, clicks a button or kills a monster, and ticks until the actors respond. The
 * checks read flags, screen bounds and markers from the shared world, so the number of ticks
 * between a cause and its check is often part of what is tested.
 */
#include "actors/stage/ZNPC.h"
#include "actors/stage/ZWeaponEXP117.h"
#include "core/items/Mission.h"
#include "core/items/MissionGroupManager.h"
#include "core/script/SelectedDialogSystem.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

constexpr int kTestArenasLevel = 248;
constexpr int kTestSceneLevel = 247;
constexpr int kGoblinRow = 2;
constexpr int kBlankRow = 102;

// Keeps the order of the table, so the arena test tells its two arenas apart by slot with at(0)
// and at(1). Empty slots are skipped, and at() throws if the level holds too few.
std::vector<ZObject*> objectsOf(ClassId classId)
{
    std::vector<ZObject*> found;
    for (ZObject* object : world().objectTable) {
        if (object && object->classId() == classId)
            found.push_back(object);
    }
    return found;
}

template <class Actor>
Actor& put(ClassId classId, int row, ActorFlag flag, int x, const std::vector<int>& properties = {})
{
    // The slot is asked for first because the base info must name the place where the object is
    // stored. The initialisers run in the order base info, properties, animation. The actor stands
    // at the hero's height, and the final cast throws std::bad_cast if the factory made something
    // other than Actor.
    const int slot = world().getAvailableExtendActor();
    ZObject& object = *(world().objectTable[slot] = ZGame::produceActor(classId));
    object.initBaseInfo(std::array{toInt(classId), row, slot, 0, 0, toInt(flag), x, world().hero->worldY()});
    object.initProperty(properties);
    object.initAnimation();
    return dynamic_cast<Actor&>(object);
}

// Takes away the full maximum, which is enough however much HP is left. The consequences show in
// later ticks, so callers tick on before they check.
void kill(ZObject& monster)
{
    monster.changeHP(-monster.getMAXHP());
}

using ArenaTest = GameTest;

TEST_F(ArenaTest, ArenasLockTheScreenOneAfterTheOther)
{
    startIn(kTestArenasLevel);
    // The hero stands near live monsters for more than 150 ticks, and his death would upset the
    // checks.
    world().setScriptVar(ScriptVar::HeroCannotDie, 1);
    ZObject& first = *objectsOf(ClassId::Battle).at(0);
    ZObject& second = *objectsOf(ClassId::Battle).at(1);

    // The hero goes to the far arena first: it must stay asleep as long as the first one has not
    // been fought.
    hero().setWorldX(1810);
    tick(3);
    EXPECT_FALSE(second.hasFlag(ActorFlag::Active)) << "It is not enabled yet.";

    hero().setWorldX(610);
    tick(3);
    ASSERT_TRUE(world().lockScreen);
    EXPECT_EQ(world().lockScreenArea, (Bounds{210, 1400, 0, 480}));
    // Walking on from 610 to 1100 moves the left bound from 210 to 600, which is 500 behind the
    // hero, while the right bound stays at 1400.
    hero().setWorldX(1100);
    tick(10);
    EXPECT_EQ(world().lockScreenArea, (Bounds{600, 1400, 0, 480}));

    // A copy, so the indices below stay valid whatever the arena does with its own list.
    const auto members = first.battle.members;
    kill(*members.at(0));
    // The second member still lives, so even a long wait must not open the screen.
    tick(150);
    EXPECT_TRUE(world().lockScreen);
    kill(*members.at(1));
    ASSERT_TRUE(tickUntil([&] { return first.hasFlag(ActorFlag::Finished); }));
    EXPECT_FALSE(world().lockScreen);
    // The arena outlives its finish a little: Active still holds after two ticks and is gone after
    // the third.
    tick(2);
    EXPECT_TRUE(first.hasFlag(ActorFlag::Active));
    tick();
    EXPECT_FALSE(first.hasFlag(ActorFlag::Active));

    // The key member comes when the first of the wave before is dead, and takes the other with it.
    hero().setWorldX(1500);
    ASSERT_TRUE(tickUntil([] { return world().lockScreen; }));
    const auto wave = second.battle.members;
    tick(20);
    EXPECT_FALSE(wave.at(2)->hasFlag(ActorFlag::Active));
    kill(*wave.at(0));
    ASSERT_TRUE(tickUntil([&] { return wave.at(2)->hasFlag(ActorFlag::Active); }));
    kill(*wave.at(2));
    ASSERT_TRUE(tickUntil([] { return !world().lockScreen; }));
    EXPECT_FALSE(wave.at(1)->isAlive());
}

TEST_F(ArenaTest, AnArenaEnteredFromTheRightLeavesRoomOnThatSide)
{
    startIn(kTestArenasLevel);
    hero().setWorldX(1500);
    tick(3);
    // Entered at 1500, the arena reaches 500 to the left and 400 to the right, hence 1000 and
    // 1900. Entered at 610 in the test above, it reached 400 to the left.
    EXPECT_EQ(world().lockScreenArea, (Bounds{1000, 1900, 0, 480}));
}

using SceneTest = GameTest;

TEST_F(SceneTest, ACompiledScenePlaysThroughDialogTrackAndChoice)
{
    startIn(kTestSceneLevel);
    const int money = hero().getMoney();
    ASSERT_TRUE(driver().untilForm(toInt(FormId::StoryDialog)));
    tick(20);
    click("BTN_DIALOG_CONTINUE");
    ASSERT_TRUE(driver().untilState(toInt(GameState::TrailerRun)));
    // x holds the position before the tick and is renewed after the check, so every step of the
    // walk is measured, including the one that ends the state.
    for (int x = hero().worldX(); world().curState == GameState::TrailerRun; x = hero().worldX()) {
        tick();
        EXPECT_LE(hero().worldX() - x, 7) << "The walk has no jump at its end.";
    }
    EXPECT_EQ(hero().worldX(), 670);

    ASSERT_TRUE(driver().untilForm(toInt(FormId::Choice)));
    tick(20);
    click("BTN_Choice");
    tick(40);
    const SelectedDialog* choice =
        SelectedDialogSystem::sharedSelectedDialogSystem().getSelectedDialog(world().choiceIndex);
    ASSERT_NE(choice->answer, SelectedDialog::kUnanswered);
    // Either answer will do. What counts is that the money fits the stored one: 100 for answer 0,
    // otherwise 7.
    EXPECT_EQ(hero().getMoney() - money, choice->answer == 0 ? 100 : 7);
}

using StageTest = FieldTest;

TEST_F(StageTest, AnNpcWakesWithTheScreenAndMarksItsMostPressingMission)
{
    using enum ZNPC::Marker;
    const auto addMission = [](int id, MissionKind kind, MissionState state) -> Mission& {
        Mission& mission = *hero().missionTable.emplace_back(makeRef<Mission>());
        mission.id = id;
        mission.kind = kind;
        mission.state = state;
        return mission;
    };
    Mission& branch = addMission(900, MissionKind::Branch, MissionState::ObjectivesMet);
    Mission& main = addMission(901, MissionKind::Main, MissionState::Offered);
    // Both missions belong to one group, so the NPC has two candidates and must choose between
    // them.
    MissionGroupManager::sharedMissionGroupManager().groups.at(0)->missionIds = {900, 901};

    ZNPC& npc = put<ZNPC>(ClassId::Npc, kGoblinRow, ActorFlag::WakeOnScreen, 1500, {1, 0, 1, 0, 1, 4, 0});
    npc.area = {1450, 0, 100, 480};
    const auto markerWithHeroAt = [&](int x) {
        hero().setWorldX(x);
        tick(2);
        return npc.shownMarker();
    };
    // The NPC stands at 1500 and wakes between a distance of 501 and one of 500.
    EXPECT_EQ(markerWithHeroAt(999), std::nullopt);
    EXPECT_EQ(markerWithHeroAt(1000), MainOffered);
    // Once accepted, the main mission no longer asks for a marker, and the finished branch mission
    // shows through.
    main.state = MissionState::Accepted;
    EXPECT_EQ(markerWithHeroAt(1500), BranchDone);
    EXPECT_EQ(hero().talkingNpc, &npc);
    branch.state = MissionState::Completed;
    EXPECT_EQ(markerWithHeroAt(1500), Talk);
    // 1400 is near enough to keep the NPC awake but lies outside its area, which begins at 1450.
    // The mission marker showed from 1000 already, whereas Talk needs the hero inside.
    EXPECT_EQ(markerWithHeroAt(1400), std::nullopt);
}

TEST_F(StageTest, AShowcaseComesHoversAndLeaves)
{
    // It never wakes, so it has no armature when the level is released.
    put<ZWeaponEXP117>(ClassId::WeaponShowcase, kBlankRow, ActorFlag::WakeOnScreen, 2200);
    auto& showcase = put<ZWeaponEXP117>(ClassId::WeaponShowcase, kBlankRow, ActorFlag::WakeAtOnce, 500);
    tick();
    ASSERT_NE(showcase.armature(), nullptr);
    EXPECT_EQ(showcase.armature()->boneImage("WP_ICON"), "") << "No dungeon is entered, so none is advised.";
    ASSERT_TRUE(tickUntil([&] { return showcase.armature()->movementIndex() == 1; }));

    showcase.unactivateMyself();
    // Leaving takes time: the showcase is still active one tick after the call, and is marked as
    // removed later.
    tick();
    EXPECT_TRUE(showcase.hasFlag(ActorFlag::Active));
    ASSERT_TRUE(tickUntil([&] { return showcase.hasFlag(ActorFlag::Removed); }));
    world().send(kTownLevel);
    awaitLevel(kTownLevel);
}

} // namespace
} // namespace game
