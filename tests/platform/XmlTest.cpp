/*
 * Checks the text parsers: the event-driven XML reader, the property list tree built from a
 * document, and the UTF-8 functions. Each test feeds in short strings and compares the events,
 * values or characters that come out, for broken input as well as good.
 */
#include "platform/base/Plist.h"
#include "platform/base/Sax.h"
#include "platform/base/Utf8.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

TEST(SaxTest, DeliversAnElementsTextInOnePiece)
{
    struct Recorder : sax::Handler {
        void startElement(std::string_view name, std::span<const sax::Attribute> attributes) override
        {
            trace += fmt::format("<{}", name);
            for (const auto& attribute : attributes)
                trace += fmt::format(" {}={}", attribute.name, attribute.value);
        }
        void endElement(std::string_view) override { trace += '>'; }
        void text(std::string_view text) override { trace += fmt::format("[{}]", text); }
        std::string trace;
    } recorder;
    // The text holds an entity, a line break and letters of several bytes, any of which could
    // split it. The trace would show a split as a second pair of brackets.
    EXPECT_TRUE(sax::parse("<a id='1'><b>剑 &amp;\n盾</b><c/></a>", recorder));
    EXPECT_EQ(recorder.trace, "<a id=1<b[剑 &\n盾]><c>>");
    // A closing tag that does not match, like a missing file, makes the parser return false.
    EXPECT_FALSE(sax::parse("<a><b></a>", recorder));
    EXPECT_FALSE(sax::parseFile("none.xml", recorder));
}

TEST(PlistTest, KeepsTheOrderAndSurvivesWrongQuestions)
{
    const auto root = Plist::parse(R"(<plist><dict>
        <key>z</key> <real>-1.5</real>
        <key>empty</key> <string/>
        <key>list</key> <array><true/><dict><key>n</key><string> 7</string></dict></array>
    </dict></plist>)");
    ASSERT_TRUE(root);
    // Entries keep the order of the document; sorted by key, "empty" would come first.
    EXPECT_EQ(root->items().at(0).key(), "z");
    EXPECT_EQ((*root)["z"].number(), -1.5f);
    EXPECT_EQ((*root)["empty"].text(), "");
    // A true element reads as the number 1, and the blank in front of the 7 below does no harm.
    EXPECT_EQ((*root)["list"].items().at(0).number(), 1);
    EXPECT_EQ((*root)["list"].items().at(1)["n"].number(), 7);
    // Asking a number for a member gives a value that holds nothing, and number() then returns the
    // fallback passed to it.
    EXPECT_EQ((*root)["z"]["none"].number(3), 3);
}

TEST(PlistTest, RefusesBrokenDocuments)
{
    std::string deep;
    for (int i = 0; i < 100; ++i)
        deep = "<array>" + deep + "</array>";
    for (const std::string& document : {std::string(), std::string("<plist/>"), std::string("<dict><key>"), deep})
        EXPECT_FALSE(Plist::parse(document)) << document;
}

// The sample has characters of one, two, three and four bytes. In malformed input each bad byte
// counts by itself: the surrogate gives three replacements, while a lead byte before "z" gives
// one.
TEST(Utf8Test, ReadsEveryLengthAndReplacesMalformedBytes)
{
    std::string encoded;
    for (const char32_t character : utf8::decode("aé剑😀"))
        encoded += utf8::encode(character);
    EXPECT_EQ(encoded, "aé剑😀");
    EXPECT_TRUE(utf8::decode("aé剑😀") == U"aé剑😀");
    // Cut short, overlong, a surrogate, and a lead byte before a letter.
    for (const auto& [bytes, replaced] : {std::pair("\xE5\x89", 2), {"\xC0\x80", 2}, {"\xED\xA0\x80", 3}, {"\xC3z", 1}})
        EXPECT_EQ(std::ranges::count(utf8::decode(bytes), utf8::kReplacement), replaced);
}

} // namespace
} // namespace platform
