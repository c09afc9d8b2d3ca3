/*
 * Pins down the exact behaviour of the shared helpers: random ranges, comparison, rectangles, text
 * cutting and conversion between UTF-8 and GBK. Many cases fix edges that callers could trip over,
 * such as bounds left out, empty input and output that just fits. Random functions are judged by
 * the set of values they give over many draws.
 */
#include "core/text/Character.h"
#include "platform/base/Http.h"
#include "tests/core/DataFixture.h"

#include <set>

namespace game {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Tools = DataFixture;

// With 500 draws a value of a range this small is practically certain to turn up, so the set can
// be compared exactly.
std::set<int> outcomes(int (*draw)(int, int), int low, int high)
{
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(draw(low, high));
    return seen;
}

TEST_F(Tools, RandomValuesStayInTheirRange)
{
    EXPECT_THAT(outcomes(ZTools::getRandomValue, 2, 5), ElementsAre(2, 3, 4));
    // A range turned upside down gives its first argument.
    EXPECT_THAT(outcomes(ZTools::getRandomValue, 7, 3), ElementsAre(7));
    // The results are those of the plain form plus one: 2 to 4 become 3 to 5, and equal bounds of
    // 5 give 6.
    EXPECT_THAT(outcomes(ZTools::getRandomValueContainMax, 2, 5), ElementsAre(3, 4, 5));
    EXPECT_THAT(outcomes(ZTools::getRandomValueContainMax, 5, 5), ElementsAre(6));
    // Truncation toward zero leaves out a negative lower bound.
    EXPECT_THAT(outcomes(ZTools::getRandomValue, -2, 2), ElementsAre(-1, 0, 1));
    // Floats have no fractions up here, so every fourth sum rounds up to the bound.
    EXPECT_THAT(outcomes(ZTools::getRandomValue, 10'000'000, 10'000'002), ElementsAre(10'000'000, 10'000'001));
}

TEST_F(Tools, OnlyThePerTenThousandRangeDrawsFromTheTable)
{
    ZTools::setRandomTable(std::vector(10000, 42));
    EXPECT_THAT(outcomes(ZTools::getRandomValue, 0, 10000), ElementsAre(42));
    // Free draws from about 10000 values give some 488 different ones in 500 tries, whereas the
    // table, filled with 42, would give one.
    EXPECT_GT(outcomes(ZTools::getRandomValue, 1, 10000).size(), 400u);
    EXPECT_GT(outcomes(ZTools::getRandomValue, 0, 9999).size(), 400u);
    // The drawn value must be below the chance, so a draw of 42 fails against 42 and passes
    // against 43.
    EXPECT_FALSE(ZTools::isHappened(0, 10000, 42));
    EXPECT_TRUE(ZTools::isHappened(0, 10000, 43));
}

TEST_F(Tools, CompareKnowsSixOperators)
{
    std::string results;
    // Each group shows 1, 2 and 3 compared with 2. Operators 0 to 5 are <, <=, ==, >=, > and !=;
    // numbers outside that range are false for all three.
    for (int op = -1; op <= 6; ++op) {
        for (const int a : {1, 2, 3})
            results += ZTools::compare(a, op, 2) ? 'x' : '.';
        results += ' ';
    }
    EXPECT_EQ(results, "... x.. xx. .x. .xx ..x x.x ... ");
}

TEST_F(Tools, RectanglesIncludeTheirEdges)
{
    // The numbers are x, y, width and height. Touching at a corner counts as meeting, but a
    // rectangle without width or with a number too few meets nothing.
    const std::vector square{0, 0, 10, 10};
    EXPECT_TRUE(ZTools::isPointInRect(10, 10, square));
    EXPECT_FALSE(ZTools::isPointInRect(10.5f, 10, square));
    const std::pair<std::vector<int>, bool> cases[] = {{{10, 10, 5, 5}, true},
                                                       {{11, 0, 5, 5}, false},
                                                       {{0, 11, 5, 5}, false},
                                                       {{2, 2, 0, 5}, false},
                                                       {{2, 2, 5}, false}};
    for (const auto& [other, meets] : cases) {
        EXPECT_EQ(ZTools::isRectIntersect(square, other), meets);
        EXPECT_EQ(ZTools::isRectIntersect(other, square), meets);
    }
}

TEST_F(Tools, CutAndCleanTexts)
{
    EXPECT_THAT(ZTools::split("1,2,,3,", ","), ElementsAre("1", "2", "", "3", ""));
    EXPECT_THAT(ZTools::split("", ","), ElementsAre(""));
    EXPECT_THAT(ZTools::split("ab", ""), ElementsAre("ab"));

    std::string text = "a[c=1]b[c=22]c[c=3";
    // The replacement also swallows what follows the marker up to the next ], or to the end of the
    // text if there is none.
    ZTools::StringReplace(text, "[c=", "[c=]");
    EXPECT_EQ(text, "a[c=]b[c=]c[c=]");
    EXPECT_EQ(ZTools::Trim(text = "\t a b\r\n"), "a b");
    EXPECT_EQ(ZTools::Trim(text = "  "), "");

    EXPECT_EQ(ZTools::toHexadecimal(platform::Bytes{0x0A, 0xFF}), "0aff");
    EXPECT_TRUE(ZTools::isStringNum("") && ZTools::isStringNum("09"));
    EXPECT_FALSE(ZTools::isStringNum("-1"));
}

TEST_F(Tools, ARepliesTextLosesItsLineEndsAndGainsANul)
{
    EXPECT_EQ(ZTools::getResponseData({.body = "10\n00\r\n"}), "1000\0"s);
}

TEST_F(Tools, TextConvertsWholeOrNotAtAll)
{
    EXPECT_EQ("a佐拉"_gbk.bytes(), "a\xD7\xF4\xC0\xAD");
    // One character without a GB2312 code empties the whole text, and so does half a character at
    // the end.
    EXPECT_TRUE("佐拉龍"_gbk.empty());
    EXPECT_EQ(GbkText::fromBytes("\xD7\xF4\xC0").utf8(), "");
    // A failure leaves nothing behind in the converters.
    EXPECT_EQ(formatGbk("{}X{}", "药水"_gbk, 3).utf8(), "药水X3");
    // Conversion stops at the NUL, leaving the 2 bytes of the first character.
    EXPECT_EQ(GbkText::fromUtf8("佐\0拉"s).size(), 2u);

    // Three bytes just hold one character and its terminator. Two characters need five, which is
    // an error and not a shortened text.
    std::array<char, 3> output{'x', 'x', 'x'};
    EXPECT_EQ(Character::code_convert("utf-8", "gb2312", "佐", output), 0);
    EXPECT_THAT(output, ElementsAre('\xD7', '\xF4', '\0'));
    EXPECT_EQ(Character::code_convert("utf-8", "gb2312", "佐拉", output), -1);
    EXPECT_EQ(Character::code_convert("utf-8", "no-such-encoding", "a", output), -1);
}

} // namespace
} // namespace game
