/*
 * Holds what the buff families share: the chance and time that grow with level, the roll, the
 * resistance to debuffs, and the name and particles shown on the holder. A buff is built from its
 * Rules and then given its level; extras come after that, because setLevel overwrites a chance
 * that counts by level and multiplies a time that does. What differs by holder is kept out of
 * these objects, since several actors may share one.
 */
#include "actors/buffs/BuffBase.h"

#include "actors/SpawnRecords.h"
#include "actors/ZObject.h"
#include "actors/buffs/BuffName.h"
#include "actors/buffs/BuffSystem.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

// In points. The heroes' looks hang at fixed heights, whatever pose they are in.
constexpr std::array kHeroHeights{170, 190};
constexpr int kLandingClearance = 50;

} // namespace

BuffBase::BuffBase(const Rules& rules)
    : affectTime(rules.duration.ticks), mode(rules.mode), fixedProbability(rules.chance.fixed),
      timeByLevel(rules.duration.byLevel)
{
    (fixedProbability ? probability : probabilityPerLevel) = rules.chance.percent;
}

void BuffBase::setLevel(int newLevel)
{
    level = newLevel;
    if (!fixedProbability)
        probability = level * probabilityPerLevel;
    if (timeByLevel)
        affectTime *= level;
}

BuffBase* BuffBase::addExtraProbability(int percent)
{
    probability += percent;
    return this;
}

BuffBase* BuffBase::addExtraAffectTime(int ticks)
{
    affectTime += ticks;
    return this;
}

bool BuffBase::isHappend() const
{
    // The roll includes its upper bound, so a chance of kPercent is what it takes to succeed every
    // time.
    return probability >= ZTools::getRandomValueContainMax(0, ZTools::kPercent);
}

bool BuffBase::affectObject(ZObject&)
{
    return isHappend();
}

bool BuffBase::checkImmuneHappend() const
{
    return isInBuffTable(BuffTable::Debuffs, buffID);
}

bool BuffBase::checkImmune(ZObject& holder) const
{
    // Boosts and auras outside the Debuffs table are not resisted, nor is a buff that ignores
    // immunity.
    if (ignoresImmunity || !checkImmuneHappend())
        return false;
    BuffBase* immunity = ZObject::getBuffWithList(holder.carriedBuffs, BuffId::Immune);
    // Immune is carried, not held, and its own affectObject makes the roll.
    return immunity && immunity->affectObject(holder);
}

int BuffBase::getOffsetPositionY(const ZObject& holder, const BuffItems& items)
{
    // The row doubles as the index into kHeroHeights, so the hero rows must be 0 and 1. For the
    // first, Middle gives -85 and Head -170.
    const int height =
        isOneOf(holder.row(), kHero0Row, kHero1Row) ? kHeroHeights[holder.row()] : holder.collisionBox.height;
    switch (items.anchor) {
    case BuffAnchor::Middle:
        return -height / 2;
    case BuffAnchor::Head:
        return -height;
    default:
        return 0;
    }
}

void BuffBase::show(ZObject& holder) const
{
    // An actor that has left takes no more turns, so it would never return the name.
    if (holder.hasFlag(ActorFlag::Removed))
        return;
    // The name and the particles are independent: without a free name the particles still start.
    if (BuffName* name = BuffSystem::sharedBuffSystem().createBuffName()) {
        name->addBuffName(holder, *this);
        name->setAvailable(true);
        holder.addValidBuffName(name);
    }
    if (const std::optional<BuffItems> items = world().getBuffItems(buffID)) {
        addAPParticle(holder, *items);
        if (items->tillParticle != kNoEmitterGroup)
            addTillParticle(holder, *items);
    }
}

void BuffBase::addAPParticle(ZObject& holder, const BuffItems& items) const
{
    // This goes by the collision box for heroes too: a box 120 high gives -170.
    holder.createParticleWithBuff({.texture = fmt::format("{}.png", items.apImageID),
                                   .group = kLandingGroup,
                                   .offsetY = -holder.collisionBox.height - kLandingClearance});
}

void BuffBase::addTillParticle(ZObject& holder, const BuffItems& items) const
{
    // The item's own offset is added to the anchor: Head on a box 120 high with an offset of 10
    // gives -110.
    holder.createParticleWithBuff({.texture = {},
                                   .group = items.tillParticle,
                                   .offsetX = items.offsetX,
                                   .offsetY = getOffsetPositionY(holder, items) + items.offsetY,
                                   .buffId = buffID,
                                   .buffLevel = level});
}

} // namespace game
