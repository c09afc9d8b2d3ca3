// Every guide of the game is started somewhere in the shipped levels, so that no lesson is written for nobody.

#include "core/ids/ScriptVar.h"
#include "core/io/DataInputStream.h"
#include "core/script/GameScript.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <map>
#include <set>
#include <sstream>

namespace game {
namespace {

/// The values that the shipped levels write into each variable, and where.
using Writes = std::map<int, std::map<int, std::set<std::string>>>;

void collect(const GameScriptResult& command, const std::string& level, Writes& writes)
{
    if (command.kind == CommandKind::Variable && command.p5 == toInt(ScriptOperation::Set))
        writes[command.p4][command.p6].insert(level);
    for (const GameScriptResult& child : command.children)
        collect(child, level, writes);
}

/// Reads every compiled level as the game does.
Writes shippedWrites()
{
    Writes writes;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZORAD_ASSET_DIR) + "/sceneInfo")) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::string level = entry.path().stem().string();
        DataInputStream stream("level", {bytes.begin(), bytes.end()});
        stream.readInt();
        const int objects = stream.readInt();
        for (int object = 0; object < objects && !stream.failed(); ++object) {
            stream.readByte();
            for (int list = 0; list < 3; ++list)
                stream.readInts(stream.readInt());
            for (const GameScript& script : readScripts(stream)) {
                for (const GameScriptResult& command : script.commands)
                    collect(command, level, writes);
            }
        }
        EXPECT_FALSE(stream.failed()) << level;
    }
    return writes;
}

std::string levelsOf(const std::map<int, std::set<std::string>>& values)
{
    std::ostringstream text;
    for (const auto& [value, levels] : values) {
        text << value << ":";
        for (const std::string& level : levels)
            text << " " << level;
        text << "; ";
    }
    return text.str();
}

TEST(GuideUseTest, EveryGuideScenarioIsStartedByAShippedLevelOrByTheScreenThatTeachesIt)
{
    const Writes writes = shippedWrites();
    const auto written = [&](ScriptVar variable, int value) {
        const auto found = writes.find(toInt(variable));
        return found != writes.end() && found->second.contains(value);
    };

    // Scenarios that the game starts by itself once a level has asked for them, or that a screen starts on its own.
    const std::map<int, std::function<bool()>> startedElsewhere = {
        // The level list, once a level has asked for its guide.
        {19, [&] { return written(ScriptVar::LevelSelectionGuide, 1); }},
        // The hero's lessons at low health and with a debuff, in the boss fights that ask for them.
        {24, [&] { return written(ScriptVar::LowHealthLesson, 1); }},
        {25, [&] { return written(ScriptVar::LowHealthLesson, 1); }},
        {26, [&] { return written(ScriptVar::LowHealthLesson, 2); }},
        // The title screen before the first promotion, the revive screen before the free revive, and the
        // registration screen when the player gives up.
        {18, [] { return true; }},
        {28, [] { return true; }},
        {30, [] { return true; }},
    };
    // No scenario of these numbers can be finished where its words belong:
    const std::set<int> neverStarted = {
        7,  // It has no steps.
        16, // Nothing reports two of its steps, so the guide would hold the screen for good.
        29, // Its words and its rectangle belong to the title screen, where no level script runs.
    };

    std::vector<int> unused;
    for (int scenario = 1; scenario <= 36; ++scenario) {
        if (neverStarted.contains(scenario))
            continue;
        const auto elsewhere = startedElsewhere.find(scenario);
        const bool used =
            elsewhere != startedElsewhere.end() ? elsewhere->second() : written(ScriptVar::Guide, scenario);
        if (!used)
            unused.push_back(scenario);
    }
    EXPECT_THAT(unused, testing::IsEmpty()) << levelsOf(writes.at(toInt(ScriptVar::Guide)));
    for (const int scenario : neverStarted) {
        EXPECT_FALSE(written(ScriptVar::Guide, scenario)) << scenario;
    }
}

TEST(GuideUseTest, TheGuidedOracleDrawAndTheSkillsLockAreUsed)
{
    const Writes writes = shippedWrites();
    const auto levels = [&](ScriptVar variable, int value) {
        const auto found = writes.find(toInt(variable));
        return found == writes.end() || !found->second.contains(value) ? std::set<std::string>()
                                                                       : found->second.at(value);
    };
    EXPECT_THAT(levels(ScriptVar::OpenSacrificePage, 1), testing::Not(testing::IsEmpty()));
    // What locks the page must open it again.
    EXPECT_THAT(levels(ScriptVar::SkillsPageLocked, 1), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(levels(ScriptVar::SkillsPageLocked, 1), levels(ScriptVar::SkillsPageLocked, 0));
}

} // namespace
} // namespace game
