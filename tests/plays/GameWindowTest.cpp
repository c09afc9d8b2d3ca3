/*
 * Starts a virtual X server, runs the real program on it and judges the result from outside: by
 * window name, by the colours in the server's framebuffer file, by exit code, by printed text and
 * by the files in the data folder. The server comes first because its output supplies the display
 * number that the other two commands need.
 */
#include "platform/backend/TemporaryFolder.h"
#include "tests/support/Process.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace {

using support::eventually;
using support::Process;

constexpr int kScreenWidth = 1200;
constexpr int kScreenHeight = 720;

/// The colours of a display's picture, which its file holds at its end, four bytes a pixel.
std::set<std::uint32_t> coloursOn(const std::string& framebufferFile)
{
    const std::string dump = support::readText(framebufferFile);
    std::set<std::uint32_t> colours;
    const std::size_t bytes = std::size_t{kScreenWidth} * kScreenHeight * 4;
    // A file still shorter than one picture, 1200 x 720 x 4 = 3456000 bytes, gives an empty set,
    // so a polling caller simply tries again.
    if (dump.size() < bytes)
        return colours;
    for (std::size_t at = dump.size() - bytes; at < dump.size(); at += 4) {
        colours.insert(static_cast<std::uint8_t>(dump[at]) | static_cast<std::uint8_t>(dump[at + 1]) << 8 |
                       static_cast<std::uint8_t>(dump[at + 2]) << 16);
    }
    return colours;
}

TEST(GameWindowTest, TheGameOpensItsWindowAndKeepsTheTerminalQuiet)
{
    Process server(fmt::format("Xvfb -displayfd 1 -screen 0 {}x{}x24 -fbdir . -nolisten tcp -noreset", kScreenWidth,
                               kScreenHeight));
    // With -displayfd 1 the server prints its display number and a newline once it is ready;
    // waiting for the newline keeps stoi from reading a number that is only half written.
    ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n'); })) << server.errors();
    const platform::TemporaryFolder data;
    const std::string display = fmt::format("DISPLAY=:{}", std::stoi(server.output()));

    Process game(fmt::format("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} SDL_AUDIODRIVER=dummy XDG_DATA_HOME={} {}",
                             display, data.path(), ZORAD_PROGRAM));
    Process window(fmt::format("env {} xdotool search --sync --name Zorad", display));
    EXPECT_EQ(window.wait(), 0) << window.errors();
    // The boot's captions first, and then the menu's pictures.
    EXPECT_TRUE(eventually([&] { return coloursOn(server.folder() + "/Xvfb_screen0").size() > 2000; }))
        << game.errors();

    EXPECT_EQ(game.stop(), 0);
    EXPECT_EQ(game.output() + game.errors(), "");
    EXPECT_TRUE(std::filesystem::exists(data.path() + "/zorad/zorad.log"));
    EXPECT_TRUE(std::filesystem::exists(data.path() + "/zorad/device-id"));
}

} // namespace
