/*
 * Looks through compiled scripts for sequences that would strand the player or repeat without end,
 * and fails at the YAML source of the offending command. checkScripts runs the checks of a single
 * script one after the other. Several of them walk the commands once and keep a pointer to the
 * last command that took something away, so that a pointer left at the end is both the fault and
 * its place. If the job has no errors by then, checkWholeLevel looks across the scripts for steps
 * that need a partner elsewhere.
 */
#include "core/effects/EffectPreset.h"
#include "core/ids/LevelId.h"
#include "levels/Orders.h"
#include "levels/Scripts.h"

#include <algorithm>
#include <fmt/core.h>

namespace content::levels {
namespace {

using game::ConditionKind, game::isOneOf, game::ScreenCommand;
using enum CommandKind;

// The menu buttons' value that shows them both.
constexpr int kMenusOn = 0;
// Nothing reports two of this scenario's steps.
constexpr int kEndlessScenario = 16;
/// The guide scenarios of the sacrifice, and the goods that each needs.
constexpr std::pair<int, int> kScenarioTokens[] = {{10, 7}, {23, 10}};

bool isScreen(const Command& command, ScreenCommand kind)
{
    return command.kind == Screen && command.subject == toInt(kind);
}

// Sending the hero to the level he is already in does not count, so such a Send may stand in the
// middle of a script.
bool leavesLevel(const Level& level, const Command& command)
{
    return (command.kind == Send && command.subject != level.id) || command.writes(ScriptVar::EnterEndless) ||
           command.writes(ScriptVar::StartSecondTutorial);
}

// Looks at the last command alone, which is enough because checkCommands refuses a change of level
// anywhere earlier.
bool endsLevel(const Level& level, const Script& script)
{
    return !script.commands.empty() && leavesLevel(level, script.commands.back());
}

// Gives the first match in the order of objects and scripts, or null. It does not descend into a
// command's children. The pointer leads into the level's own vectors, so it holds only while no
// script is added or changed.
template <class Test>
const Command* findCommand(const Level& level, Test test)
{
    for (const Object& object : level.objects) {
        for (const Script& script : object.scripts) {
            if (const auto found = std::ranges::find_if(script.commands, test); found != script.commands.end())
                return &*found;
        }
    }
    return nullptr;
}

// Tells whether the command writes the thing that the condition reads, whatever value it writes.
// Hero values and answers fall to the default, so a script that tests nothing else needs another
// way to stop.
bool changes(const Command& command, const Condition& condition)
{
    switch (condition.kind) {
    case ConditionKind::Variable:
        return command.writes(ScriptVar{condition.index});
    case ConditionKind::Mission:
        return command.kind == Mission && command.subject == condition.index;
    case ConditionKind::Belonging:
        return isOneOf(command.kind, GiveGoods, TakeGoods) && command.subject == condition.index;
    default:
        return false;
    }
}

// A script whose conditions still hold at its end would run again at once. It passes if a command
// touches one of its conditions, if it says `repeat: true`, if it waits for a talk, or if it ends
// the level. `once` passes by the first way: it adds the condition guard == 0 and the command
// guard = 1.
void checkEnds(const Level& level, const Script& script)
{
    const bool disarms = std::ranges::any_of(script.conditions, [&](const Condition& condition) {
        return std::ranges::any_of(script.commands,
                                   [&](const Command& command) { return changes(command, condition); });
    });
    // The source of a branch or of a defeat script is a list or a plain name, which has no
    // `repeat` to look up, hence the test for a map.
    const bool meant = script.source.isMap() && script.source["repeat"].flagOr(false);
    if (!disarms && !meant && script.trigger != game::ScriptTrigger::Talk && !endsLevel(level, script))
        script.source.fail("would start again at once: give it `once`, change what it tests, or say `repeat: true`");
}

/// Why a skip would spoil the command, or nothing.
std::string_view skipTrouble(const Level& level, const Command& command)
{
    using enum ScriptVar;
    // The value does not matter here: a write to one of these four is refused in a skippable
    // scene.
    for (const ScriptVar dropped : {Results, StartSecondTutorial, TutorialReward, DailyReward}) {
        if (command.writes(dropped))
            return "a skip would drop it";
    }
    if (command.kind == Walk && command.facing == game::kGuidedWalk)
        return "a skip would drop the talk at its end";
    if (command.kind == GiveGoods && command.value > 1)
        return "a skip would give only one";
    // Reaching the `opened` reset in checkSkips matters to the game too: a level change inside the
    // scene would come before the command that ends the skip.
    if (command.kind == CutScene || leavesLevel(level, command))
        return "the skip would never end";
    if (command.writes(HudVisibility) && command.value == kHudButtonsIn)
        return "a skip would leave the HUD hidden";
    // A zoom that a skip cannot end lasts its whole time.
    using enum game::EffectPreset;
    const bool paired = isScreen(command, ScreenCommand::Effect) &&
                        isOneOf(game::EffectPreset{command.value}, SlowMotion, EndSlowMotion, EndZoomIn, EndZoomOut);
    // The comparison relies on the order of ScreenCommand: CloseCurtain and whatever is declared
    // after it count as halves of a pair. A new command that may be skipped has to go before it.
    if (paired || (command.kind == Screen && command.subject >= toInt(ScreenCommand::CloseCurtain)))
        return "a skip would drop one half of the pair";
    return {};
}

// Writing Skip with a value other than 0 opens a skippable scene and writing 0 closes it. Commands
// between the two must have no skipTrouble, and the scene has to close within the same script.
void checkSkips(const Level& level, const Script& script)
{
    const Command* opened = nullptr;
    for (const Command& command : script.commands) {
        // The Skip command itself is never tested for trouble. Opening twice is accepted and moves
        // the place where a missing end is reported.
        if (command.writes(ScriptVar::Skip))
            opened = command.value == 0 ? nullptr : &command;
        else if (const std::string_view trouble = skipTrouble(level, command); opened && !trouble.empty())
            command.source.fail(fmt::format("cannot stand in a skippable scene: {}", trouble));
    }
    if (opened)
        opened->source.fail("the script must end the skippable scene");
}

/// The game only turns a fade over, so the halves must take turns.
void checkFades(const Level& level, const Script& script, ScreenCommand fade, std::string_view colour)
{
    // The last fade of this colour, or null before the first one.
    const Command* last = nullptr;
    for (const Command& command : script.commands) {
        if (!isScreen(command, fade))
            continue;
        // The level's start colour counts only for the first fade of a script.
        const bool startsCovered = level.source["start"].textOr("") == colour;
        // After a fade, the next one must go the other way. Before any fade, uncovering needs a
        // level that starts in this colour. With `start: black`, the sequence uncover, cover,
        // uncover passes, while uncover, uncover fails at the second with "the screen is not black
        // here".
        if (last ? last->covers == command.covers : !command.covers && !startsCovered)
            command.source.fail(fmt::format("the screen is {} {} here", command.covers ? "already" : "not", colour));
        last = &command;
    }
    // A script that changes the level may leave the screen covered, since its last command takes
    // the hero elsewhere.
    if (last && last->covers && !endsLevel(level, script))
        last->source.fail(fmt::format("the script leaves the screen {}", colour));
}

/// What a script takes from the player, it gives back.
void checkRestores(const Level& level, const Script& script)
{
    // Each of these four points at the command that took something and is null while the player
    // has it. The script is taken to begin with everything in place.
    const Command* hudHidden = nullptr;
    const Command* curtainClosed = nullptr;
    const Command* cameraLoose = nullptr;
    const Command* menusOff = nullptr;
    for (const Command& command : script.commands) {
        if (command.writes(ScriptVar::HudVisibility))
            hudHidden = isOneOf(command.value, kHudFadeOut, kHudHide, kHudButtonsOut) ? &command : nullptr;
        else if (command.writes(ScriptVar::MenuButtons))
            menusOff = command.value == kMenusOn ? nullptr : &command;
        else if (isScreen(command, ScreenCommand::CloseCurtain) || isScreen(command, ScreenCommand::OpenCurtain)) {
            // Both sides true means closing a closed curtain, both false means opening an open
            // one. Either would break the turns, so a script cannot open a curtain that another
            // script closed.
            if (command.covers == (curtainClosed != nullptr))
                command.source.fail("the curtain is that way already");
            curtainClosed = command.covers ? &command : nullptr;
        } else if (isOneOf(command.kind, PanToPoint, PanToObject, Follow, CutScene))
            // A pan leaves the camera where it ends, whatever it went to.
            cameraLoose = command.kind == CutScene || (command.kind == Follow && command.object == Level::kHeroSlot)
                              ? nullptr
                              : &command;
    }
    // These two outlast the level.
    if (hudHidden)
        hudHidden->source.fail("the script must bring the HUD back");
    if (curtainClosed)
        curtainClosed->source.fail("the script must open the curtain again");
    // Unlike the HUD and the curtain above, the menu buttons and the camera need no giving back
    // when the script ends in a change of level.
    if (menusOff && !endsLevel(level, script))
        menusOff->source.fail("the script must bring the menu buttons back");
    if (cameraLoose && !endsLevel(level, script))
        cameraLoose->source.fail("the script must let the camera follow the hero again");
}

// Searches nested commands as well, so a removal inside a child counts for the command that holds
// it.
bool removes(const Command& command, const Object& object)
{
    return (command.kind == Remove && command.object == object.slot) ||
           std::ranges::any_of(command.children, [&](const Command& child) { return removes(child, object); });
}

// Compares numbers rather than names, because a compiled command keeps only the variable's number.
bool isSaved(const Level& level, int variable)
{
    return std::ranges::any_of(level.job.yaml("game/variables.yaml")["saved"].entries(), [&](const auto& entry) {
        return level.job.findNumber("variable", entry.first) == variable;
    });
}

void checkGuide(const Level& level, const Command& command)
{
    if (command.value == kEndlessScenario)
        command.source.fail("this guide scenario can never be finished");
    // The goods may come from a different script or object than the guide: scenario 10 passes if
    // some script of the level gives goods 7.
    for (const auto& [scenario, goods] : kScenarioTokens) {
        const auto givesToken = [goods = goods](const Command& other) {
            return other.kind == GiveGoods && other.subject == goods;
        };
        if (command.value == scenario && !findCommand(level, givesToken))
            command.source.fail(fmt::format("this guide scenario needs a script that gives one of goods {}", goods));
    }
}

void checkCommands(const Level& level, const Object& owner, const Script& script)
{
    const auto setsSavedVariable = [&](const Command& command) {
        return command.kind == Variable && isSaved(level, command.subject);
    };
    // A gift that waits to be taken guards itself: taking it changes what the form keeps.
    const bool offersKeptGift = std::ranges::any_of(script.conditions, [](const Condition& condition) {
        return condition.kind == ConditionKind::Variable && condition.index == toInt(ScriptVar::ChapterGiftKept) &&
               condition.comparison == Comparison::Equal && condition.value != 0;
    });
    for (const Command& command : script.commands) {
        // Compares addresses, which works because the loop goes over references into the vector.
        // Two equal commands are still told apart.
        const bool last = &command == &script.commands.back();
        if (!last && leavesLevel(level, command))
            command.source.fail("a change of level must be the last step");
        if (!last && removes(command, owner))
            command.source.fail("removing its own object must be a script's last step");
        if (command.writes(ScriptVar::Results) && command.value >= game::kScriptVarDone)
            command.source.fail("this value means that the results were closed");
        if (command.writes(ScriptVar::Guide))
            checkGuide(level, command);
        // The range stops before this command, so the saved variable must be set before the gift
        // is given. `once` with a saved variable meets this, because addScript puts the guard's
        // command first.
        if (command.writes(ScriptVar::ChapterGift) && !offersKeptGift &&
            std::none_of(script.commands.data(), &command, setsSavedVariable))
            command.source.fail("the gift could be taken again and again: give the script `once: A_SAVED_VARIABLE`");
    }
}

// Asks only whether a condition reads the variable; the comparison and the value are left out of
// account.
bool anyScriptTests(const Level& level, ScriptVar variable)
{
    const auto tests = [&](const Script& script) {
        return std::ranges::any_of(script.conditions, [&](const Condition& condition) {
            return condition.kind == ConditionKind::Variable && condition.index == toInt(variable);
        });
    };
    return std::ranges::any_of(level.objects,
                               [&](const Object& object) { return std::ranges::any_of(object.scripts, tests); });
}

void checkWholeLevel(const Level& level)
{
    // Without a value the command's value is compared with itself, so a write of any value
    // matches.
    const auto write = [&](ScriptVar variable, std::optional<int> value = {}) {
        return findCommand(level, [&](const Command& command) {
            return command.writes(variable) && command.value == value.value_or(command.value);
        });
    };
    if (level.id == game::kTownLevel && !write(ScriptVar::Save))
        level.source["scripts"].fail("the town must save on every arrival");
    if (level.id == game::kTutorialLevel && !anyScriptTests(level, ScriptVar::PictureSceneOver))
        level.source["scripts"].fail("the tutorial must wait until the picture scene is over");
    if (const Command* held = write(ScriptVar::RivalWaits, 1); held && !write(ScriptVar::RivalWaits, 0))
        held->source.fail("no script lets the rival move again");
    // Three parts must exist, though not in one script: a write to Results, a condition that reads
    // Results, and a write to Save.
    if (const Command* results = write(ScriptVar::Results);
        results && !(anyScriptTests(level, ScriptVar::Results) && write(ScriptVar::Save)))
        results->source.fail("a script must save and send the hero on once the results are closed");

    const std::string start = level.source["start"].textOr("clear");
    // For a level that starts clear this picks ToggleWhite, but the search below is not made then.
    const ScreenCommand fade = start == "black" ? ScreenCommand::ToggleBlack : ScreenCommand::ToggleWhite;
    const auto uncovers = [&](const Command& command) { return isScreen(command, fade) && !command.covers; };
    if (start != "clear" && !findCommand(level, uncovers))
        level.source["start"].fail("no script fades the screen in");
}

} // namespace

// Needs the scripts compiled beforehand. A failure ends the checks of that script, and the next
// script still gets its turn. The whole level is judged only in a job without errors, because a
// script that failed to compile could be the very partner that checkWholeLevel would report as
// missing.
void checkScripts(const Level& level)
{
    for (const Object& object : level.objects) {
        for (const Script& script : object.scripts) {
            level.job.attempt([&] {
                checkCommands(level, object, script);
                checkSkips(level, script);
                checkFades(level, script, ScreenCommand::ToggleBlack, "black");
                checkFades(level, script, ScreenCommand::ToggleWhite, "white");
                checkRestores(level, script);
                checkEnds(level, script);
            });
        }
    }
    if (level.job.errors().empty())
        checkWholeLevel(level);
}

} // namespace content::levels
