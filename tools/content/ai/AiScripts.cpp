/*
 * Compiles each YAML script under `ai` into one binary file of numbers: the phases, then the
 * actions, then the random sets. An action's number is its place in the source, and entries refer
 * to actions and sets by number. The parts are appended front to back to one byte buffer, and
 * reading the phases is what collects the random sets, so the phases must be written before the
 * sets. A script that breaks a rule about its skills fails before the job is given any bytes.
 */
#include "ai/AiScripts.h"

#include "actors/ActionMap.h"
#include "core/ai/AIManager.h"
#include "core/ids/Enum.h"
#include "frame/ByteWriter.h"

#include <algorithm>
#include <fmt/core.h>

namespace content {
namespace {

using game::ActionData;
using game::AIExcute;

// The grab holds the hero until an action that ends in this state lets go of it.
constexpr int kGrabSkill = 74;
constexpr int kLetGoState = 27;
// The eternal night kills the hero too.
constexpr int kEternalNightSkill = 134;
// The actions of this name, or of its variants, are speeches that play steps of their own.
constexpr std::string_view kSpeechActions = "say";
// These take effect on the fourth tick of their looping state.
constexpr int kFirstRiteSkill = 125;
constexpr int kLastRiteSkill = 127;
constexpr int kRiteState = 14;
constexpr int kRiteEffectTicks = 4;

// Good for one call of `write`: the buffer and the random sets only grow, so a second call would
// append to the first.
class ScriptWriter {
public:
    explicit ScriptWriter(Job& job)
        : m_job(job), m_source(job.yaml(job.name()).allowKeys({"file", "actions", "phases"})),
          m_actions(m_source["actions"].entries())
    {
    }

    void write()
    {
        const std::vector<Yaml> phases = m_source["phases"].items(1, Yaml::kMaxInt);
        m_out.writeInt(std::ssize(phases));
        for (const Yaml& phase : phases) {
            writePhase(phase.allowKeys({"cycle", "health", "unwinnable"}));
            checkPhase(phase);
        }
        for (int action = 0; action < std::ssize(m_actions); ++action)
            checkRite(action);
        writeActions();
        writeRandomSets();
        m_job.write(m_source["file"].text(), m_out.bytes());
    }

private:
    /// All speeches share one action, which follows those of the source.
    int speechAction() const { return static_cast<int>(m_actions.size()); }

    // "say.angry" gives "say". Without a dot `find` returns npos, and `substr` then takes the
    // whole name.
    static std::string_view skillName(std::string_view action) { return action.substr(0, action.find('.')); }
    bool isSpeech(int action) const { return skillName(m_actions[action].first) == kSpeechActions; }

    int actionIndex(const Yaml& name) const
    {
        // The position in source order is the number that the file stores, so moving an action in
        // the YAML renumbers those around it.
        const auto found = std::ranges::find(m_actions, name.text(), &std::pair<std::string, Yaml>::first);
        if (found == m_actions.end())
            name.fail("is none of this file's actions");
        return static_cast<int>(found - m_actions.begin());
    }

    /// A speech stands by, unless the entry gives it an action of its own.
    int speechActionOf(const Yaml& source) const
    {
        if (!source.has("do"))
            return speechAction();
        const int action = actionIndex(source["do"]);
        if (!isSpeech(action))
            source["do"].fail(fmt::format("is said, so it must be an action of `{}`", kSpeechActions));
        return action;
    }

