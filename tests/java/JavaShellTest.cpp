/*
 * Starts the game in a child Java process, hands it a string of commands and compares what it
 * prints and logs with the expected text. Taps need places on the screen, so bootAndTap() first
 * plays the same steps with a driver in this process and writes each widget's place into the
 * commands. runShell() then runs them and fails the test on a bad exit code or a leftover warning.
 * Other tests compare the drawn texts with the desktop renderer, or list the symbols that the
 * library exports.
 */
#include "core/text/FontManager.h"
#include "platform/backend/HeadlessHost.h"
#include "platform/backend/RichText.h"
#include "platform/scene/Director.h"
#include "platform/ui/Inspect.h"
#include "tests/support/Process.h"
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

// The driver here and the commands for Java both wait this long, so that the two runs stay in
// step.
constexpr int kTicksToMenuButtons = 400;
/// The size at which the probe library draws its texts.
constexpr int kProbeFontSize = 20;
constexpr int kTicksToOpenDialog = 40;
/// A new player finds the welfare centre open over the menu.
constexpr std::string_view kCloseWelfare = "BTN_EXIT";

struct Outcome {
    std::string printed;
    std::string logged;
};

/// The JDK's own font code fails its JNI checks. Drops those warnings with their stack traces, and keeps all others.
std::string withoutFontWarnings(std::string text)
{
    // The line after a WARNING decides whether it goes: one followed by "\tat sun.font." is cut
    // with all its tabbed lines, and what stood behind moves up to the same place.
    for (std::size_t at = 0; (at = text.find("WARNING", at)) != std::string::npos;) {
        std::size_t end = text.find('\n', at) + 1;
        if (!std::string_view(text).substr(end).starts_with("\tat sun.font.")) {
            // Steps past this warning, or find() would return it again forever.
            ++at;
            continue;
        }
        // At the end of the text, text[end] is the closing NUL, which ends the loop.
        while (text[end] == '\t')
            end = text.find('\n', end) + 1;
        text.erase(at, end - at);
    }
    return text;
}

/// Runs the commands of TestShell.java in a real Java machine that checks every JNI call.
Outcome runShell(const std::string& commands, const std::string& libraryFolder = LIBRARY_DIR,
                 const std::string& classPath = CLASS_PATH)
{
    // Declared before the process and so destroyed after it: the folder must last until the game
    // has ended.
    const platform::TemporaryFolder saves;
    // The Java machine catches faults on purpose and frees little at its exit, so the sanitizer must let it be.
    support::Process java(
        fmt::format(
            "env SDL_AUDIODRIVER=dummy LD_PRELOAD='{}' ASAN_OPTIONS=handle_segv=0:detect_leaks=0 {} -Xcheck:jni "
            "-Djava.awt.headless=true -Dfile.encoding=UTF-8 -Dstdout.encoding=UTF-8 -Djava.library.path={} -cp {} "
            "zorad.TestShell {} {}",
            PRELOAD, JAVA, libraryFolder, classPath, ZORAD_ASSET_DIR, saves.path()),
        commands);
    EXPECT_EQ(java.wait(), 0) << java.output() << java.errors();
    Outcome outcome{withoutFontWarnings(java.output()), java.errors()};
    EXPECT_THAT(outcome.printed + outcome.logged, Not(HasSubstr("WARNING")));
    return outcome;
}

/// The commands that boot the game and tap these widgets, at the places where the driver finds them.
std::string bootAndTap(std::initializer_list<std::string_view> widgets)
{
    drive::Driver driver({.offline = true}, {.offline = true});
    driver.tick(kTicksToMenuButtons);
    // Each command ends in a space, so that callers can append their own.
    std::string commands = fmt::format("init tick {} ", kTicksToMenuButtons);
    for (std::string_view name : widgets) {
        // Looked up only after the earlier taps were played, since those may have opened the form
        // that holds it.
        const platform::ui::Widget* widget =
            platform::ui::topmostDrawnWidget(*platform::Director::shared().scene(), name);
        EXPECT_TRUE(widget) << name;
        // A missing widget has already failed the test; the default point only avoids a null
        // dereference.
        const platform::Point place = widget ? widget->worldCenter() : platform::Point();
        commands += fmt::format("tap {:.0f} {:.0f} tick {} ", place.x, place.y, kTicksToOpenDialog);
        driver.tap(place);
        driver.tick(kTicksToOpenDialog);
    }
    return commands;
}

TEST(JavaShell, HearsTheMusicQueryAndTheExitCode)
{
    EXPECT_EQ(runShell(bootAndTap({kCloseWelfare, "BTN_EXIT_GAME", "BTN_YES"})).printed, "music?\nexit 1001\nended\n");
}

TEST(JavaShell, GetsAnEventWithChineseTextAndItsMap)
{
    EXPECT_THAT(runShell(bootAndTap({kCloseWelfare, "BTN_MIAN_CONTINUE"})).printed,
                HasSubstr("event 开始游戏 HashMap{开始游戏=开始游戏}\n"));
}

