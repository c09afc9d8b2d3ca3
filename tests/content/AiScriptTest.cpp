/*
 * Feeds small AI scripts to the content compiler and checks which it refuses, with which message,
 * and what bytes it writes for a good one. The scripts are compiled within a copy of the game's
 * content, so the names of skills and speeches resolve as they do for the shipped scripts. A
 * filter limits the build to the test's own files.
 */
#include "CompilerFixture.h"
#include "Formats.h"

namespace content {
namespace {

using testing::AllOf, testing::Contains, testing::HasSubstr, testing::IsEmpty;

/// Compiles AI scripts of the test's own against the game's skills and speeches.
class AiScriptTest : public CompilerFixture {
protected:
    AiScriptTest()
    {
        std::filesystem::copy(ZORAD_CONTENT_DIR, options.sources, std::filesystem::copy_options::recursive);
        formats = allFormats();
        // Matches job names such as "ai:ai/case0.yaml" as well as "ai:ai/case.yaml", so the files
        // of both tests below must start with `case`.
        options.only = "ai:ai/case";
    }
};

TEST_F(AiScriptTest, WhatWouldLockOrEndAFightWronglyIsRefused)
{
    const auto script = [](const std::string& actions, const std::string& phase) {
        return "file: AI/Case.bin\nactions: {" + actions + "}\nphases: [" + phase + "]\n";
    };
    // The first two cases are a pair: an unwinnable action needs the flag, and the flag needs such
    // an action. In the third, `maul` would do after `seize`, but the random choice may also fall
    // on `rend`, and that is enough to refuse the script.
    const std::pair<std::string, std::string> cases[] = {
        {script("eternal_night: [27], star_bolts: [[16, 10]]", "{cycle: [{do: star_bolts}, {do: eternal_night}]}"),
         "unwinnable: true"},
        {script("eternal_night: [27], star_bolts: [[16, 10]]", "{unwinnable: true, cycle: [{do: star_bolts}]}"),
         "never plays"},
        {script("seize: [22, 23], rend: [14, 15], maul: [24, 25, [26, 40], 27]",
                "{cycle: [{do: seize}, {do: [maul, rend]}]}"),
         "never let go"},
        // The entry after the last is the first.
        {script("seize: [22, 23], rend: [14, 15]", "{cycle: [{do: rend}, {do: seize}]}"), "never let go"},
        {script("lullaby: [[14, 3]]", "{cycle: [{do: lullaby}]}"), "never takes effect"},
    };
    const auto pathOf = [](int number) { return "ai/case" + std::to_string(number) + ".yaml"; };
    for (int number = 0; const auto& [text, problem] : cases)
        source(pathOf(number++), text);
    const std::vector<std::string> errors = compile().errors;
    // All the cases are compiled in one build, so the path in the message ties each complaint to
    // its own script.
    for (int number = 0; const auto& [text, problem] : cases)
        EXPECT_THAT(errors, Contains(AllOf(HasSubstr(pathOf(number++) + ":"), HasSubstr(problem)))) << text;

    // The refused scripts must go, or their errors would turn up in the next build too.
    for (int number = 0; number < std::ssize(cases); ++number)
        std::filesystem::remove(options.sources / pathOf(number));
    // The counterpart that must pass: `seize` is always followed by `maul`, and the lullaby has 4
    // where the refused one had 3.
    source("ai/case.yaml", script("seize: [22, 23], maul: [24, 25, [26, 40], 27], lullaby: [[14, 4]]",
                                  "{cycle: [{do: seize}, {do: maul}, {do: lullaby}]}"));
    EXPECT_THAT(compile().errors, IsEmpty());
}

TEST_F(AiScriptTest, OnlyASpeechPlaysTheStepsOfASpeechAction)
{
    const auto script = [](const std::string& entry) {
        return "file: AI/Case.bin\nactions: {verdict_slash: [15], say.salute: [8]}\nphases: [{cycle: [{do: "
               "verdict_slash}], health: [" +
               entry + "]}]\n";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"{at: 50, do: say.salute}", "needs `say`"},
        {"{at: 50, say: gladdis_last, do: verdict_slash}", "must be an action of `say`"},
    };
    // Each case overwrites the same file, so a build sees one faulty script at a time.
    for (const auto& [entry, problem] : cases) {
        source("ai/case.yaml", script(entry));
        EXPECT_THAT(compile().errors, Contains(HasSubstr(problem))) << entry;
    }

    source("ai/case.yaml", script("{at: 50, say: gladdis_last, do: say.salute, wait: 40}"));
    ASSERT_THAT(compile().errors, IsEmpty());
    const std::optional<std::string> bytes = asset("AI/Case.bin");
    ASSERT_TRUE(bytes);
    // The salute is written as a speech, skill 1000, with its one step.
    const std::string salute = std::string("\0\0\x03\xe8\0\0\0\x01\0\0\0\x08\0\0\0\0", 16);
    // The pattern is four big-endian integers: 1000, then 1 for the number of steps, then 8 and 0
    // for the step. Its length of 16 is given explicitly, as the string would otherwise end at the
    // first zero byte.
    EXPECT_NE(bytes->find(salute), std::string::npos);
}

} // namespace
} // namespace content
