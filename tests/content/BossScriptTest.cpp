/*
 * Checks that the shipped AI scripts really lead bosses into behaviour that their own code
 * provides. A script is loaded from the game's assets, the actions that its phases can reach are
 * gathered, and their skills and step states are compared with what the boss code expects. An
 * action that is defined in a script but never reached does not count.
 */
#include "actors/bosses/ZBoss60.h"
#include "core/ai/AIManager.h"
#include "core/ids/ActorState.h"
#include "platform/backend/HeadlessHost.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

/// What the bosses' own code does only when their shipped scripts lead them there.
class BossScriptTest : public testing::Test {
protected:
    static AIManager load(std::string_view path)
    {
        AIManager ai;
        ai.load(path);
        // Stops nothing: a fatal assertion cannot be used in a function that returns a value, so
        // the caller goes on with an empty script and the path is reported here.
        EXPECT_FALSE(ai.phases.empty()) << path;
        return ai;
    }

    /// The actions that the entries may play.
    template <class Entry>
    static std::vector<const ActionData*> reached(const AIManager& ai, const std::vector<Entry>& entries)
    {
        std::vector<const ActionData*> actions;
        // Indices outside the list are passed over, so an entry that plays no action adds nothing.
        const auto add = [&](int index) {
            if (index >= 0 && index < std::ssize(ai.actions))
                actions.push_back(&ai.actions[index]);
        };
        for (const AIExcute& entry : entries) {
            // An entry names its action directly or draws one from a set. For a set, each action
            // in it counts as reached, since any may be drawn.
            if (entry.actionIndex != AIExcute::kDrawFromSet)
                add(entry.actionIndex);
            else if (entry.randomSetIndex >= 0 && entry.randomSetIndex < std::ssize(ai.randomSets))
                std::ranges::for_each(ai.randomSets[entry.randomSetIndex].actionIndices, add);
        }
        return actions;
    }

    // Joins the regular cycle and the entries tied to health over all phases. The pointers lead
    // into ai.actions, so the script must outlive the result; an action reached twice is listed
    // twice.
    static std::vector<const ActionData*> reached(const AIManager& ai)
    {
        std::vector<const ActionData*> actions;
        for (const AIInfos& phase : ai.phases) {
            std::ranges::copy(reached(ai, phase.excutes), std::back_inserter(actions));
            std::ranges::copy(reached(ai, phase.hpInfos), std::back_inserter(actions));
        }
        return actions;
    }

    // One matching step is enough, wherever it stands in the action.
    static bool passesThrough(const ActionData& action, std::span<const int> states)
    {
        return std::ranges::any_of(action.steps,
                                   [&](const ActionInfos& step) { return std::ranges::count(states, step.state) > 0; });
    }

private:
    // Built before the test body and kept until its end, so the scripts can be loaded from the
    // asset folder throughout.
    platform::HeadlessHost m_host{{.assetFolder = ZORAD_ASSET_DIR}};
};

TEST_F(BossScriptTest, TheKnightSalutesAsHeSpeaks)
{
    // The salute ends in stand-by, so nothing after it would play.
    const AIManager knight = load("AI/Boss_Qishi.bin");
    // The last step is what matters, and the check for an empty list must come first because
    // back() needs an element.
    EXPECT_TRUE(std::ranges::any_of(reached(knight), [](const ActionData* action) {
        return action->skillId == ActionData::kSpeech && !action->steps.empty() &&
               action->steps.back().state == toInt(ActorState::Find);
    }));
}

TEST_F(BossScriptTest, TheDemonsStancesLayTheirRings)
{
    const AIManager demon = load("AI/ZBoss60.bin");
    const std::vector<const ActionData*> actions = reached(demon);
    // Each stance is looked for on its own, and either the loop or the end states will do for its
    // ring.
    for (const int skill : {ZBoss60::kNightSkill, ZBoss60::kEternitySkill}) {
        const auto laysRing = [skill](const ActionData* action) {
            return action->skillId == skill && (passesThrough(*action, ZBoss60::kSkillAuraLoopStates) ||
                                                passesThrough(*action, ZBoss60::kSkillAuraEndStates));
        };
        EXPECT_TRUE(std::ranges::any_of(actions, laysRing)) << "skill " << skill;
    }
}

TEST_F(BossScriptTest, EachFormOfTheSwordAnswersAWound)
{
    // The sword takes the first three phases of the file that it shares with the sea god, and holds skill 0 alone.
    const AIManager sea = load("AI/Boss_HaiGui.bin");
    // Fatal, because the loop indexes three phases.
    ASSERT_GE(sea.phases.size(), 3u);
    for (int form = 0; form < 3; ++form) {
        const std::vector<const ActionData*> answers = reached(sea, sea.phases[form].hpInfos);
        // Without this, a form with no answers would pass, as the loop below would have nothing to
        // check.
        EXPECT_FALSE(answers.empty()) << "form " << form;
        for (const ActionData* action : answers)
            EXPECT_EQ(action->skillId, 0) << "form " << form;
    }
}

} // namespace
} // namespace game
