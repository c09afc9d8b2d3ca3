/*
 * Checks the script driver at three levels. DriverTest runs script text through runScript against
 * test controls and a game state made up from the tick count, so the JSON lines, touch log and
 * error texts can be compared exactly. The DriverStartTest cases call startIn on a real game and
 * read world() afterwards to see that story, skills, equipment and missions agree with the chosen
 * place and level. The DriveProgramTest cases start the built program as a process and look at its
 * exit code, output and errors.
 */
#include "tools/drive/Driver.h"
#include "actors/hero/ZHero.h"
#include "core/data/DuplicateInfos.h"
#include "core/ids/LevelId.h"
#include "core/input/KeyCondition.h"
#include "core/items/Mission.h"
#include "core/items/Skill.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "platform/base/Failure.h"
#include "tests/support/Controls.h"
#include "tests/support/Pixels.h"
#include "tests/support/Process.h"
#include "tools/drive/Script.h"
#include "tools/drive/Start.h"

#include <gmock/gmock.h>

namespace drive {
namespace {

using namespace platform;

/// Drives the test controls, and a made-up game whose form opens at tick 3 and whose level is loaded at tick 5.
class DriverTest : public testing::Test {
protected:
    // Derives the game state from the driver's own frame count, so a script reaches the same state
    // on the same tick in each run. Ticks 0 to 2 give an empty probe, 3 and 4 give form 20 in
    // state 1, and from 5 on there are a level and a hero.
    GameProbe probe()
    {
        const int tick = driver.host().frameCount();
        if (tick >= 5)
            return {3, 7, {1, 20}, GameProbe::Hero{2, 90, 10, 20, 500, 5}};
        return tick >= 3 ? GameProbe{.state = 1, .forms = {20}} : GameProbe{};
    }
    // Returns the script's error, or an empty string when it ran to its end. The driver and the
    // output outlive the call, so a second run in the same test goes on from the tick where the
    // first stopped.
    std::string run(const std::string& script)
    {
        std::istringstream input(script);
        return runScript(driver, input, output).value_or("");
    }

    std::ostringstream output;
    Driver driver{{.printedLevel = std::nullopt}, std::make_unique<support::Controls>(), [this] { return probe(); }};
};

TEST_F(DriverTest, PlaysAScript)
{
    // The space in the name makes sure that shot takes the rest of its line as the path.
    const std::string picture = files::writableFolder() + "a shot.png";
    // Besides the commands, the script holds what the parser must put up with: a comment, a blank
    // line, a carriage return, and spaces before and after a command. The tap falls between finger
    // 1's down and up, so two fingers are on the screen at once.
    EXPECT_EQ(run("# a comment\n\nuntil form 20\nuntil state 1\nstate\r\nuntil level 7\n"
                  "down 1 700 60\nmove 1 500 60\n tap 700 420 \nup 1\n"
                  "click BTN_NAME\ntype 勇 \"者\"\ntick 3\nstate\nshot " +
                  picture),
              "");
    // The first state is printed at tick 3, where form 20 opens, as state 1 is already met there.
    // Level 7 comes at tick 5 and "tick 3" adds three, so the touches, the click and the typing
    // take the other two ticks before 10.
    EXPECT_EQ(output.str(), R"({"tick":3,"state":1,"level":null,"forms":[20],"hero":null,"texts":[]}
{"tick":10,"state":3,"level":7,"forms":[1,20],"hero":{"level":2,"hp":90,"x":10,"y":20,"money":500,"diamond":5},"texts":["勇 \"者\""]}
)");
    // Finger 1 has moved from 700 to 500 before it is lifted, so its button is cancelled, not
    // ended. The typed text keeps its inner space and its quotes.
    EXPECT_THAT(driver.host().logLines(),
                testing::ElementsAre("launched", "Button_ATK began", "Button_ATK moved", "BTN_PAUSE began",
                                     "BTN_PAUSE ended", "Button_ATK cancelled", "editing", "typed <勇 \"者\">"));

    const Image image = PngDecoder().decodePng(files::read(picture).value()).value();
    EXPECT_EQ(Size(image.width, image.height), Size(800, 480));
    EXPECT_TRUE(support::hasColor(image, 700, 60, {255, 0, 0}));
}

TEST_F(DriverTest, SaysWhichLineCannotBeMetAndWhy)
{
    // Each entry pairs a command with the reason it must give. "2x" begins with a number and "nan"
    // is a word that number parsers accept, yet both must be refused. /dev/null is no folder, so
    // writing below it fails whatever the user's rights.
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"jump", "unknown command"},
        {"tick", "expected \"tick N\""},
        {"tick -1", "expected \"tick N\""},
        {"tick 2x", "expected \"tick N\""},
        {"tap 1 nan", "expected \"tap X Y\""},
        {"up 1 2", "expected \"up ID\""},
        {"tap 900 5", "(900, 5) is off the screen"},
        {"up 4", "finger 4 is not down"},
        {"click BTN_NONE", "no widget named BTN_NONE is on the screen"},
        {"type a", "no text field has the keyboard"},
        {"open 3", "form 3 cannot be opened here"},
        {"until form 2", "form 2 did not come within 20000 ticks"},
        {"shot /dev/null/a.png", "cannot write /dev/null/a.png"},
    };
    for (const auto& [line, reason] : kCases)
        EXPECT_EQ(run(fmt::format("\n{}\nstate\n", line)), fmt::format("line 2: {}: {}", line, reason));
    EXPECT_EQ(output.str(), "");
}