    AIExcute readEntry(const Yaml& source)
    {
        AIExcute entry{.waitTicks = source["wait"].integerOr(0, 0), .chainNext = source["chain"].flagOr(false)};
        if (!source.has("say") && !source.has("do"))
            source.fail("needs `do` or `say`");
        if (source.has("say")) {
            entry.actionIndex = speechActionOf(source);
            entry.speechId = m_job.number("speech", source["say"]);
        } else if (source["do"].isList()) {
            // The entry names a set instead of an action. The set's index is taken before the set
            // is appended, so the first list gets 0 and the second 1, in the order in which
            // `writeRandomSets` puts them out.
            entry.actionIndex = AIExcute::kDrawFromSet;
            entry.randomSetIndex = static_cast<int>(m_randomSets.size());
            std::vector<int>& set = m_randomSets.emplace_back();
            for (const Yaml& name : source["do"].items(1, Yaml::kMaxInt))
                set.push_back(actionIndex(name));
        } else {
            entry.actionIndex = actionIndex(source["do"]);
        }
        // With `say`, `speechActionOf` has already made sure that the action is a speech. This is
        // the opposite case: neither a single action nor one member of a random list may be a
        // speech when there is nothing to say.
        if (!source.has("say") && std::ranges::any_of(actionsOf(source), [&](int action) { return isSpeech(action); }))
            source["do"].fail(fmt::format("is an action of `{}`, so it needs `say`", kSpeechActions));
        return entry;
    }

    void writeEntry(const Yaml& source)
    {
        const AIExcute entry = readEntry(source);
        m_out.writeInt(entry.actionIndex).writeInt(entry.randomSetIndex);
        // Only a health entry gets this far with `at`, because the keys allowed in a cycle leave
        // it out. A health entry therefore has six numbers, with the percentage third, and a cycle
        // entry has five.
        if (source.has("at"))
            m_out.writeInt(source["at"].integer(0, 100));
        m_out.writeInt(entry.waitTicks).writeInt(entry.speechId).writeInt(entry.chainNext);
    }

    void writePhase(const Yaml& phase)
    {
        m_out.writeInt(phase["cycle"].size());
        for (const Yaml& entry : phase["cycle"].items())
            writeEntry(entry.allowKeys({"do", "say", "wait", "chain"}));
        m_out.writeInt(phase["health"].size());
        for (const Yaml& entry : phase["health"].items()) {
            if (!entry.has("at"))
                entry.fail("needs `at`, the percentage of health");
            writeEntry(entry.allowKeys({"at", "do", "say", "wait", "chain"}));
        }
    }

    int skillOf(int action) const
    {
        const auto& [name, steps] = m_actions[action];
        if (isSpeech(action))
            return ActionData::kSpeech;
        return m_job.number("skill", steps.key().withText(std::string(skillName(name))));
    }

    /// The actions that an entry may play; none for a speech.
    std::vector<int> actionsOf(const Yaml& entry) const
    {
        // An entry with `say` alone ends here. One that has both `say` and `do` still gives its
        // action.
        if (!entry.has("do"))
            return {};
        std::vector<int> actions;
        for (const Yaml& name : entry["do"].isList() ? entry["do"].items() : std::vector{entry["do"]})
            actions.push_back(actionIndex(name));
        return actions;
    }

    int lastState(int action) const
    {
        // A step is a bare state or `[state, ticks]`, so an action ending in `[27, 10]` and one
        // ending in `27` both give 27.
        const Yaml step = m_actions[action].second.items().back();
        return (step.isList() ? step[0] : step).integer();
    }

