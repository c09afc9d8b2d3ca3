/*
 * Checks the pieces that carry source values to compiled files: YAML with its places, the binary
 * writer, and the JSON and plist texts. A YAML value remembers its file, line and path, so that an
 * error raised much later, even while writing bytes, can still name where the value came from.
 */
#include "frame/ByteWriter.h"
#include "frame/Value.h"
#include "frame/Yaml.h"
#include "platform/base/Plist.h"

#include <gmock/gmock.h>

namespace content {
namespace {

using namespace std::string_literals;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(YamlTest, ErrorsNameFileLineFieldAndValue)
{
    const Yaml orc = Yaml::parse("orc:\n  hp: 12.5\n  drops:\n    - gold\n    - 300\n  tint: '#12'\n", "m.yaml")["orc"];
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { orc["hp"].integer(); }, "m.yaml:2: orc.hp = '12.5': must be a whole number"},
        {[&] { orc["drops"][1].integerOr(0, 0, 255); }, "m.yaml:5: orc.drops[1] = '300': must be from 0 to 255"},
        {[&] {
             orc["drops"][0].choice({"gem", "key"});
         },
         "m.yaml:4: orc.drops[0] = 'gold': must be one of: gem, key"},
        {[&] { orc["look"]["size"].number(); }, "m.yaml:1: orc.look.size: is missing"},
        {[&] { orc["hp"].items(); }, "m.yaml:2: orc.hp = '12.5': must be a list"},
        {[&] { orc["tint"].colour(); }, "m.yaml:6: orc.tint = '#12': must be a colour"},
        {[&] {
             orc.allowKeys({"hp", "tint"});
         },
         "m.yaml:3: orc.drops: unknown key"},
        {[] { Yaml::parse("a: 1\na: 2", "m.yaml"); }, "m.yaml:2: a = '2': appears twice"},
        {[] { Yaml::parse("a: 1\nb: ]", "m.yaml"); }, "m.yaml:2: "},
        {[] { Yaml::parse("a: x{{n}}", "m.yaml").substituted({}); }, "m.yaml:1: a = 'x{{n}}': the parameter 'n'"},
        {[] { ByteWriter().writeString(Yaml::parse("a: 金龍", "m.yaml")["a"]); },
         "m.yaml:1: a = '金龍': GB2312 cannot hold the '龍'"},
    };
    // Only the beginning is compared, which leaves the YAML parser's own wording free after the
    // file and line.
    for (const auto& [work, message] : cases)
        EXPECT_THAT(work, ThrowsMessage<LocatedError>(StartsWith(message)));
}

TEST(YamlTest, TemplatesMergeAndKeepTheirOwnPlaces)
{
    const Yaml base = Yaml::parse("{size: {w: 1, h: '{{h|7}}'}, tags: [a, b], name: 'n{{n}}'}", "base.yaml");
    // Maps merge key by key with the own file winning, while a list replaces the whole list below
    // it, so `tags` ends with one entry. `{{h|7}}` falls back to 7 because no `h` is given.
    const Yaml merged = Yaml::parse("{size: {w: 0x10}, tags: [c]}", "own.yaml").over(base).substituted({{"n", "3"}});
    EXPECT_EQ(merged["size"]["w"].integer(), 16);
    EXPECT_EQ(merged["size"]["h"].integer(), 7);
    EXPECT_EQ(merged["size"]["h"].file(), "base.yaml");
    EXPECT_EQ(merged["tags"].size(), 1);
    EXPECT_EQ(merged["name"].text(), "n3");

    const Yaml anchored = Yaml::parse("a: &a {x: 1, y: 2}\nb: {<<: *a, y: 3}", "m.yaml");
    // The own `y: 3` wins over the 2 that the anchor brings in.
    EXPECT_EQ(anchored["b"].parameters(), (Parameters{{"x", "1"}, {"y", "3"}}));
}

TEST(ByteWriterTest, WritesBigEndianAndRefusesWhatDoesNotFit)
{
    ByteWriter out;
    out.writeByte(255).writeShort(-2).writeInt(0x01020304).writeAString("金a").writeString("b");
    // The first text has a length of two bytes, counted in GB2312 bytes: two for 金 and one for
    // `a`. The second has four bytes of length. The literal is split before `a` because `\xF0a`
    // would be read as one hex escape, and the `s` suffix keeps the zero bytes.
    EXPECT_EQ(out.bytes(), "\xFF\xFF\xFE\1\2\3\4\0\3\xBD\xF0"s + "a\0\0\0\1b"s);
    // Bytes go from 0 to 255, shorts up to 32767, and the length of such a text has the same upper
    // limit as a short.
    EXPECT_THROW(out.writeByte(-1), Error);
    EXPECT_THROW(out.writeShort(32768), Error);
    EXPECT_THROW(out.writeAString(std::string(32768, 'x')), Error);
}

TEST(ValueTest, EscapesTextsInBothNotations)
{
    Value value = Value::Map{{"a<", "\"金\" & b"}};
    value["list"] = Value::List{1, 0.1f, true};
    // JSON has to escape the quotes but not `<` or `&`; in the plist those two matter, so that
    // text is checked by reading it back. 0.1f is written as the shortest 0.1 and still returns as
    // the same float.
    EXPECT_EQ(value.toJson(), R"({"a<":"\"金\" & b","list":[1,0.1,true]})"
                              "\n");

    const platform::Plist plist = platform::Plist::parse(value.toPlist()).value();
    EXPECT_EQ(plist["a<"].text(), "\"金\" & b");
    EXPECT_EQ(plist["list"].items().at(1).number(), 0.1f);
}

} // namespace
} // namespace content
