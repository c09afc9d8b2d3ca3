/*
 * Finds, runs and resets an actor's skills. checkAuxiliarySkill starts auxiliary skills by chance,
 * and logicSkill counts run times and cooldowns down by one per call; both walk the active list,
 * where auxiliary skills are kept. Starting and stopping refresh the attributes, and the particles
 * of a stopped skill are ended by its id. sublimeSkillPoint takes the levels back and frees the
 * points.
 */
#include "actors/ZObject.h"

#include "actors/buffs/BuffBase.h"
#include "actors/hero/ZHero.h"
#include "actors/particles/ZParticle.h"
#include "core/items/Skill.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kAuxiliaryChancePercent = 3;
// Far enough for every skill to open.
constexpr int kAnyHeroLevel = 1000;

bool isRunningAuxiliary(const Skill& skill)
{
    return skill.type == SkillType::Auxiliary && skill.running;
}

void startAuxiliary(ZObject& owner, Skill& skill)
{
    // The flag is set before refreshAttributes, so the recomputation finds the skill running. The
    // cooldown starts together with the run, not after it.
    skill.running = true;
    skill.runCount = skill.runTicks;
    skill.cooling = true;
    skill.coolDownCount = skill.getCoolDown();
    owner.refreshAttributes();

    // A particle ends with the auxiliary skill that is current as it is fired.
    const RefPtr<Skill> playing = std::exchange(owner.currentSkill, &skill);
    owner.fireParticle(skill.particleId);
    owner.currentSkill = playing;
}

void stopAuxiliary(ZObject& owner, Skill& skill)
{
    skill.running = false;
    owner.cleanAuxiliarySkillParticle(skill);
    owner.refreshAttributes();
}

} // namespace

Skill* ZObject::getSkill(int type, int id) const
{
    switch (SkillType{type}) {
    case SkillType::Active:
        return getSkillWithList(activeSkills, id);
    case SkillType::Passive:
        return getSkillWithList(passiveSkills, id);
    // Auxiliary skills end up here too; getSkillWithOutType finds them, as it searches the active
    // list whatever the type.
    default:
        return nullptr;
    }
}

Skill* ZObject::getSkillWithOutType(int id) const
{
    Skill* active = getSkillWithList(activeSkills, id);
    return active ? active : getSkillWithList(passiveSkills, id);
}

Skill* ZObject::getSkillWithList(const Skills& list, int id)
{
    const auto skill = std::ranges::find_if(list, [&](const Skill* owned) { return owned->id == id; });
    // The pointer is borrowed from the list, and null for an unknown id.
    return skill == list.end() ? nullptr : skill->get();
}

std::vector<int> ZObject::getSkillList(bool passive) const
{
    std::vector<int> ids;
    for (const Skill* skill : passive ? passiveSkills : activeSkills)
        ids.push_back(skill->id);
    return ids;
}

std::vector<int> ZObject::checkSkillAvailable(const std::vector<int>& ids)
{
    std::vector<int> opened;
    for (int id : ids) {
        if (Skill* skill = getSkillWithOutType(id); skill && skill->checkOpen(kAnyHeroLevel))
            opened.push_back(id);
    }
    return opened;
}

int ZObject::getSkillExtraCritRate() const
{
    return currentSkill ? currentSkill->extraCritRate : 0;
}

bool ZObject::isSkillABSHurt() const
{
    return currentSkill && currentSkill->absoluteDamage;
}

bool ZObject::isSkillABSHit() const
{
    return currentSkill && currentSkill->absoluteHit;
}

void ZObject::addSkillWithBuff(const Skill& skill)
{
    std::ranges::copy(skill.getBuffList(), std::back_inserter(skillBuffs));
}

void ZObject::removeSkillWithBuff(const Skill* skill)
{
    if (!skill)
        return;
    // Erases each entry equal to one of the skill's buffs, including repeats, since
    // addSkillWithBuff does not look for duplicates.
    for (const RefPtr<BuffBase>& buff : skill->getBuffList())
        std::erase(skillBuffs, buff);
}

void ZObject::logicSkill()
{
    for (Skill* skill : activeSkills) {
        // A count of 3 runs out on the third call, a count of 0 on the first.
        if (skill->cooling && --skill->coolDownCount <= 0)
            skill->cooling = false;
        if (isRunningAuxiliary(*skill) && --skill->runCount <= 0)
            stopAuxiliary(*this, *skill);
    }
}

void ZObject::checkAuxiliarySkill()
{
    for (Skill* skill : activeSkills) {
        if (skill->type != SkillType::Auxiliary)
            continue;
        // Each auxiliary skill rolls for itself, ahead of the other conditions, so several may
        // start in one call.
        const bool lucky = ZTools::isHappened(0, ZTools::kPercent, kAuxiliaryChancePercent);
        if (lucky && skill->open && skill->getLevel() > 0 && !skill->cooling && !skill->running)
            startAuxiliary(*this, *skill);
    }
}

void ZObject::removeAllAuxiliarySkill()
{
    for (Skill* skill : activeSkills) {
        if (isRunningAuxiliary(*skill))
            stopAuxiliary(*this, *skill);
    }
}

void ZObject::cleanAuxiliarySkillParticle(const Skill& skill)
{
    endParticlesIf(auxiliaryParticles,
                   [&](const ZParticle& particle) { return particle.auxiliarySkillId == skill.id; });
}

void ZObject::sublimeSkillPoint()
{
    // Buffs come off before the levels change and return after the attributes have been rebuilt,
    // so they act on the reset values.
    removeAllBuffAffect();
    sublimeSkillPointWithSkillList(activeSkills);
    sublimeSkillPointWithSkillList(passiveSkills);
    updateAllAttribute();
    addAllBuffAffect();
    // Spent points come back by taking the total: with 12 earned and 5 still free, 12 are free
    // again.
    freedomSkillPoint = totalSkillPoint;
    if (ZHero* hero = world().hero) {
        hero->updateSkillGroup();
        hero->skillKeys.fill(kNoSkill);
    }
}

void ZObject::sublimeSkillPointWithSkillList(const Skills& list)
{
    for (Skill* skill : list) {
        skill->setPrepareLevel(0);
        // An active skill still marked as cooling loses the mark at the next logicSkill, where the
        // count falls to -1.
        skill->coolDownCount = 0;
        // Opening gave the first level, for no points.
        skill->setLevel(skill->open ? 1 : 0);
    }
}

} // namespace game
