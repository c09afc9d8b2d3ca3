/*
 * Runs the game tick by tick and checks the world around the actors: boot, level changes, camera,
 * cut scenes, draw order, auras and on-screen counters. The boot and asset tests start their own
 * driver, partly on a damaged asset folder, while the others use a running field with a hero.
 * Tests set something going on the world, advance an exact number of ticks and read the state, so
 * the tick counts are part of what they assert. Many look at the tick before a change as well as
 * the tick of the change.
 */
#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffInfo.h"
#include "actors/buffs/BuffSystem.h"
#include "core/io/DataInputStream.h"
#include "core/world/GameTrailer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/ui/Inspect.h"
#include "tests/support/GameTest.h"
#include "tests/support/Monsters.h"

#include <filesystem>
#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

using WorldTest = FieldTest;

TEST(Boot, TakesAHundredTicksAndOpensTheMainMenu)
{
    drive::Driver driver;
    // The last loading tick still shows no form; the next one has to open both at once.
    ASSERT_TRUE(driver.tick(99));
    EXPECT_EQ(driver.host().drawnTexts().back(), "Loading...99%");
    EXPECT_TRUE(driver.probe().forms.empty());
    ASSERT_TRUE(driver.tick());
    EXPECT_EQ(driver.probe().state, toInt(GameState::MainMenu));
    EXPECT_EQ(driver.probe().forms, (std::vector{toInt(FormId::MainMenu), toInt(FormId::Overlay)}));
    EXPECT_EQ(driver.host().errors(), std::vector<std::string>());
}

/// Fills `folder` with links to the assets, but for one file that is left out or cut in half.
void linkAssetsAndBreak(const fs::path& folder, const fs::path& broken, bool missing)
{
    // The iterator names a folder before its contents, so each folder exists by the time links are
    // put into it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ZORAD_ASSET_DIR)) {
        const fs::path name = entry.path().lexically_relative(ZORAD_ASSET_DIR);
        if (entry.is_directory()) {
            fs::create_directory(folder / name);
        } else if (name != broken) {
            fs::create_symlink(entry, folder / name);
        } else if (!missing) {
            // The file to be cut has to be a real copy, because resizing through a link would cut
            // the asset itself.
            fs::copy_file(entry, folder / name);
            fs::resize_file(folder / name, entry.file_size() / 2);
        }
    }
}

TEST(BadAssets, EndTheBootOrTheLoadWithTheirName)
{
    for (const std::string name :
         {"config.bin", "gameData.bin", "XAction.bin", "data/Duplicate.bin", "data/MapName.bin",
          "bullets/Particle_Test.bin", "data/Skill_Combo.bin", "sceneInfo/0.bin"}) {
        for (const bool missing : {true, false}) {
            const platform::TemporaryFolder assets;
            linkAssetsAndBreak(assets.path(), name, missing);
            drive::Driver driver({.assetFolder = assets.path(), .printedLevel = std::nullopt});
            // Some of these files stop the boot, others are read only with a level. If the menu
            // does appear, loading the town has to fail instead, and in either case the problem
            // names the file.
            if (driver.untilForm(toInt(FormId::MainMenu))) {
                world().intoGameLoad(kTownLevel, LoadMode::NewGame);
                EXPECT_FALSE(driver.untilLevel(kTownLevel)) << name;
            }
            EXPECT_NE(driver.problem().find(name), std::string::npos) << name << ": " << driver.problem();
        }
    }
}

TEST(BadAssets, AWildCacheLengthIsNotAllocated)
{
    const platform::TemporaryFolder assets;
    // The file is left out first, so that the stream below creates a new one and does not write
    // through a link into the assets.
    linkAssetsAndBreak(assets.path(), "config.bin", true);
    // Any four bytes of this read as 0x7F7F7F7F, a length of more than two billion.
    std::ofstream(fs::path(assets.path()) / "config.bin") << std::string(12, '\x7f');
    drive::Driver driver({.assetFolder = assets.path(), .printedLevel = std::nullopt});
    EXPECT_FALSE(driver.untilForm(toInt(FormId::MainMenu)));
    EXPECT_NE(driver.problem().find("config.bin"), std::string::npos) << driver.problem();
}

