/*
 * Decides which script of an object starts and runs its commands over as many ticks as they need.
 * In an object's turn doScript advances the screen effects, looks for a script if none runs, and
 * runs commands only if the object is the owner. While m_owner is set, no other object's script
 * can start. A delay or any game state but Run holds the script, and Clean gives it up.
 */
#include "core/script/ScriptSystem.h"

#include "actors/hero/ZHero.h"
#include "core/SharedInstance.h"
#include "core/effects/GameEffect.h"
#include "core/items/GoodsBase.h"
#include "core/items/Mission.h"
#include "core/script/GameScript.h"
#include "core/script/ScriptVariables.h"
#include "core/script/SelectedDialogSystem.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {
namespace {

bool fires(ScriptTrigger trigger, const ZObject& object)
{
    const ZHero& hero = *world().hero;
    switch (trigger) {
    case ScriptTrigger::HeroInside:
        return ScriptSystem::heroIsNear(object);
    case ScriptTrigger::HeroOutside:
        return !ScriptSystem::heroIsNear(object);
    case ScriptTrigger::HeroFinished:
        return hero.hasFlag(ActorFlag::Finished);
    case ScriptTrigger::OwnerFinished:
        return object.hasFlag(ActorFlag::Finished);
    case ScriptTrigger::Talk:
        // The request is a flag of the hero and names no object; the area decides whose script
        // answers it.
        return ScriptSystem::heroIsNear(object) && hero.hasFlag(ActorFlag::TalkRequest);
    default:
        return true;
    }
}

int valueOf(const ZHero& hero, HeroValue which)
{
    switch (which) {
    case HeroValue::Money:
        return hero.getMoney();
    case HeroValue::Diamond:
        return hero.getDiamond();
    case HeroValue::HP:
        return hero.getHP();
    case HeroValue::MP:
        return hero.getMP();
    case HeroValue::Level:
        return hero.level;
    case HeroValue::Experience:
        return hero.getCurEXP();
    }
    // An unknown number reads as 0 and is then compared like a real value.
    return 0;
}

bool holds(const ScriptCondition& condition)
{
    const ZGame& game = world();
    const auto matches = [&](int value) { return ZTools::compare(value, condition.op, condition.value); };
    switch (condition.kind) {
    case ConditionKind::Variable:
        // The check guards the lookup, so it has to come first. A bad index is logged and fails
        // the condition.
        return checkScriptVariable(condition.index) && matches(game.scriptVar(ScriptVar{condition.index}));
    case ConditionKind::Mission:
        if (const Mission* mission = game.hero->getMission(condition.index))
            return matches(toInt(mission->state));
        logError("a script tests the unknown mission {}", condition.index);
        return false;
    case ConditionKind::HeroValue:
        return matches(valueOf(*game.hero, HeroValue{condition.index}));
    case ConditionKind::Answer: {
        const auto* dialog = SelectedDialogSystem::sharedSelectedDialogSystem().getSelectedDialog(game.choiceIndex);
        // With no dialog under the index, the condition holds.
        return !dialog || matches(dialog->answer);
    }
    case ConditionKind::Belonging: {
        if (BelongingKind{condition.sub} != BelongingKind::Goods)
            return BelongingKind{condition.sub} != BelongingKind::Equipment;
        const GoodsBase* goods = game.hero->getAGoods(condition.index);
        // Goods that the hero lacks count as 0, so a script can also test that he has none.
        return matches(goods ? goods->getCount() : 0);
    }
    }
    return true;
}

} // namespace

ScriptSystem::ScriptSystem() = default;
ScriptSystem::~ScriptSystem() = default;

ScriptSystem& ScriptSystem::sharedScriptSystem()
{
    return SharedInstance<ScriptSystem>::get();
}

void ScriptSystem::purgeScriptSystem()
{
    SharedInstance<ScriptSystem>::purge();
}

void ScriptSystem::Clean()
{
    // The position in the commands is kept in the object, so it is reset while the owner is still
    // known. Otherwise the script would later start in the middle.
    if (m_owner)
        m_owner->scripts.nextCommand = 0;
    m_owner.reset();
    m_delayTicks = 0;
    m_effectKind = 0;
    m_effectsAdvancedAt.reset();
    cleanAllGEffect();
}

void ScriptSystem::cleanAllGEffect()
{
    for (; !m_effects.empty(); m_effects.pop_back())
        GameEffect::sharedGameEffect().removeAEffect(*m_effects.back());
}

void ScriptSystem::doScript(ZObject& object)
{
    // Comes before the state check, so effects do not stop with the scripts when the state leaves
    // Run.
    advanceEffects();
    if (world().curState != GameState::Run)
        return;

    if (!isRunning())
        scanScript(object);
    if (m_owner == &object) {
        // A delay of 3 uses up three turns, and the commands go on in the fourth.
        if (m_delayTicks > 0)
            --m_delayTicks;
        else if (runScript())
            m_owner.reset();
    }
    // The next search starts at the first script again, which gives earlier scripts precedence.
    if (!isRunning())
        object.scripts.scanPosition = 0;
}

/// Once a tick, however many objects take a turn in it.
void ScriptSystem::advanceEffects()
{
    // With three objects at clock 50, the first finds 49 and advances the effects; the others find
    // 50 and do not. After Clean the empty value differs from every clock.
    if (std::exchange(m_effectsAdvancedAt, world().playClock) != world().playClock)
        GameEffect::sharedGameEffect().logicGEffect(m_effects);
}

void ScriptSystem::scanScript(ZObject& object)
{
    auto& scripts = object.scripts;
    const int count = static_cast<int>(scripts.all.size());
    for (int i = scripts.scanPosition; i < count; ++i) {
        if (!fires(scripts.all[i].trigger, object))
            continue;
        // checkConditon reads current, so it is set before the script is known to start.
        scripts.current = &scripts.all[i];
        if (checkConditon(object)) {
            scripts.scanPosition = (i + 1) % count;
            m_owner = &object;
            return;
        }
    }
}

bool ScriptSystem::heroIsNear(const ZObject& object)
{
    const ZHero& hero = *world().hero;
    return object.area.contains(hero.worldX(), hero.worldY());
}

bool ScriptSystem::checkConditon(const ZObject& object)
{
    // A script without conditions passes.
    return std::ranges::all_of(object.scripts.current->conditions, holds);
}

bool ScriptSystem::runScript()
{
    // A command may release the level, and the owner with it.
    const RefPtr<ZObject> owner = m_owner;
    auto& scripts = owner->scripts;
    ScriptFlow flow = ScriptFlow::Next;
    while (flow == ScriptFlow::Next && isRunning() && scripts.nextCommand < std::ssize(scripts.current->commands)) {
        // The position moves on before the command runs, so a yield resumes with the following
        // command and a Clean from inside the command is not overwritten.
        const GameScriptResult& command = scripts.current->commands[scripts.nextCommand++];
        // Read anew for each command, so a skip can begin or end in the middle of a script.
        const bool skipping = world().scriptVar(ScriptVar::Skip) == kSkipping;
        flow = skipping ? simulateSkipScript(command) : simulateNormalScript(command);
    }
    if (flow == ScriptFlow::Yield)
        return false;
    scripts.nextCommand = 0;
    return true;
}

} // namespace game
