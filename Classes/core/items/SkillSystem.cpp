/*
 * Builds one template for each usable row of the skill table and serves copies of them by id.
 * `loadSkillSystem` sends every row by its type to one of three loaders, which start from
 * `makeStencil`, add the column groups that their type needs and store the result in `m_stencils`.
 * The row index is the skill's id throughout, so reordering the table renumbers the skills.
 * `createASkill` finds nothing until the world's data is in place and the load has run.
 */
#include "core/items/SkillSystem.h"

#include "core/SharedInstance.h"
#include "core/data/GlobalData.h"
#include "core/items/ItemColumns.h"
#include "core/items/ItemRules.h"
#include "core/world/ZGame.h"

namespace game {

namespace {

namespace column = columns::skill;

const SkillRow& rowOf(int id)
{
    return world().data->skills[id];
}

/// With the columns that every type has.
Skill* makeStencil(int id, SkillType type)
{
    const SkillRow& row = rowOf(id);
    Skill* skill = Skill::create();
    skill->id = id;
    skill->type = type;
    skill->isStencil = true;
    skill->name = row.name;
    skill->description = row.description;
    skill->note = row.note;
    skill->openLevel = row.a(column::OpenLevel);
    skill->pointCode = row.a(column::PointCode);
    skill->openStageCode = row.b(column::OpenStage);
    skill->iconId = row.b(column::Icon);
    return skill;
}

void readCasting(Skill& skill, const SkillRow& row)
{
    skill.particleId = row.a(column::Particle);
    skill.mpCode = row.a(column::MPCode);
    // The table gives this in seconds, while a skill counts in ticks.
    skill.coolDownTicks = row.a(column::CoolDown) * kTicksPerSecond;
}

void readAttack(Skill& skill, const SkillRow& row)
{
    // A row without a flag falls back to 0, which is fire in the skill numbering, not "no
    // element".
    skill.element = firstSetFlag(row.elementFlags).value_or(0);
    skill.summonId = row.b(column::Summon);
    skill.attackType = row.b(column::AttackType);
    skill.absoluteDamage = row.b(column::AbsoluteDamage) == 1;
    skill.absoluteHit = row.b(column::AbsoluteHit) == 1;
    skill.damagePercentCode = row.b(column::DamagePercent);
    skill.flatDamage = row.b(column::FlatDamage);
    skill.flatDamagePerLevel = row.b(column::FlatDamagePerLevel);
    skill.repeatCount = row.b(column::RepeatCount);
    skill.repeatInterval = row.b(column::RepeatInterval);
    skill.warning = row.b(column::Warning) == 1;
    skill.extraCritRate = row.b(column::ExtraCritRate);
    skill.arenaFactor = row.b(column::ArenaFactor);
}

// Slots are handed out from the last to the first: the first flag that is set gets slot 3, the
// lowest digits of the codes. With flags at positions 4 and 9, BuffId 5 takes slot 3 and BuffId 10
// takes slot 2. The codes are filled in first because a buff draws its level, chance and time from
// them.
void readBuffs(Skill& skill, const SkillRow& row)
{
    skill.buffLevelCode = row.a(column::BuffLevels);
    skill.buffChanceCode = row.a(column::BuffChances);
    skill.buffTimeCode = row.b(column::BuffTimes);
    int slot = Skill::kBuffSlots;
    for (int position = 0; position < std::ssize(row.buffFlags); ++position) {
        if (row.buffFlags[position] == 1)
            skill.addBuff(slot--, BuffId{position + 1});
    }
}

void readAttributes(Skill& skill, const SkillRow& row)
{
    SkillMainAttrib values{};
    for (int i = 0; i < kSkillAttributeCount; ++i)
        values[i] = row.b(columns::kAttributes[i]);
    // These values stick because the skill is new; `addBaseAttribe` ignores a second call.
    skill.addBaseAttribe(values);
}

} // namespace

SkillSystem& SkillSystem::sharedSkillSystem()
{
    return SharedInstance<SkillSystem>::get();
}

void SkillSystem::purgeSkillSystem()
{
    SharedInstance<SkillSystem>::purge();
}

void SkillSystem::loadSkillSystem()
{
    for (int row = 0; row < std::ssize(world().data->skills); ++row) {
        // A type other than these three makes no template, so `createASkill` logs and returns null
        // for that row's id.
        const SkillType type{rowOf(row).a(column::Type)};
        if (type == SkillType::Active)
            loadSkillInitiative(row);
        else if (type == SkillType::Auxiliary)
            loadAuxiliary(row);
        else if (type == SkillType::Passive)
            loadSkillPassive(row);
    }
}

void SkillSystem::loadSkillInitiative(int row)
{
    Skill* skill = makeStencil(row, SkillType::Active);
    readCasting(*skill, rowOf(row));
    readAttack(*skill, rowOf(row));
    readBuffs(*skill, rowOf(row));
    addASkill(skill);
}

void SkillSystem::loadAuxiliary(int row)
{
    Skill* skill = makeStencil(row, SkillType::Auxiliary);
    readCasting(*skill, rowOf(row));
    skill->runTicks = rowOf(row).a(column::RunTime) * kTicksPerSecond;
    readAttributes(*skill, rowOf(row));
    addASkill(skill);
}

// Without `readCasting`, a passive skill keeps zero for its cost, cooldown and particle.
void SkillSystem::loadSkillPassive(int row)
{
    Skill* skill = makeStencil(row, SkillType::Passive);
    readAttributes(*skill, rowOf(row));
    addASkill(skill);
}

bool SkillSystem::addASkill(Skill* stencil)
{
    // `try_emplace` leaves an existing entry alone, so the first template of an id wins.
    return m_stencils.try_emplace(stencil->id, stencil).second;
}

Skill* SkillSystem::createASkill(int id) const
{
    // The clone keeps levels and running state of one owner out of the shared template.
    if (const auto found = m_stencils.find(id); found != m_stencils.end())
        return found->second->clone();
    logWarning("can't find this classID skill!");
    return nullptr;
}

} // namespace game