TEST_F(DriverTest, AFailureStopsTheGameOnItsTick)
{
    // At 40 ticks a second, 0.1 s is 4 ticks. The failure thus ends "tick 50" with the count at 4,
    // and the other 46 ticks are not played.
    Director::shared().scene()->schedule("load", 0.1f, [](float) { fail("cannot read maps/3.a"); });
    EXPECT_EQ(run("tick 50"), "line 1: tick 50: cannot read maps/3.a");
    EXPECT_EQ(driver.host().frameCount(), 4);
}

TEST_F(DriverTest, NothingCanBePlayedAfterTheGameHasLeft)
{
    services().bridge->call(bridge::kExitGame, {1001});
    EXPECT_EQ(run("state\ntick 1"), "line 2: tick 1: the game has ended");
}

TEST(DriveProgramTest, RunsStandardInputAndFailsWithTheLine)
{
    // Without DISPLAY the program has no X display to draw on. The second argument is its standard
    // input; the picture's relative path ends up in the process's own folder, and scale 2 makes
    // the 800 points of width 1600 pixels.
    support::Process program("env -u DISPLAY " ZORAD_DRIVE " --offline --scale 2", "tick 2\nstate\nshot a.png\njump\n");
    EXPECT_EQ(program.wait(), 1);
    EXPECT_THAT(program.output(), testing::StartsWith(R"({"tick":2,)"));
    EXPECT_EQ(program.errors(), "zorad-drive: line 4: jump: unknown command\n");
    EXPECT_EQ(PngDecoder().decodePng(files::read(program.folder() + "/a.png").value()).value().width, 1600);
}

