/*
 * Runs the windowed program as a child process and judges it from outside, by its exit code, its
 * output, its saved files and the pixels of a virtual X display. The refusal tests need no
 * display. The window tests start their own Xvfb, steer the program with xdotool and poll its log,
 * because the processes run side by side and nothing happens at a fixed moment.
 */
#include "tests/support/Controls.h"
#include "tests/support/Process.h"

#include <gmock/gmock.h>

namespace {

using support::eventually;
using support::Process;
using testing::HasSubstr;

void expectRefusal(Process&& program, const std::string& reason)
{
    // A refusal is a positive exit code and exactly one line of errors. The pattern must match the
    // whole text, so a second line fails it.
    EXPECT_GT(program.wait(), 0) << reason;
    EXPECT_THAT(program.errors(), testing::AllOf(testing::MatchesRegex("zorad: [^\n]*\n"), HasSubstr(reason)));
}

std::string commandLine(const std::string& environment, const std::string& options = {})
{
    // Clears the inherited display settings so that the desktop running the tests is not used. The
    // given environment comes after the defaults, and env lets the later of two assignments win: a
    // test can replace SDL_AUDIODRIVER or XDG_DATA_HOME that way.
    return fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                       "XDG_DATA_HOME=$PWD {} {} {}",
                       environment, WINDOWED_CONTROLS, options);
}

TEST(DesktopProgramTest, RefusesInOneLine)
{
    expectRefusal(Process(commandLine("")), "no display");
    expectRefusal(Process(commandLine("DISPLAY=:64123")), "no display");
    expectRefusal(Process(commandLine("", "--assets nowhere")), "no assets in nowhere");
    expectRefusal(Process(commandLine("", "--save-dir /dev/null/saves")), "/dev/null/saves");
    expectRefusal(Process(commandLine("", "--speed 2")), "--speed");
    expectRefusal(Process(commandLine("", "--server ftp://host")), "--server");
    expectRefusal(Process(commandLine("", "--server http://host --offline")), "--offline");
    expectRefusal(Process(commandLine("ZORAD_SALT=", "--server http://127.0.0.1:8470/zorad")), "ZORAD_SALT");
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Xvfb prints the number of the display it picked once it is ready. Waiting for the line's
        // end means the number is complete; stoi ignores the newline.
        ASSERT_TRUE(eventually([&] { return m_server.output().ends_with('\n'); })) << m_server.errors();
        display = fmt::format("DISPLAY=:{} XDG_DATA_HOME={}", std::stoi(m_server.output()), m_data.path());
    }

    std::string saved(const std::string& file) const { return support::readText(m_data.path() + "/zorad/" + file); }
    testing::AssertionResult logs(const std::string& text) const
    {
        // Polls, because the program writes its log while the test runs. On failure the whole log
        // is shown.
        if (eventually([&] { return saved("zorad.log").find(text) != std::string::npos; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "no \"" << text << "\" in:\n" << saved("zorad.log");
    }
    void xdotool(const std::string& actions) const
    {
        // With --sync the search waits until the window exists; the actions then apply to the
        // window found.
        Process tool(fmt::format("env {} xdotool search --sync --name Zorad {}", display, actions));
        EXPECT_EQ(tool.wait(), 0) << tool.errors();
    }

    /// The display's file ends with its pixels, four bytes each: blue, green, red.
    bool shows(int x, int yFromTop, platform::Color color) const
    {
        const std::string dump = support::readText(m_server.folder() + "/Xvfb_screen0");
        // Counts back from the end, so the length of the header in front does not matter. The
        // pixel at (1050, 90) starts (630 * 1200 - 1050) * 4 = 3,019,800 bytes before the end. x
        // must be below 1200 and yFromTop below 720, the size given to Xvfb.
        const std::string_view pixel = std::string_view(dump).substr(dump.size() - ((720 - yFromTop) * 1200 - x) * 4);
        const auto byte = [&](int index) { return static_cast<std::uint8_t>(pixel[index]); };
        return platform::Color{byte(2), byte(1), byte(0)} == color;
    }

    std::string display;

private:
    platform::TemporaryFolder m_data;
    // Declared after m_data, so the server is stopped before the folder goes. The -noreset option
    // keeps the display as it is when its last client leaves, as xdotool does after each call.
    Process m_server{"Xvfb -displayfd 1 -screen 0 1200x720x24 -fbdir . -nolisten tcp -noreset"};
};

TEST_F(WindowTest, TakesRealClicksAndKeys)
{
    Process program(commandLine(display));
    ASSERT_TRUE(logs("launched")) << program.errors();
    // The launch may be logged before the first picture is on the display, so the button's colour
    // is awaited before the click.
    ASSERT_TRUE(eventually([&] { return shows(1050, 90, {255, 0, 0}); }));
    EXPECT_TRUE(shows(1050, 300, support::Controls::kBackground));

    xdotool("windowfocus --sync mousemove 1050 90 click 1");
    ASSERT_TRUE(logs("BTN_PAUSE ended"));
    // Window 0 makes xdotool type into whatever has the focus, as a real keyboard would. This
    // relies on the windowfocus above.
    xdotool("key --window 0 j");
    ASSERT_TRUE(logs("Button_ATK ended"));

    // Narrower than the screen: it is shown at its own size, between two black bars.
    xdotool("windowsize --sync 800 720");
    // Row 180 lies in the picture and row 60 in the upper bar. Both must hold at once, which shows
    // that the resized picture has been drawn.
    ASSERT_TRUE(eventually([&] { return shows(500, 180, {255, 0, 0}) && shows(500, 60, {0, 0, 0}); }));
    xdotool("mousemove 500 180 click 1");
    ASSERT_TRUE(logs("editing"));
    // The key is sent again on each try until one arrives. Looking for "x>" accepts any number of
    // typed x.
    ASSERT_TRUE(eventually([&] {
        xdotool("key --window 0 x");
        return saved("zorad.log").find("x>") != std::string::npos;
    }));

    xdotool("windowunmap");
    ASSERT_TRUE(logs("background"));
    xdotool("windowmap");
    ASSERT_TRUE(logs("foreground"));

    EXPECT_EQ(program.stop(), 0);
    // A normal run prints nothing; its messages go to the log file.
    EXPECT_EQ(program.output() + program.errors(), "");
}

TEST_F(WindowTest, OneCopyAtATimeKeepsOneDeviceIdAndNeedsNoSound)
{
    // Replaces the dummy sound driver of commandLine. The program must launch all the same and
    // just mention the missing device.
    Process first(commandLine(display + " SDL_AUDIODRIVER=none"));
    ASSERT_TRUE(logs("launched")) << first.errors();
    const std::string deviceId = saved("device-id");
    EXPECT_THAT(deviceId, testing::MatchesRegex("[0-9a-f]{32}\n"));

    // The first copy is still running on the same data folder here. The next refusal comes after
    // it has stopped, so it is about the asset.
    expectRefusal(Process(commandLine(display)), "another copy");
    EXPECT_EQ(first.stop(), 0);
    EXPECT_THAT(first.errors(), HasSubstr("no sound device"));

    expectRefusal(Process(commandLine(display + " BAD_ASSET=data/Mission.bin")), "cannot read data/Mission.bin");
    // Neither refused start may replace the id.
    EXPECT_EQ(saved("device-id"), deviceId);
}

} // namespace