TEST(JavaShell, EveryCallOfTheGameReachesItsJavaMethodWithItsArguments)
{
    const std::string calls = "exit 1001\npause screen true\npause screen false\n"
                              "event 升级 HashMap{=, 等级=12, 职业=剑士}\n"
                              "mission 第一章 false\nmission 第一章 true\nlevel 101 false\nlevel 101 true\nmusic?\n";
    // The first pass ends in [0, 0]; after "agree" the same calls end in [1, 1].
    EXPECT_EQ(runShell("init calls agree calls", PROBE_LIBRARY_DIR).printed, calls + "[0, 0]\n" + calls + "[1, 1]\n");
}

TEST(JavaShell, KeepsTheScreenOverANewSurfaceAndThroughAPause)
{
    // Four looks print the four screen lines: the second init and the pause leave the picture as
    // it was, and it differs only after the resume. The music query comes once, although init runs
    // twice.
    const Outcome outcome = runShell(bootAndTap({}) + "look init look pause tick 20 look resume tick 20 look");
    EXPECT_EQ(outcome.printed, "music?\nnew screen 1536000\nsame screen\nsame screen\nnew screen 1536000\n");
}

TEST(JavaShell, DrawsTextsIntoTexturesAndCountsTheirBytes)
{
    // The first number counts GBK bytes, tags included: 4 + 5 + 4 + 4 + 1 = 18. A width of 45
    // holds two characters of size 20, hence 4. A break taken on the page counts too: 2 + 4 = 6.
    // Even a box of 1 by 1 takes one character, so that paging always moves on.
    const Outcome outcome = runShell("init text 暮光[c=4]之誓[/c]A 300 40 "
                                     "text 一二三四五 45 30 "
                                     "text 暮[/n]光 300 30 "
                                     "text 一二 1 1",
                                     PROBE_LIBRARY_DIR);
    EXPECT_EQ(outcome.printed, "[18, 300, 40, 1, 1]\n[4, 45, 30, 1, 0]\n[6, 300, 30, 1, 0]\n[2, 1, 1, 0, 0]\n");
}

TEST(JavaShell, PagesTextsWhereTheDesktopDoes)
{
    // Where a line or a page ends before a colour, a break or a comma, the two renderers could part.
    constexpr struct {
        std::string_view text;
        int width, height;
    } kPages[] = {
        {"一二三四五六七", 60, 48},
        {"[c=4]一二三[/c]四", 60, 24},
        {"一二三[c=12]四[/c]", 60, 24},
        {"一[/n]二[/n]三", 60, 48},
        {"一二三[/n]四", 60, 48},
        {"一二三[/n][/n]四", 60, 24},
        {"一二三，四", 60, 24},
        {"一二，。三四", 40, 48},
        {"a一[c=x", 60, 24},
        {"[c=1][/c]", 60, 24},
        {"一二", -5, 0},
        {"暮光之誓，远征。", 300, 22},
    };
    std::string commands = "init";
    std::string expected;
    const platform::HeadlessHost desktop;
    for (const auto& [text, width, height] : kPages) {
        commands += fmt::format(" text {} {} {}", text, width, height);
        const platform::RichTextPage page = platform::drawRichText(
            *platform::services().glyphs, text, {std::string(game::kGameFont), kProbeFontSize, 0, width, height});
        expected += fmt::format("{}\n", page.gbkBytes);
    }
    std::istringstream lines(runShell(commands, PROBE_LIBRARY_DIR).printed);
    std::string drawn;
    // Takes the number between the bracket and the first comma: "[18, 300, ..." gives "18".
    for (std::string line; std::getline(lines, line);)
        drawn += line.substr(1, line.find(',') - 1) + "\n";
    EXPECT_EQ(drawn, expected);
}

TEST(JavaShell, AMissingOrThrowingMethodIsLoggedAndSkipped)
{
    const Outcome outcome =
        runShell(bootAndTap({kCloseWelfare, "BTN_MIAN_CONTINUE"}), LIBRARY_DIR, INCOMPLETE_CLASS_PATH);
    EXPECT_THAT(outcome.logged, HasSubstr("the app has no method isMusicEnabled\nzorad: get method error"));
    EXPECT_THAT(outcome.logged, HasSubstr("the app's method addAEvent threw"));
    EXPECT_EQ(outcome.printed, "");
}

TEST(NativeLibrary, ExportsOnlyItsJniNames)
{
    support::Process symbols("nm --dynamic --defined-only --format=just-symbols " LIBRARY_DIR "/libzorad.so");
    ASSERT_EQ(symbols.wait(), 0);
    // Without one name that must be there, an empty listing would pass the loop below.
    EXPECT_THAT(symbols.output(), HasSubstr("Java_zorad_TextRenderer_nativeInitBitmap"));
    std::istringstream lines(symbols.output());
    for (std::string name; lines >> name;)
        EXPECT_TRUE(name == "JNI_OnLoad" || name.starts_with("Java_zorad_")) << name;
}

} // namespace
