#include "tools/drive/Driver.h"
#include "platform/base/Failure.h"
#include "tests/support/Controls.h"
#include "tests/support/Pixels.h"
#include "tests/support/Process.h"
#include "tools/drive/Script.h"

#include <gmock/gmock.h>

namespace drive {
namespace {

using namespace platform;

/// Drives the test controls, and a made-up game whose form opens at tick 3 and whose level is loaded at tick 5.
class DriverTest : public testing::Test {
protected:
    GameProbe probe()
    {
        const int tick = driver.host().frameCount();
        if (tick >= 5)
            return {3, 7, {1, 20}, GameProbe::Hero{2, 90, 10, 20, 500, 5}};
        return tick >= 3 ? GameProbe{.state = 1, .forms = {20}} : GameProbe{};
    }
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
    const std::string picture = files::writableFolder() + "a shot.png";
    EXPECT_EQ(run("# a comment\n\nuntil form 20\nuntil state 1\nstate\r\nuntil level 7\n"
                  "down 1 700 60\nmove 1 500 60\n tap 700 420 \nup 1\n"
                  "click BTN_NAME\ntype 勇 \"者\"\ntick 3\nstate\nshot " +
                  picture),
              "");
    EXPECT_EQ(output.str(), R"({"tick":3,"state":1,"level":null,"forms":[20],"hero":null,"texts":[]}
{"tick":10,"state":3,"level":7,"forms":[1,20],"hero":{"level":2,"hp":90,"x":10,"y":20,"money":500,"diamond":5},"texts":["勇 \"者\""]}
)");
    EXPECT_THAT(driver.host().logLines(),
                testing::ElementsAre("launched", "Button_ATK began", "Button_ATK moved", "BTN_PAUSE began",
                                     "BTN_PAUSE ended", "Button_ATK cancelled", "editing", "typed <勇 \"者\">"));

    const Image image = PngDecoder().decodePng(files::read(picture).value()).value();
    EXPECT_EQ(Size(image.width, image.height), Size(800, 480));
    EXPECT_TRUE(support::hasColor(image, 700, 60, {255, 0, 0}));
}

TEST_F(DriverTest, SaysWhichLineCannotBeMetAndWhy)
{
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
        {"until form 2", "form 2 did not come within 20000 ticks"},
        {"shot /dev/null/a.png", "cannot write /dev/null/a.png"},
    };
    for (const auto& [line, reason] : kCases)
        EXPECT_EQ(run(fmt::format("\n{}\nstate\n", line)), fmt::format("line 2: {}: {}", line, reason));
    EXPECT_EQ(output.str(), "");
}

TEST_F(DriverTest, AFailureStopsTheGameOnItsTick)
{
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
    support::Process program("env -u DISPLAY " ZORAD_DRIVE " --offline --scale 2", "tick 2\nstate\nshot a.png\njump\n");
    EXPECT_EQ(program.wait(), 1);
    EXPECT_THAT(program.output(), testing::StartsWith(R"({"tick":2,)"));
    EXPECT_EQ(program.errors(), "zorad-drive: line 4: jump: unknown command\n");
    EXPECT_EQ(PngDecoder().decodePng(files::read(program.folder() + "/a.png").value()).value().width, 1600);
}

} // namespace
} // namespace drive
