/*
 * Turns a level's YAML scripts into conditions and commands and hangs them on the objects that run
 * them. compileScripts leaves an object's scripts with that object, gives a level script with
 * `past` or `area` a trigger of its own, and puts the remaining level scripts on one shared
 * trigger. addScript gathers the conditions from `if`, `after` and `once`; addWithBranches then
 * compiles the steps and splits a closing question into more scripts, joined by an allotted
 * variable. The objects must be placed and named before, because scripts look them up by name.
 */
#include "levels/Scripts.h"

#include "levels/Orders.h"

#include <algorithm>
#include <sstream>

namespace content::levels {
namespace {

using game::ConditionKind, game::ScriptTrigger;

Condition variableIs(int variable, int value)
{
    return {ConditionKind::Variable, variable, Comparison::Equal, value};
}

/// The left-hand side of a comparison: "hero.level", "mission.NAME", "goods.NAME", "answer" or a variable.
Condition readOperand(Level& level, const Yaml& operand)
{
    const std::string text = operand.text();
    if (text == "answer")
        return {ConditionKind::Answer};
    // Only the first dot divides, so a name after it may contain dots of its own.
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos)
        return {ConditionKind::Variable, level.variable(operand)};

    const Yaml name = operand.withText(text.substr(dot + 1));
    const auto kind = operand.withText(text.substr(0, dot))
                          .pick<ConditionKind>({{"hero", ConditionKind::HeroValue},
                                                {"mission", ConditionKind::Mission},
                                                {"goods", ConditionKind::Belonging}});
    // The position in the list becomes the condition's index, so the order of the words is part of
    // the meaning: `hero.level` gives 4.
    if (kind == ConditionKind::HeroValue)
        return {kind, name.choice({"money", "diamonds", "hp", "mp", "level", "experience"})};
    return {kind, level.number(kind == ConditionKind::Mission ? "mission" : "goods", name)};
}

/// "OPERAND", "not OPERAND" or "OPERAND >= VALUE". A value `gift.NAME` is what `gift_kept` holds while that gift waits.
Condition readClause(Level& level, const Yaml& source, const std::vector<std::string>& words)
{
    const bool negated = words.size() == 2 && words.front() == "not";
    if (!negated && words.size() != 1 && words.size() != 3)
        source.fail("must be clauses like `name`, `not name` or `name >= 3`, joined by `and`");
    // For one or two words the value stays as readOperand left it. A bare operand is then tested
    // with `!=` against that default and `not` with `==`.
    Condition condition = readOperand(level, source.withText(words[negated ? 1 : 0]));
    condition.comparison = negated ? Comparison::Equal : Comparison::Unequal;
    if (words.size() == 3) {
        const Yaml value = source.withText(words[2]);
        // The position of the sign is cast straight to Comparison, so this list and the enum must
        // keep the same order.
        condition.comparison = Comparison{source.withText(words[1]).choice({"<", "<=", "==", ">=", ">", "!="})};
        // The operand's kind decides first: the value of a mission is read as a state even if it
        // begins with `dungeon.` or `gift.`.
        if (condition.kind == ConditionKind::Mission)
            condition.value = readMissionState(value);
        else if (words[2].starts_with("dungeon."))
            condition.value = level.number("dungeon", value.withText(words[2].substr(words[2].find('.') + 1)));
        else if (words[2].starts_with("gift."))
            condition.value =
                game::keptGift(level.number("gift", value.withText(words[2].substr(words[2].find('.') + 1))));
        else
            condition.value = words[2] == "done" ? game::kScriptVarDone : value.integer();
    }
    return condition;
}

std::vector<Condition> readConditions(Level& level, const Yaml& source)
{
    std::vector<Condition> conditions;
    if (!source)
        return conditions;
    // The added `and` closes the last clause, so the loop needs no extra step after it. "a and not
    // b" gives the clauses [a] and [not, b]. A text that already ends in `and` yields an empty
    // clause, which readClause refuses.
    std::istringstream text(source.text() + " and");
    std::vector<std::string> clause;
    for (std::string word; text >> word;) {
        if (word == "and")
            conditions.push_back(readClause(level, source, std::exchange(clause, {})));
        else
            clause.push_back(word);
    }
    return conditions;
}

/// An arena or a monster takes no turns after its end, so a script of its own could never finish a wait. It only
/// sets a variable, which the real script tests.
int defeatedVariable(Level& level, const Yaml& name)
{
    const auto arenas = level.source["arenas"].entries();
    // An arena list that is empty leaves `last_arena` to be looked up as an ordinary name.
    const bool lastArena = name.text() == "last_arena" && !arenas.empty();
    Object& object = level.object(lastArena ? arenas.back().second.key() : name);
    if (object.classId == ClassId::ThreeFormBoss)
        name.fail("counts as defeated from its first form on; test `boss_forms_defeated` instead");
    if (object.classId != ClassId::Battle && !object.source.has("monster"))
        name.fail("must be an arena or a monster");
    // The variable and its script are made once per object, so several scripts that come after the
    // same monster share them. The script tests for 0 and sets 1, which keeps it from starting
    // again.
    if (!object.defeatedVariable) {
        const int variable = level.allotVariable(name);
        object.defeatedVariable = variable;
        object.scripts.push_back(
            {ScriptTrigger::OwnerFinished, {variableIs(variable, 0)}, {setVariable(variable, 1, name)}, name});
    }
    return *object.defeatedVariable;
}

/// Compiles the steps into `script` and adds it to the owner. The branches of a question at its end become scripts
/// of their own, which go in front so that nothing else of the owner's comes between.
void addWithBranches(Level& level, Object& owner, Script script, const Yaml& steps, bool isBranch = false)
{
    // The steps are appended: a guard or a reset that the caller put into `script.commands` stays
    // in front.
    compileSteps(level, steps, script.commands);
    for (const Command& command : script.commands) {
        if (command.kind == CommandKind::Ask && command.source.has("then") && &command != &script.commands.back())
            command.source.fail("a question with `then` must be the last step");
    }
    const bool asks = !script.commands.empty() && script.commands.back().kind == CommandKind::Ask;
    // `branches` is a value of its own, not a reference into the last command, so the push_back
    // below may move the commands.
    if (const Yaml branches = asks ? script.commands.back().source["then"] : Yaml()) {
        // This variable is 1 from the question until one of the scripts below picks up the answer.
        // Those scripts set it back to 0 as their first command, so only one of them reacts to a
        // question.
        const int asked = level.allotVariable(branches);
        script.commands.push_back(setVariable(asked, 1, branches));
        // An answer without a branch only ends the question.
        owner.scripts.insert(
            owner.scripts.begin(),
            {ScriptTrigger::Always, {variableIs(asked, 1)}, {setVariable(asked, 0, branches)}, branches});
        // Branches are numbered from 0 in their written order. Each one goes to the front, so two
        // branches end up as second, first, then the script that merely resets the variable. That
        // one has no condition on the answer and would swallow it if it came earlier.
        for (int answer = 0; const Yaml& branch : branches.items()) {
            const Condition answered{ConditionKind::Answer, 0, Comparison::Equal, answer++};
            addWithBranches(
                level, owner,
                {ScriptTrigger::Always, {variableIs(asked, 1), answered}, {setVariable(asked, 0, branch)}, branch},
                branch, true);
        }
    }
    // A branch with a question of its own lands in front of the scripts which that question made,
    // and still ahead of its parent's reset script.
    owner.scripts.insert(isBranch ? owner.scripts.begin() : owner.scripts.end(), std::move(script));
}

void addScript(Level& level, Object& owner, const Yaml& source, ScriptTrigger usualTrigger)
{
    using enum ScriptTrigger;
    Script script{usualTrigger, readConditions(level, source["if"]), {}, source};
    if (source.has("on")) {
        script.trigger = source["on"].pick<ScriptTrigger>({{"always", Always},
                                                           {"enter", HeroInside},
                                                           {"leave", HeroOutside},
                                                           {"talk", Talk},
                                                           {"death", HeroFinished}});
        if (game::isOneOf(script.trigger, HeroInside, HeroOutside, Talk) && owner.area.width == 0)
            source["on"].fail("needs an `area`");
    }
    // Names under `after` add up: every one of them must be defeated before the script starts.
    if (source.has("after")) {
        for (const Yaml& name : source["after"].oneOrMany())
            script.conditions.push_back(variableIs(defeatedVariable(level, name), 1));
    }
    // `once: true` allots a fresh variable, another word names the variable to use, and `once:
    // false` is the same as leaving it out.
    if (const Yaml once = source["once"]; once && once.text() != "false") {
        const int guard = once.text() == "true" ? level.allotVariable(once) : level.variable(once);
        if (isOrder(guard))
            once.fail("writing this variable is an order to the game");
        script.conditions.push_back(variableIs(guard, 0));
        // Set before the first step, so the script counts as done even if a later step takes the
        // hero to another level.
        script.commands.push_back(setVariable(guard, 1, once));
    }
    // Called for its check alone: `do` must hold at least one step.
    source["do"].items(1, Yaml::kMaxInt);
    addWithBranches(level, owner, std::move(script), source["do"]);
}

/// It takes turns from the start, wherever the camera is.
Object& addTrigger(Level& level, const Yaml& source)
{
    return level.add({.classId = ClassId::ScriptTrigger, .flags = toInt(ActorFlag::WakeAtOnce), .source = source});
}

// Expects `past` or `area` to be present. On a map 2000 wide, `past: 500` gives x 500 and width
// 1500, and `area: [300, 700]` gives x 300 and width 400. Both take the map's full height, and the
// width is at least 1.
PixelRect readArea(const Level& level, const Yaml& source)
{
    if (source.has("past") && source.has("area"))
        source.fail("has both `past` and `area`");
    if (source.has("area"))
        source["area"].items(2, 2);
    const int from = (source.has("past") ? source["past"] : source["area"][0]).integer(0, level.map.width - kMapMargin);
    const int to = source.has("past") ? level.map.width : source["area"][1].integer(from + 1, level.map.width);
    return {from, 0, to - from, level.map.height};
}

} // namespace