TEST_F(WorldTest, AChangeOfLevelTakesAHundredTicksAndKeepsTheHero)
{
    // The address is kept to show that the same hero object moves over, not a copy with equal
    // values.
    const ZHero* before = &hero();
    hero().changeHP(-7);
    world().setScriptVar(ScriptVar::Skip, 1);
    world().setScriptVar(ScriptVar::ArenaOpen, 1);
    world().send(kTestFieldLevel, 700, 400, Direction::Left);
    tick(99);
    EXPECT_EQ(world().curState, GameState::Loading);
    tick();
    EXPECT_EQ(driver().probe().level, kTestFieldLevel);
    EXPECT_EQ(&hero(), before);
    EXPECT_EQ(hero().getHP(), hero().getMAXHP() - 7);
    EXPECT_EQ(hero().worldX(), 700);
    EXPECT_TRUE(hero().facesLeft());
    // The camera puts the hero 400 points from the left edge: 700 - 400 = 300.
    EXPECT_EQ(world().cameraX, 300);
    // Both variables were set to 1 before; the change of level clears one and leaves the other.
    EXPECT_EQ(world().scriptVar(ScriptVar::Skip), 0);
    EXPECT_EQ(world().scriptVar(ScriptVar::ArenaOpen), 1);
}

TEST_F(WorldTest, LeavingALevelInMidFlightLeavesNothingHeld)
{
    hero().setWorldX(900);
    tick();
    // A hurt, the kill-all sequence and a scripted pan are all under way when the level changes.
    // If any of them lived on, the hero could not attack or the camera would not be centred on him
    // below.
    hero().addAHurt(FrameKind::HitNear, 7, 0);
    world().initKillAllZObject();
    world().setCameraAutoMove(1, 2000, 240);
    world().send(kTestFieldLevel, 700, 400);
    awaitLevel(kTestFieldLevel);
    ASSERT_TRUE(driver().tap({600, 300}));
    tick(3);
    EXPECT_EQ(world().curState, GameState::Run);
    EXPECT_EQ(world().cameraX, hero().worldX() - 400);
    EXPECT_TRUE(isOneOf(hero().state(), ActorState::Attack, ActorState::Attack1));
}

TEST_F(WorldTest, ActorsAreDrawnByLayerThenFromBackToFront)
{
    world().initActorShell();
    std::vector<RefPtr<ZObject>> added;
    // The references in the vector keep the actors alive, and their index gives the order of
    // adding.
    for (const auto& [layer, y] : {std::pair{1, 300}, {1, 200}, {0, 100}, {1, 300}, {2, 400}}) {
        ZObject* actor = added.emplace_back(ZObject::create());
        actor->baseInfo[BaseInfo::DrawLayer] = layer;
        actor->setWorldY(y);
        actor->setActived();
        world().add2DrawList(actor);
    }
    // This one was not activated, so it must not appear in the list.
    world().add2DrawList(ZObject::create());
    // Higher layers come first, and within layer 1 the smaller y. The two actors at 300 keep the
    // order in which they were added.
    EXPECT_EQ(world().drawList, (ZGame::Objects{added[4], added[1], added[0], added[3], added[2]}));
}

TEST_F(WorldTest, TheCameraKeepsToItsBoundsAndSurvivesItsTarget)
{
    hero().setWorldX(170);
    tick();
    // Centring would give 170 - 400 = -230, so the camera rests on the left bound of the map.
    EXPECT_EQ(world().cameraX, 162);

    world().adjustLockScreenArea(300, 1200, 0, 480);
    world().setLockScreen(true);
    tick();
    EXPECT_EQ(world().cameraX, 300);
    EXPECT_EQ(hero().moveAStep(Direction::Left, 5, 0), kAtSideBound);
    // Locking moved the hero from 170 to the edge of the area, and a step further left is refused.
    EXPECT_EQ(hero().worldX(), 300);

    ZObject& monster = spawn({.aheadOfHero = 500});
    world().cameraFollowBy(&monster);
    world().removeZObject(&monster);
    tick(2);
    // The monster stood at 300 + 500 = 800, which centres at 400. The camera keeps that place once
    // the monster is gone; following the hero would have ended at the bound of 300.
    EXPECT_EQ(world().cameraX, 400);
}

