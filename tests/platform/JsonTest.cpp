/*
 * Checks that reading JSON is strict about types and never needs a check first: wrong, missing and
 * broken values all fall back to the caller's default.
 */
#include "platform/base/Json.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(JsonTest, WrongTypesReadAsMissing)
{
    const JsonDocument json(
        R"({"z":7,"text":"8","big":3000000000,"half":0.5,"yes":true,"list":[1,{"a":2}],"nil":null})");
    // Nothing is converted: 3000000000 is beyond an int, so it reads as missing there but is exact
    // as a double. Members keep the order of the text.
    EXPECT_EQ(json["z"].asInt(), 7);
    EXPECT_EQ(json["z"].asDouble(), 7);
    EXPECT_EQ(json["big"].asDouble(), 3'000'000'000);
    EXPECT_EQ(json["list"].at(1)["a"].asInt(), 2);
    EXPECT_EQ(json.root().members().front().first, "z");
    for (const char* member : {"text", "big", "half", "yes", "list", "nil", "absent"})
        EXPECT_EQ(json[member].asInt(-1), -1) << member;
    EXPECT_FALSE(json["z"].asBool());
    EXPECT_EQ(json["z"].asText("none"), "none");
    EXPECT_FALSE(json["list"].at(2).exists());
    EXPECT_FALSE(json["list"].at(-1).exists());
    // Lookups may be chained through values that do not exist.
    EXPECT_FALSE(json["text"]["a"].at(0).exists());
}

TEST(JsonTest, BrokenTextsHaveNoMembers)
{
    // The last text nests 200,000 lists; the parser must refuse it rather than run out of stack.
    for (const std::string& text : {std::string(), std::string("<html>"), std::string(R"({"a":1)"),
                                    std::string(R"({"a":1}x)"), std::string(200'000, '[')}) {
        const JsonDocument json(text);
        EXPECT_FALSE(json.isValid()) << text.substr(0, 10);
        EXPECT_EQ(json["a"].asInt(), 0);
    }
}

TEST(JsonTest, StringsKeepTheirBytes)
{
    // Bytes that are not valid UTF-8 must come through unchanged.
    const std::string notUtf8 = "\xd3\xc2\xd5\xdf";
    EXPECT_EQ(JsonDocument("{\"name\":\"" + notUtf8 + "\"}")["name"].asText(), notUtf8);
}

} // namespace
} // namespace platform
