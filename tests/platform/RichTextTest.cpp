/*
 * Checks how marked-up text is laid out and drawn, from the glyph library directly and through the
 * bridge that the game calls. The result to watch is gbkBytes: how much of the text, tags
 * included, a page took, counted as GBK bytes, so that the caller can go on from there. A host is
 * created first in each test, and the shared services are used while it lives.
 */
#include "platform/backend/RichText.h"
#include "platform/backend/HeadlessHost.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

constexpr const char* kFont = "fontlib/thght.ttf";

TEST(RichTextTest, APageEndsBetweenCharactersAndTags)
{
    const HeadlessHost host;
    // Three Chinese characters of size 20 fill a line, and a line is 24 points high.
    constexpr struct {
        // A Chinese character counts 2 bytes and an ASCII one 1, tags by their letters.
        // "[c=4]一二三[/c]" is 5 + 6 + 4 = 15: a closing tag stays with the full page, but an opening
        // one goes to the next. With "一二三，四" only 4 fit, as the comma may not begin a line and
        // takes 三 along. However small the area, one character is taken, so paging always moves
        // on. An unfinished tag counts as plain text.
        const char* text;
        int width, height, gbkBytes;
    } kCases[] = {
        {"", 60, 24, 0},
        {"一二三", 60, 24, 6},
        {"一二三四五六七", 60, 48, 12},
        {"a一", 60, 24, 3},
        {"[c=4]一二三[/c]四", 60, 24, 15},
        {"一二三[c=12]四[/c]", 60, 24, 6},
        {"一[/n]二[/n]三", 60, 48, 12},
        {"一二三[/n]四", 60, 48, 12},
        {"一二三[/n][/n]", 60, 24, 14},
        {"一二三，四", 60, 24, 4},
        {"一二", 1, 1, 2},
        {"一二", -5, 0, 2},
        {"[c=1][/c]", 60, 24, 9},
        {"[c=x一", 200, 24, 6},
    };
    for (const auto& [text, width, height, gbkBytes] : kCases)
        EXPECT_EQ(drawRichText(*services().glyphs, text, {kFont, 20, 0, width, height}).gbkBytes, gbkBytes) << text;
}

TEST(RichTextTest, TheBridgeDeliversColouredTextBeforeItReturns)
{
    HeadlessHost host;
    TextBitmap bitmap;
    host.bridge().setBitmapReceiver([&](TextBitmap delivered) { bitmap = std::move(delivered); });
    // Three characters, "[c=1]" and "[/c]" make 6 + 5 + 4 = 15.
    EXPECT_EQ(host.bridge().call(bridge::kDrawTextInRegion, {"国[c=1]国[/c]国", kFont, 24, 4, 100, 60}), 15);
    ASSERT_EQ(bitmap.size(), Size(100, 60));

    // Counts a colour in one character cell, 24 points wide and 30 high. The pixel helper counts
    // from the bottom, so the top row starts at 30 points; density turns points into pixels.
    const auto count = [&](int column, int rowFromTop, Color color) {
        const int k = bitmap.density;
        return support::countColor(bitmap.image, Rect(column * 24 * k, (1 - rowFromTop) * 30 * k, 24 * k, 30 * k),
                                   color);
    };
    EXPECT_GT(count(0, 0, richTextColor(4)), 100);
    EXPECT_GT(count(0, 0, {0x1b, 0x0f, 0x0b}), 100); // The dark edge, tinted gold.
    EXPECT_GT(count(1, 0, richTextColor(1)), 100);
    EXPECT_EQ(count(1, 0, richTextColor(4)), 0);
    EXPECT_GT(count(2, 0, richTextColor(4)), 100);
    EXPECT_EQ(count(0, 1, richTextColor(4)), 0);

    // A descriptor that fits no method gives no value at all, which differs from a count of 0.
    EXPECT_EQ(host.bridge().call({BridgeClass::TextRenderer, "drawTextInRegion", "()V"}, {}), std::nullopt);
}

TEST(RichTextTest, AMissingGlyphOrFontIsReportedOnce)
{
    const HeadlessHost host({.printedLevel = std::nullopt});
    drawRichText(*services().glyphs, "一\U0001F409\U0001F409", {kFont, 20, 0, 100, 24});
    // Without the font the text is still measured, and the page takes both characters.
    EXPECT_EQ(drawRichText(*services().glyphs, "一二", {"none.ttf", 20, 0, 100, 24}).gbkBytes, 4);
    EXPECT_THAT(host.errors(), testing::ElementsAre(testing::HasSubstr("U+1F409"), testing::HasSubstr("none.ttf")));
}

} // namespace
} // namespace platform