TEST_F(WorldTest, ASmoothPanStepsTenPointsATickUntilTheHeroIsCentredOrABoundIsMet)
{
    hero().setWorldX(1000);
    tick();
    world().cameraX = 500;
    world().setCameraSmoothlyMove(0);
    tick();
    EXPECT_EQ(world().cameraX, 510);
    tick(9);
    // Ten steps of 10 lead from 500 to 1000 - 400 = 600, where the pan switches itself off.
    EXPECT_EQ(world().cameraX, 600);
    EXPECT_FALSE(world().pan.smoothMove);

    // Toward the left edge the pan ends on the map bound, short of centring the hero.
    hero().setWorldX(170);
    world().cameraX = 300;
    world().setCameraSmoothlyMove(0);
    tick(13);
    // After 13 steps only 8 points are left to the bound at 162, less than a full step, so the pan
    // is still on and the next tick is cut short.
    EXPECT_EQ(world().cameraX, 170);
    EXPECT_TRUE(world().pan.smoothMove);
    tick();
    EXPECT_EQ(world().cameraX, 162);
    EXPECT_FALSE(world().pan.smoothMove);
}

TEST_F(WorldTest, AScriptedPanReturnsToTheStateThatItInterrupted)
{
    world().setCameraAutoMove(7, 900, 240);
    world().switchToState(GameState::ScriptViewSpot);
    ASSERT_TRUE(tickUntil([] { return world().curState == GameState::Run; }));
    tick();
    // The pan centres its target, 900 - 400, and leaves the camera without an actor to follow, so
    // it stays there.
    EXPECT_EQ(world().cameraX, 500);
    EXPECT_FALSE(world().cameraTarget);
}

TEST_F(WorldTest, AHitStopHoldsEveryActor)
{
    const int before = hero().run.dupPlayingCount;
    world().addStaticZObject(5);
    // A stop of 5 holds the animation for four ticks; on the fifth it runs again.
    tick(4);
    EXPECT_EQ(hero().run.dupPlayingCount, before);
    tick();
    EXPECT_EQ(hero().run.dupPlayingCount, before + 1);
}