    // Looks at how entries work together, which `readEntry` can't see from one entry. It uses the
    // actions by name and needs nothing that `writePhase` has stored.
    void checkPhase(const Yaml& phase)
    {
        const std::vector<Yaml> cycle = phase["cycle"].items();
        std::vector<Yaml> entries = cycle;
        for (const Yaml& entry : phase["health"].items())
            entries.push_back(entry);
        // For a random list one matching action is enough, since any of the list may be drawn.
        const auto plays = [&](const Yaml& entry, int skill) {
            return std::ranges::any_of(actionsOf(entry), [&](int action) { return skillOf(action) == skill; });
        };
        const bool unwinnable = phase["unwinnable"].flagOr(false);
        for (const Yaml& entry : entries) {
            if (plays(entry, kEternalNightSkill) && !unwinnable)
                entry["do"].fail("kills the hero too, so it belongs only in a phase that says `unwinnable: true`");
        }
        // The opposite rule: a phase marked `unwinnable` must have the skill somewhere in its
        // cycle or its health entries, or the mark is refused.
        if (unwinnable &&
            std::ranges::none_of(entries, [&](const Yaml& entry) { return plays(entry, kEternalNightSkill); }))
            phase["unwinnable"].fail("the phase never plays the skill that ends the fight");
        // A cycle starts again from its first entry.
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            // In a cycle of three, entry 2 is followed by entry 0. In a cycle of one, the entry
            // follows itself, so a lone grab must itself end in the state that lets go.
            const Yaml& next = cycle[(i + 1) % cycle.size()];
            // Empty means that the next entry is a speech without `do`. It plays the shared speech
            // action, whose one step is state 0, so it can't let go of the hero. If the next entry
            // is a random list, each of its actions must end in the right state, because the draw
            // isn't known here.
            const std::vector<int> following = actionsOf(next);
            if (plays(cycle[i], kGrabSkill) && (following.empty() || std::ranges::any_of(following, [&](int action) {
                                                    return lastState(action) != kLetGoState;
                                                })))
                next.fail(fmt::format("must end in state {}, or the grabbed hero is never let go", kLetGoState));
        }
    }

    void checkRite(int index) const
    {
        const Yaml& action = m_actions[index].second;
        if (!game::isWithin(skillOf(index), kFirstRiteSkill, kLastRiteSkill))
            return;
        const auto holds = [](const Yaml& step) {
            // `[14, 4]` passes and `[14, 3]` doesn't. A bare `14` fails as well, since it is
            // written with 0 ticks.
            return step.isList() && step[0].integer() == kRiteState && step[1].integer() >= kRiteEffectTicks;
        };
        if (std::ranges::none_of(action.items(), holds))
            action.fail(fmt::format("needs a step [{}, {} or more], or the skill never takes effect", kRiteState,
                                    kRiteEffectTicks));
    }

    /// A state, or `[state, ticks]`.
    void writeStep(const Yaml& step)
    {
        // `items(2, 2)` holds a list to exactly two values. A bare state 5 is written as 5, 0.
        const Yaml state = step.isList() ? step.items(2, 2)[0] : step;
        m_out.writeInt(state.integer(0, game::kActionStateCount - 1));
        m_out.writeInt(step.isList() ? step[1].integer(0) : 0);
    }

    void writeActions()
    {
        // One more than the source has, for the shared speech action written after the loop. With
        // six actions in the source, that one is number 6 and the count is 7.
        m_out.writeInt(speechAction() + 1);
        for (int index = 0; index < std::ssize(m_actions); ++index) {
            const std::vector<Yaml> steps = m_actions[index].second.items(1, Yaml::kMaxInt);
            m_out.writeInt(skillOf(index));
            m_out.writeInt(std::ssize(steps));
            for (const Yaml& step : steps)
                writeStep(step);
        }
        // One step of standing, because only a standing boss counts the wait of a speech.
        m_out.writeInt(ActionData::kSpeech).writeInt(1).writeInt(0).writeInt(0);
    }

    void writeRandomSets()
    {
        m_out.writeInt(std::ssize(m_randomSets));
        for (const std::vector<int>& set : m_randomSets) {
            m_out.writeInt(std::ssize(set));
            for (int action : set)
                m_out.writeInt(action);
        }
    }

    Job& m_job;
    const Yaml m_source;
    // Kept as a list of pairs in source order, because the position is the action's number.
    const std::vector<std::pair<std::string, Yaml>> m_actions;
    // Filled by `readEntry` while the phases are written, and put out by `writeRandomSets` at the
    // end.
    std::vector<std::vector<int>> m_randomSets;
    ByteWriter m_out;
};

} // namespace

void planAiScripts(Plan& plan)
{
    plan.jobPerFile("ai", ".yaml", [](Job& job) { ScriptWriter(job).write(); });
}

} // namespace content
