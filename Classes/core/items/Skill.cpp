/*
 * Works out a skill's costs, damage, attributes and buffs from its level and the packed codes of
 * its table row. `atLevel` unpacks values that grow with the level, and `slotValue` those that
 * differ by buff slot. `checkOpen` starts a skill at level 1, and `setLevel` rescales the
 * attributes of the types that are not active.
 */
#include "core/items/Skill.h"

#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffSystem.h"
#include "core/ZTools.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kTutorialCoolDownTicks = 200;
/// This one skill costs less MP with each level.
constexpr int kCheapeningSkillId = 55;

// A code is its base times the scale, plus what each level adds.
constexpr int kMPCodeScale = 100;
constexpr int kDamageCodeScale = 100;
constexpr int kPointCodeScale = 10;

// Code 12005 with scale 100 at level 3 gives 120 + 5 * 3 = 135.
constexpr int atLevel(int code, int scale, int level)
{
    return code / scale + code % scale * level;
}

// The digits that each buff slot takes in a code.
constexpr int kTwoDigits = 100;
constexpr int kThreeDigits = 1000;

// The last slot holds the lowest digits: with two digits each, 10203 gives 3 for the last slot and
// 2 for the one before.
constexpr int slotValue(int code, int digits, int slot)
{
    for (int lower = slot; lower < Skill::kBuffSlots; ++lower)
        code /= digits;
    return code % digits;
}

} // namespace

Skill* Skill::create()
{
    return makeParked<Skill>();
}

Skill* Skill::clone() const
{
    Skill* copy = create();
    copy->SkillProperties::operator=(*this);
    copy->addBaseAttribe(baseAttributes);
    copy->setLevel(m_level);
    copy->copyBuffFromStencil(m_buffs);
    return copy;
}

void Skill::setLevel(int level)
{
    m_level = level;
    if (type != SkillType::Active)
        updateLevel(level);
}

void Skill::updateLevel(int level)
{
    for (int i = 0; i < kSkillAttributeCount; ++i)
        attributes[i] = level * baseAttributes[i];
}

void Skill::addBaseAttribe(const SkillMainAttrib& values)
{
    // Only the first call sets the base values; later calls just recompute from them.
    if (!m_hasBaseAttributes)
        baseAttributes = values;
    m_hasBaseAttributes = true;
    updateLevel(m_level);
}

int Skill::getCoolDown() const
{
    return world().tutorialMode ? kTutorialCoolDownTicks : coolDownTicks;
}

int Skill::getNeedMP() const
{
    if (world().tutorialMode)
        return 0;
    // A negative level turns the growth into a cut: for skill 55, code 5003 at level 4 costs 50 -
    // 12 = 38. The floor is 1 MP.
    return std::max(1, atLevel(mpCode, kMPCodeScale, id == kCheapeningSkillId ? -formulaLevel() : formulaLevel()));
}

int Skill::getFinallyDamage(int attack) const
{
    // The 64-bit percent widens the product, so a large attack does not overflow `int` before the
    // division.
    const std::int64_t percent = atLevel(damagePercentCode, kDamageCodeScale, formulaLevel());
    return flatDamage + formulaLevel() * flatDamagePerLevel + static_cast<int>(attack * percent / ZTools::kPercent);
}

int Skill::getUPNeedPoint() const
{
    return atLevel(pointCode, kPointCodeScale, formulaLevel());
}

int Skill::getSkillDownLevel(int level) const
{
    // Priced from the level below: code 52 at level 3 gives 5 + 2 * 2 = 9, the points for the step
    // from 2 to 3.
    return atLevel(pointCode, kPointCodeScale, level - 1);
}

int Skill::getSkillFightingFactor() const
{
    return pointCode / kPointCodeScale;
}

bool Skill::checkOpen(int heroLevel)
{
    if (open || heroLevel < openLevel)
        return false;
    setLevel(1);
    open = true;
    return true;
}

bool Skill::isMaxLevel() const
{
    return formulaLevel() >= kMaxLevel;
}

bool Skill::checkNewTipsWithPoint(int points) const
{
    return open && !isMaxLevel() && points >= getUPNeedPoint();
}

void Skill::addBuff(int slot, BuffId buffId)
{
    if (BuffBase* buff = produceBuff(slot, buffId))
        m_buffs.emplace_back(buff);
}

BuffBase* Skill::produceBuff(int slot, BuffId buffId) const
{
    const bool hasSlot = isWithin(slot, 1, kBuffSlots);
    if (!hasSlot)
        logError("{} : {}", "addBuff", "this skill carries too many buff!");
    // A slot out of range is logged but still asks for a buff, with zero for level, chance and
    // time.
    const auto valueOf = [&](int code, int digits) { return hasSlot ? slotValue(code, digits, slot) : 0; };

    BuffBase* buff = BuffSystem::produceBuff(buffId, valueOf(buffLevelCode, kTwoDigits));
    if (!buff)
        return nullptr;
    buff->addExtraProbability(valueOf(buffChanceCode, kThreeDigits));
    buff->addExtraAffectTime(valueOf(buffTimeCode, kThreeDigits) * kTicksPerSecond);
    return buff;
}

void Skill::copyBuffFromStencil(const Buffs& buffs)
{
    m_buffs.insert(m_buffs.end(), buffs.begin(), buffs.end());
}

} // namespace game