TEST_F(WorldTest, ATrackMovesInWholeStepsAndPassesOverEmptySlots)
{
    ZObject& monster = spawn();
    platform::Bytes bytes;
    for (int value :
         {1, 2, 150, 1, 0, 0, 0, 0, 0, 0, 0, monster.slot(), 2, 0, 0, 500, 400, 0, 0, 0, 4, 0, 510, 400, 0, 0, 0}) {
        // The stream reads integers with the high byte first, so they are laid down that way.
        for (int shift : {24, 16, 8, 0})
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    DataInputStream stream("track", bytes);
    world().cleanTrailers();
    world().loadTrailers(stream);
    world().initTrailer(0);
    // From 500 at frame 0 to 510 at frame 4 would be 2.5 a tick. The step is cut to 2, and the
    // last frame sets the exact goal, hence the jump from 506 to 510.
    for (int x : {500, 502, 504, 506, 510}) {
        tick();
        EXPECT_EQ(monster.worldX(), x);
        EXPECT_EQ(world().curState, GameState::TrailerRun);
    }
    tick();
    EXPECT_EQ(world().curState, GameState::Run);
    EXPECT_EQ(monster.state(), ActorState::Stand);
    EXPECT_EQ(world().cameraTarget, &hero());
}

// The track moves nobody and just lasts ten seconds, long enough for a test to act in its middle.
void startLongCutScene()
{
    const RefPtr<GameTrailer> track = makeRef<GameTrailer>();
    track->duration = 10 * kTicksPerSecond;
    world().cleanTrailers();
    world().trailers.push_back(track);
    world().initTrailer(0);
}

TEST_F(WorldTest, ACutSceneCutShortByThePauseGivesTheGameBack)
{
    startLongCutScene();
    tick();
    world().switchToState(GameState::Pause);
    showForm(FormId::Pause);
    tick(kTicksPerSecond);
    click("BTN_BACKGROUND");
    // Over eight seconds of the track are left, so reaching Run within one second means that the
    // cut scene was dropped and not resumed.
    EXPECT_TRUE(tickUntil([] { return world().curState == GameState::Run; }, kTicksPerSecond));
}

TEST_F(WorldTest, AHudButtonLetGoOnceTheGameHasStoppedDoesNothing)
{
    const ui::Widget* pause = ui::topmostDrawnWidget(*platform::Director::shared().scene(), "BTN_PAUSE");
    ASSERT_TRUE(pause);
    // The finger goes down while the button still works and comes up only after the cut scene has
    // begun.
    ASSERT_TRUE(driver().down(1, pause->worldCenter()));
    startLongCutScene();
    tick();
    ASSERT_TRUE(driver().up(1));
    tick();
    EXPECT_EQ(world().curState, GameState::TrailerRun);
    EXPECT_FALSE(shownForm(FormId::Pause));
}

TEST_F(WorldTest, TheKillAllSequenceKillsTheHeroToo)
{
    ZObject& monster = spawn();
    world().initKillAllZObject();
    // Tick 391 is the one that kills, so everything up to 390 has to leave the hero alive.
    tick(390);
    EXPECT_TRUE(hero().isAlive());
    tick();
    EXPECT_FALSE(hero().isAlive());
    EXPECT_FALSE(monster.isAlive());
}

TEST_F(WorldTest, TheReviveBlastTakesAShareByRank)
{
    // Each pair is a rank and the health left of 1000: rank 1 loses all, 2 half, 3 three tenths
    // and 5 fifteen hundredths, while 0, 6 and 7 lose nothing. The damage passed is 0, so the loss
    // comes from the rank alone.
    for (const auto& [rank, left] : {std::pair{0, 1000}, {1, 0}, {2, 500}, {3, 700}, {5, 850}, {6, 1000}, {7, 1000}}) {
        ZObject& monster = spawn({.health = 1000});
        tick();
        monster.rank = rank;
        world().HurtEnemyOnceWithDamage(0);
        EXPECT_EQ(monster.getHP(), left) << "rank " << rank;
        // Removed so that the next blast meets only the next monster.
        world().removeZObject(&monster);
    }
    EXPECT_EQ(hero().getHP(), hero().getMAXHP());
}

TEST_F(WorldTest, TheCountdownLeavesTheScreenAtZeroAndWithItsLevel)
{
    const auto isShown = [] {
        return ui::topmostDrawnWidget(*platform::Director::shared().scene(), "ATL_TIMES") != nullptr;
    };
    world().setScriptVar(ScriptVar::Countdown, 80);
    tick(79);
    EXPECT_TRUE(isShown());
    tick();
    EXPECT_FALSE(isShown());

    // The second half leaves the level with 79 ticks still to go, so the display has to vanish for
    // another reason than reaching zero.
    world().setScriptVar(ScriptVar::Countdown, 80);
    tick();
    EXPECT_TRUE(isShown());
    world().send(kTestFieldLevel);
    awaitLevel(kTestFieldLevel);
    EXPECT_FALSE(isShown());
}

TEST_F(WorldTest, AnAuraIsAttachedOnceForEachStrengthAndOutlastsNoHolder)
{
    constexpr BuffId kAura = BuffId::IceRidge;
    ZObject& monster = spawn();
    const RefPtr<BuffBase> aura = BuffSystem::produceBuff(kAura, 1);
    // Adding the same aura twice makes two holders of one buff; the monster gets a single BuffInfo
    // whose laminate follows that number.
    world().addWithScreenBuff(aura);
    world().addWithScreenBuff(aura);
    for (const int holders : {2, 1}) {
        tick();
        const RefPtr<BuffInfo> held = monster.checkExsitBuff(kAura);
        ASSERT_TRUE(held);
        EXPECT_EQ(held->laminate, holders);
        tick();
        // The same object has to be found a tick later, which shows that the aura is not attached
        // afresh each tick.
        EXPECT_EQ(monster.checkExsitBuff(kAura), held.get());
        world().cleanWithScreenBuff(kAura);
    }
    // One holder more dies than the aura still counts.
    world().cleanWithScreenBuff(kAura);
    tick();
    EXPECT_FALSE(monster.checkExsitBuff(kAura));
    // The loop has already taken the count to 0, and the extra removal must not push it below.
    EXPECT_EQ(aura->count, 0);
}

TEST_F(WorldTest, PickUpLabelsStartTenTicksApartAndFiveAtMost)
{
    for (int label = 0; label < 7; ++label)
        world().displayADropProperties(DropKind::Money, 1);
    tick(9);
    EXPECT_EQ(world().movingLabels.size(), 0u);
    tick();
    EXPECT_EQ(world().movingLabels.size(), 1u);
    tick(60);
    // After 70 ticks seven labels could have started, but no more than five move at a time and the
    // others wait in pendingLabels.
    EXPECT_EQ(world().movingLabels.size(), 5u);
    EXPECT_TRUE(tickUntil([] { return world().pendingLabels.empty() && world().movingLabels.empty(); }));
}

TEST_F(WorldTest, OnlyAFadeOfMoreThanFortyMillisecondsTakesTime)
{
    world().screenInBlack(true, 41);
    // A fade that takes time begins transparent; at 40 the layer is black at once.
    EXPECT_EQ(world().blackLayer->opacity(), 0);
    world().screenInBlack(true, 40);
    EXPECT_EQ(world().blackLayer->opacity(), 255);
}

} // namespace
} // namespace game