// A run begins in any level by its name, with a hero whom the story has brought so far.
TEST(DriverStartTest, BeginsInALevelByItsNameWithAHeroOfThatPointOfTheStory)
{
    using namespace game;
    struct Case {
        Start start;
        /// The story dungeon that the hero has reached, counted from 1.
        int reached;
    };
    // The last member of a start is the hero's level. Left empty, it is taken from the dungeon
    // that is entered.
    const Case cases[] = {
        {{"story_3_2", 1, {}}, 8},
        {{"town", 0, 40}, 16},
        {{"epic_2", 0, {}}, 24},
    };
    for (const auto& [start, reached] : cases) {
        SCOPED_TRACE(start.place);
        Driver driver({.printedLevel = std::nullopt});
        ASSERT_TRUE(startIn(driver, start)) << driver.problem();
        const auto& story = world().dungeonLists[DungeonMode::Story];
        const std::optional<int> level = levelNamed(start.place);
        ASSERT_TRUE(level);
        EXPECT_EQ(driver.probe().level, *level);
        EXPECT_EQ(world().heroID, start.hero);
        const ZHero& hero = *world().hero;
        if (start.level) {
            EXPECT_EQ(hero.level, *start.level);
        } else {
            ASSERT_TRUE(world().enteredDuplicate);
            EXPECT_EQ(world().enteredDuplicate->levelId, *level);
            EXPECT_EQ(hero.level, world().enteredDuplicate->baseLevel);
        }
        EXPECT_EQ(world().scriptVar(ScriptVar::StoryProgress), story[reached - 1]->id);
        std::set<int> opened;
        // With 8 reached, places 1 to 7 are finished, 1 to 8 unlocked, and those from 9 on
        // neither.
        for (int place = 1; place <= std::ssize(story); ++place) {
            EXPECT_EQ(story[place - 1]->finished, place < reached) << place;
            EXPECT_EQ(story[place - 1]->unlocked, place <= reached) << place;
            for (const int skill : story[place - 1]->unlockSkills[start.hero]) {
                // A zero fills an empty place in the skill list. The dungeon just reached adds
                // nothing, since its skills come with clearing it.
                if (skill != 0 && place < reached)
                    opened.insert(skill);
            }
        }
        for (const RefPtr<Skill>& skill : hero.allSkills) {
            if (opened.contains(skill->id)) {
                EXPECT_TRUE(skill->open) << "skill " << skill->id;
            }
            // Skill points must be spent as far as they go: what is left may not pay for the next
            // step of an open skill.
            if (skill->open && !skill->isMaxLevel()) {
                EXPECT_LT(hero.freedomSkillPoint, skill->getUPNeedPoint()) << "points left for skill " << skill->id;
            }
        }
        const int green = WeaponSystem::sharedWeaponSystem()
                              .getAWeaponStencil(story.front()->advisedEquipment[0][start.hero])
                              ->quality;
        int worn = 0;
        for (const RefPtr<Weapon>& piece : hero.worn) {
            if (!piece)
                continue;
            ++worn;
            EXPECT_EQ(piece->quality, green);
            EXPECT_LE(piece->level, hero.level);
            // A hero of level 40 may wear pieces of levels 31 to 40.
            EXPECT_GT(piece->level + 10, hero.level) << "a piece of the hero's tier";
        }
        EXPECT_EQ(worn, std::ssize(hero.worn));
        EXPECT_THAT(driver.host().errors(), testing::IsEmpty());
    }
}

