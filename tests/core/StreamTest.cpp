/*
 * Checks the readers and writers of binary files, the Base64 functions and the XML dictionary
 * against exact bytes and texts. Most input is built in memory; the fixture supplies files and
 * collects failure messages, which takeFailure() hands over. The common rule is that bad input
 * yields an empty or zero result and a failure to be asked for, not a read past the end.
 */
#include "core/io/Base64.h"
#include "core/io/DataInputStream.h"
#include "core/io/DataOutputStream.h"
#include "core/io/XMLParser.h"
#include "tests/core/DataFixture.h"

namespace game {
namespace {

using namespace std::string_literals;
using testing::AllOf, testing::HasSubstr;
using Streams = DataFixture;
using Dictionaries = DataFixture;

TEST_F(Streams, ReadBigEndianNumbersAndTexts)
{
    // High bytes come first, so 0xFF 0xFE is -2 and 0 0x80 is 128. readString() takes a four-byte
    // length: all 5 bytes are consumed, though the text ends at the NUL after "ab". readAString()
    // takes a two-byte length and GBK bytes.
    DataInputStream in("a", {0xFF, 0xFF, 0xFE, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFE, //
                             0,    0,    0,    5, 'a',  'b',  0,    'c',  'd',  0, 0, 0, 0, 0, 2, 0xD7, 0xF4});
    EXPECT_EQ(in.readByte(), 255);
    EXPECT_EQ(in.readShort(), -2);
    EXPECT_EQ(in.readShort(), 128);
    EXPECT_EQ(in.readInt(), -2);
    EXPECT_EQ(in.readString().bytes(), "ab");
    EXPECT_EQ(in.readString().bytes(), "");
    EXPECT_EQ(in.readAString().utf8(), "佐");
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_TRUE(in.finish());
}

TEST_F(Streams, NeverLeaveTheirBytes)
{
    // Filled beforehand, so that a refused block read shows by leaving size and content alone.
    Bytes kept{7, 7, 7, 7, 7, 7, 7};
    const struct {
        Bytes bytes;
        std::function<bool(DataInputStream&)> givesNothing;
        // Where the stream stands after the failure. A number cut short uses up the rest, whereas
        // a block whose length does not fit stops right behind that length. readCount(2) refuses a
        // count of 2 because two items of 2 bytes need 4 and only 3 are left.
        std::size_t position;
    } cases[] = {
        {{1, 2, 3}, [](auto& in) { return in.readInt() == 0 && in.readByte() == 0; }, 3},
        {{0, 3, 'a', 'b'}, [](auto& in) { return in.readAString().empty(); }, 4},
        {{0xFF, 0xFF, 'a'}, [](auto& in) { return in.readAString().empty(); }, 2},
        {{0, 0, 0, 3, 1, 2}, [&](auto& in) { return in.read(kept), kept.size() == 7; }, 4},
        {{1, 2}, [&](auto& in) { return in.readFully(kept), kept[0] == 7; }, 0},
        {{1, 2}, [](auto& in) { return in.skip(3), true; }, 2},
        {{0, 0, 0, 2, 1, 2, 3}, [](auto& in) { return in.readCount(2) == 0; }, 4},
        {{0x7F, 0xFF, 0xFF, 0xFF}, [](auto& in) { return in.readInts(in.readInt()).empty(); }, 4},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        DataInputStream in("maps/3.a", each.bytes);
        EXPECT_TRUE(each.givesNothing(in));
        EXPECT_EQ(in.position(), each.position);
        EXPECT_FALSE(in.finish());
        EXPECT_THAT(takeFailure(), HasSubstr("maps/3.a"));
    }
}

TEST_F(Streams, ReadBlocksThatEndWithTheFile)
{
    DataInputStream in("a", {9, 0, 0, 0, 2, 1, 2, 3, 4});
    Bytes block;
    in.skip(1);
    in.read(block);
    EXPECT_EQ(block, (Bytes{1, 2}));
    // readFully() takes as many bytes as the block already holds, here the 2 left by read().
    // Ending exactly at the last byte is no failure.
    in.readFully(block);
    EXPECT_EQ(block, (Bytes{3, 4}));
    EXPECT_FALSE(in.failed());
}

TEST_F(Streams, ReportAMissingFileOnlyWhenItIsRequired)
{
    // openFile() leaves it to the caller to judge a missing file, while readAsset() reports it and
    // does not run its callback.
    EXPECT_EQ(DataInputStream::openFile("gone.bin"), nullptr);
    EXPECT_EQ(takeFailure(), "");
    EXPECT_FALSE(readAsset("gone.bin", [](DataInputStream&) { ADD_FAILURE(); }));
    EXPECT_THAT(takeFailure(), AllOf(HasSubstr("gone.bin"), HasSubstr("missing")));
}

TEST_F(Streams, WriteOnClosingAndTellWhenThatFails)
{
    // Writing returns nothing here, so the result of closeFile() is the one place where a failure
    // shows. It takes over the stream.
    const auto save = [](std::unique_ptr<DataOutputStream> out) {
        out->writeInt(1000);
        out->writeByte('\xFF');
        out->writeString("ab");
        return DataOutputStream::closeFile(std::move(out));
    };
    // The old content is longer than the 11 bytes written, so a file that was not truncated would
    // show its tail.
    put("save", "an older and longer file");
    EXPECT_TRUE(save(DataOutputStream::openFile("save")));
    EXPECT_EQ(platform::files::read("save"), (Bytes{0, 0, 3, 0xE8, 0xFF, 0, 0, 0, 2, 'a', 'b'}));
    EXPECT_FALSE(save(DataOutputStream::openFile("no/such/folder")));
    // On Linux this device can be opened but refuses data for lack of space, so the error comes
    // from writing and not from opening.
    EXPECT_FALSE(save(std::make_unique<DataOutputStream>("/dev/full")));
}

TEST(Base64, MatchesTheVectorsOfRfc4648AndStopsAtForeignCharacters)
{
    // The last row needs the s suffix, as a plain literal would end at its NUL; it also covers
    // both + and /.
    const std::pair<std::string, std::string> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"},
                                                           {"\xFB\xFF\0"s, "+/8A"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(EnCodingData(bytes), text);
        EXPECT_EQ(ParseData(text), bytes);
    }
    // Decoding keeps what came before a foreign character or an early =. A single left-over
    // character carries six bits, too few for a byte, and is dropped.
    for (const char* text : {"Zm9v\nYmFy", "Zm9v=YmFy", "Zm9vY"})
        EXPECT_EQ(ParseData(text), "foo");
}

TEST_F(Dictionaries, KeepTheLastTextThatIsNotBlank)
{
    const XMLParser* parser = XMLParser::parseWithString(R"(<r>
        <string ID="twice">1</string><string ID="twice">2</string>
        <string ID="heir">1</string><string>2</string><other ID="ignored">3</other>
        <string ID="blank"> &#9;&#10;</string><string ID="return"> &#13;</string>
        <string name="x" ID="spaced"> 狼 &amp; 7 </string>
        <string ID="root">1</string>loose</r>)");
    ASSERT_NE(parser, nullptr);
    // Text goes to the latest ID seen on a string element, whatever element holds it: "heir" takes
    // 1, then 2 from a string without ID, then 3 from another element. Space, tab and line feed
    // count as blank, but a carriage return does not.
    const std::pair<const char*, const char*> expected[] = {
        {"twice", "2"}, {"heir", "3"}, {"return", " \r"}, {"spaced", " 狼 & 7 "}, {"root", "loose"}};
    for (const auto& [key, value] : expected)
        EXPECT_THAT(parser->getString(key), testing::Pointee(std::string(value))) << key;
    EXPECT_EQ(parser->getString("blank"), nullptr);
    EXPECT_EQ(parser->getString("ignored"), nullptr);
    EXPECT_EQ(XMLParser::parseWithString("<r><string ID=\"a\">1</r>"), nullptr);
    EXPECT_EQ(XMLParser::parseWithFile("gone.xml"), nullptr);
}

} // namespace
} // namespace game
