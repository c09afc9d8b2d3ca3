/*
 * Steps a boss through the actions of its AI data. Each action is a list of steps, and each step
 * is a state with a length; stepDone reports the end of a step, and needAction asks for a new
 * action. Entries brought on by lost health go before the ordinary ones, which are played in a
 * circle. An entry that yields no playable action leaves the boss standing until skillWait has run
 * out and standBy asks again.
 */
#include "actors/bosses/ZBoss.h"

#include "actors/AttributeSets.h"
#include "core/items/Skill.h"
#include "core/world/ZGame.h"
#include "forms/hud/frmShelter.h"

namespace game {
namespace {

template <class Item>
const Item* itemAt(const std::vector<Item>& items, int index)
{
    // Indices come from data, so one that is negative or too large gives null rather than a bad
    // read. The pointer refers into the vector and holds as long as that is not changed.
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

} // namespace

const AIInfos* ZBoss::aiPhase() const
{
    return itemAt(aiManager.phases, aiPhaseIndex);
}

void ZBoss::initExcuteAI()
{
    hpQueue.clear();
    // takeEntry asks for the cursor plus one, so -1 makes entry 0 the first.
    excuteCursor = -1;
    stepIndex = 0;
    stepFrames = 0;
    needAction = stepDone = speaking = false;
    skillWait = m_rules.initialWaitTicks;
    updateAIInfos();
}

void ZBoss::updateAIInfos()
{
    hpFired.assign(aiPhase() ? aiPhase()->hpInfos.size() : 0, false);
}

// ---- What the boss's health brings about

int ZBoss::hpPercent() const
{
    // A maximum of 0 counts as 0 percent, which avoids a division by zero.
    return getMAXHP() > 0 ? scaled(getHP(), 100, getMAXHP()) : 0;
}

void ZBoss::checkHPCauseATKChange()
{
    // Rage is entered once and not left here, even if the boss is healed. A threshold of 0 turns
    // it off.
    if (enraged || rageHpPercent == 0 || hpPercent() > rageHpPercent)
        return;
    enraged = true;
    refreshAttributes();
}

void ZBoss::checkHPCauseAIIntervalChange()
{
    // With a rageWaitPercent of 50, a wait of 200 ticks becomes 100.
    if (enraged && rageAttrPercent != 0)
        skillWait = scaled(skillWait, rageWaitPercent, 100);
}

void ZBoss::checkHPReduce()
{
    const AIInfos* phase = aiPhase();
    if (!phase || getHP() <= 0)
        return;
    for (int i = 0; i < std::ssize(hpFired); ++i) {
        // One blow can pass several thresholds: from 80 to 40 percent, those at 70 and 50 are both
        // queued in list order. hpFired keeps them from coming again after a cure.
        if (!hpFired[i] && phase->hpInfos[i].hpPercent >= hpPercent()) {
            hpQueue.push_back(i);
            hpFired[i] = true;
        }
    }
}

// ---- From one step to the next

void ZBoss::updateExcuteAI()
{
    if (!checkNeedUpdateAI() || (m_rules.stopsWithoutHP && getHP() <= 0))
        return;
    // An action of three steps enters steps 1 and 2 here, and index 3 then asks for the next
    // action. If needAction was already set, the rest of the steps are dropped.
    if (std::exchange(stepDone, false)) {
        if (!curAction || ++stepIndex >= std::ssize(curAction->steps))
            needAction = true;
        else if (!needAction)
            return enterStep();
    }
    if (!std::exchange(needAction, false))
        return;
    if (beginAction())
        return enterStep();
    curAction = nullptr;
    // Setting the same state again would restart the stand.
    if (state() != standState())
        setState(standState());
}

const AIExcute* ZBoss::takeEntry()
{
    // Entries from the queue leave excuteCursor alone, so the circle later goes on where it
    // stopped.
    if (hpQueue.empty())
        return takeCyclicEntry(excuteCursor + 1);
    // The phase is not null here: checkHPReduce queues nothing without one, and initExcuteAI
    // empties the queue.
    const HPInfos& entry = aiPhase()->hpInfos[hpQueue.front()];
    hpQueue.pop_front();
    skillWait = m_rules.hpEntries == BossRules::HPEntries::WithWait ? entry.waitTicks : 0;
    if (m_rules.chains == BossRules::Chains::All)
        chainNext = entry.chainNext == 1;
    return &entry;
}

const AIExcute* ZBoss::takeCyclicEntry(int index)
{
    const AIInfos* phase = aiPhase();
    if (!phase || phase->excutes.empty())
        return nullptr;
    // After the last of four entries, index 4 wraps round to 0. The check for an empty list also
    // guards this division.
    excuteCursor = index % static_cast<int>(phase->excutes.size());
    const AIExcute& entry = phase->excutes[excuteCursor];
    skillWait = entry.waitTicks;
    if (m_rules.chains != BossRules::Chains::None)
        chainNext = entry.chainNext == 1;
    return &entry;
}

const ActionData* ZBoss::checkActionID(const AIExcute& entry) const
{
    if (entry.actionIndex != AIExcute::kDrawFromSet)
        return itemAt(aiManager.actions, entry.actionIndex);
    const RandomData* set = itemAt(aiManager.randomSets, entry.randomSetIndex);
    if (!set || set->actionIndices.empty())
        return nullptr;
    // The upper bound is left out, so a set of three draws 0, 1 or 2.
    const int drawn = ZTools::getRandomValue(0, static_cast<int>(set->actionIndices.size()));
    return itemAt(aiManager.actions, set->actionIndices[drawn]);
}

/// False for an entry that cannot be played: the boss then stands by for its wait.
bool ZBoss::beginAction()
{
    stepIndex = 0;
    const AIExcute* entry = takeEntry();
    curAction = entry ? checkActionID(*entry) : nullptr;
    // Done before the checks, so that the buffs of the last skill also end when the new entry
    // cannot be played.
    releaseSkill();
    if (!curAction || curAction->steps.empty())
        return false;
    if (m_rules.speaks && curAction->skillId == ActionData::kSpeech) {
        // The entry cannot be null here, since curAction was found through it.
        prepareSpeak(entry->speechId);
        return true;
    }
    // Must follow takeEntry, which has just set skillWait. Speeches return earlier and keep their
    // full wait.
    checkHPCauseAIIntervalChange();
    return beginSkill(curAction->skillId);
}

void ZBoss::enterStep()
{
    const ActionInfos& step = curAction->steps[stepIndex];
    stepFrames = step.frames;
    setState(ActorState{step.state});
}

// ---- Skills and speeches

bool ZBoss::beginSkill(int skillId)
{
    releaseSkill();
    currentSkill = getSkillWithList(activeSkills, skillId);
    if (!currentSkill)
        return false;
    prepareDoSkill();
    return true;
}

void ZBoss::prepareDoSkill()
{
    const Skill& skill = *currentSkill;
    setAllAttribute(Attribute::AttackType, skill.attackType);
    addSkillWithBuff(skill);
    if (showSkillName && frmShelter::Instance) {
        // An element outside the list falls back to the first colour.
        const bool hasColor = skill.element >= 0 && skill.element < std::ssize(SkillColorList);
        frmShelter::Instance->showBossSkill(skill.name, SkillColorList[hasColor ? skill.element : 0]);
    }
}

void ZBoss::releaseSkill()
{
    // The buffs are found through the skill, so they go before the pointer is reset.
    removeSkillWithBuff(currentSkill);
    currentSkill.reset();
}

void ZBoss::cleanSkill()
{
    if (!isInSkillState())
        releaseSkill();
}

void ZBoss::checkAttackStyle()
{
    attackStyleRequest = isInSkillState() ? AttackStyle::Skill : AttackStyle::None;
}

void ZBoss::prepareSpeak(int speechId)
{
    speaking = true;
    world().createAConvenienceDialog(speechId);
}

// ---- Stand-by

void ZBoss::dealSpeaking()
{
    // A speech lasts as long as its entry's wait, and ends when standBy asks for the next action.
    standBy();
    if (needAction)
        speaking = false;
}

void ZBoss::standBy()
{
    // countDown is called first, so the wait runs even while no skill is allowed. The action then
    // starts at the first tick that allows one.
    if (countDown(skillWait) && canBeSkill())
        needAction = true;
}

void ZBoss::updateSkillInterval()
{
    // Leaves needAction alone, for bosses that decide for themselves when to act.
    countDown(skillWait);
}

} // namespace game