// A hero who starts in town has the lessons of the story so far behind it: what they open is open, and no guide holds
// the town's buttons.
TEST(DriverStartTest, ArrivesInTownWithTheLessonsBehindAndTheButtonsAnswer)
{
    using namespace game;
    struct Button {
        const char* name;
        FormId opens;
        /// The button of the form that leads back to the town, or none for the last one.
        const char* back;
    };
    struct Case {
        int level;
        std::vector<ScriptVar> opened;
        std::vector<Button> buttons;
    };
    const Button heroMenu{"BTN_ENTER_UI", FormId::HeroMenu, "BTN_BACK"};
    const Button storyList{"BTN_COMMON_DUP", FormId::SelectLevel, "BTN_CLOSED_SELF"};
    // The variables listed must be 1. Those left out are not checked, so a row need not name what
    // an earlier row has opened.
    const Case cases[] = {
        {30,
         {ScriptVar::TimeLimitedOpen, ScriptVar::OpenCompeteList},
         {heroMenu, storyList, {"BTN_COMPETE_DUP", FormId::ModeChoice, nullptr}}},
        {60,
         {ScriptVar::ArenaSacrificeButton, ScriptVar::OpenGodTowerList},
         {heroMenu, {"BTN_PK", FormId::PlayerRegister, nullptr}}},
        {200,
         {ScriptVar::TimeLimitedOpen, ScriptVar::OpenCompeteList, ScriptVar::ArenaSacrificeButton,
          ScriptVar::OpenGodTowerList, ScriptVar::OpenEpicList},
         {storyList, heroMenu, {"BTN_TOWER_DUP", FormId::TowerMode, nullptr}}},
    };
    for (const auto& [level, opened, buttons] : cases) {
        SCOPED_TRACE(level);
        Driver driver({.printedLevel = std::nullopt});
        ASSERT_TRUE(startIn(driver, {"town", 0, level})) << driver.problem();
        EXPECT_FALSE(world().keyCondition->active);
        // The gifts on the way bring no levels.
        EXPECT_EQ(world().hero->level, level);
        EXPECT_EQ(world().scriptVar(ScriptVar::SkillsPageLocked), 0);
        for (const ScriptVar variable : opened)
            EXPECT_EQ(world().scriptVar(variable), 1) << "variable " << toInt(variable);
        // The elder has given the story's mission and taken the reports of the chapters cleared.
        int accepted = 0;
        for (const RefPtr<Mission>& mission : world().hero->missionTable) {
            if (mission->kind != MissionKind::Main)
                continue;
            // A main mission in one of these states would still be waiting for the elder, either
            // to be given or to be reported.
            EXPECT_FALSE(isOneOf(mission->state, MissionState::Offered, MissionState::ObjectivesMet))
                << "mission " << mission->id;
            accepted += mission->state == MissionState::Accepted ? 1 : 0;
        }
        EXPECT_EQ(accepted, 1);
        for (const auto& [name, opens, back] : buttons) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(driver.click(name)) << driver.problem();
            ASSERT_TRUE(driver.untilForm(toInt(opens))) << driver.problem();
            // Nothing leads back from the last button's form, so a button without a way back must
            // stand last in its row.
            if (!back)
                break;
            ASSERT_TRUE(driver.tick(kTicksPerSecond) && driver.click(back)) << driver.problem();
            // The form being gone is not enough: the next button is clicked in the town, so the
            // game must also be running again.
            ASSERT_TRUE(driver.until("the town again", [&] {
                return !shownForm(opens) && world().curState == GameState::Run;
            })) << driver.problem();
        }
        EXPECT_THAT(driver.host().errors(), testing::IsEmpty());
    }
}

TEST(DriverStartTest, SaysWhyItCannotBegin)
{
    const std::pair<Start, const char*> cases[] = {
        {{"story_9_9", 0, {}}, "no level is named story_9_9"},
        {{"town", 2, {}}, "there is no hero 2"},
        {{"town", 0, 201}, "a hero's level is 1 to 200, not 201"},
    };
    for (const auto& [start, problem] : cases) {
        Driver driver({.printedLevel = std::nullopt});
        EXPECT_FALSE(startIn(driver, start));
        EXPECT_THAT(driver.problem(), testing::HasSubstr(problem));
    }
}

TEST(DriveProgramTest, StartsInADungeonAndPlaysTheScriptThere)
{
    support::Process program("env -u DISPLAY " ZORAD_DRIVE " --offline --start story_1_2 --hero 1 --level 7",
                             "state\n");
    EXPECT_EQ(program.wait(), 0) << program.errors();
    // The comma keeps level 20 from passing for level 2.
    EXPECT_THAT(program.output(), testing::HasSubstr(R"("level":2,)"));
    EXPECT_THAT(program.output(), testing::HasSubstr(R"("hero":{"level":7,)"));
    // The first screen already shows the ready hero: the HUD's first text is the level.
    EXPECT_THAT(program.output(), testing::HasSubstr(R"("texts":["7",)"));
}

} // namespace
} // namespace drive