void compileScripts(Level& level)
{
    // The level's own variables get their names before a script is read that might mention them.
    for (const Yaml& name : level.source["variables"].items())
        level.nameVariable(name);

    for (const auto& [objectName, object] : level.source["objects"].entries()) {
        Object& owner = level.object(object.key());
        for (const auto& [name, source] : object["scripts"].entries()) {
            source.allowKeys({"on", "if", "after", "once", "repeat", "do"});
            // Without `on`, a script of an NPC waits for a talk and one of another object for the
            // hero to enter. Stage::addNpc assumes the same default when it decides whether the
            // NPC talks.
            const bool talks = owner.classId == ClassId::Npc;
            level.job.attempt([&, &source = source] {
                addScript(level, owner, source, talks ? ScriptTrigger::Talk : ScriptTrigger::HeroInside);
            });
        }
    }

    // Made at the first level script without a place, so a level that has none gets no such
    // trigger. The pointer is used again after further triggers were added, which needs
    // `Level::add` to leave earlier objects where they are.
    Object* director = nullptr;
    for (const auto& [name, source] : level.source["scripts"].entries()) {
        if (source.isScalar() && source.text() == "none")
            continue;
        source.allowKeys({"on", "past", "area", "if", "after", "once", "repeat", "do"});
        level.job.attempt([&, &source = source] {
            if (source.has("past") || source.has("area")) {
                Object& trigger = addTrigger(level, source);
                trigger.area = readArea(level, source);
                return addScript(level, trigger, source, ScriptTrigger::HeroInside);
            }
            if (!director)
                director = &addTrigger(level, source);
            addScript(level, *director, source, ScriptTrigger::Always);
        });
    }
}

} // namespace content::levels
