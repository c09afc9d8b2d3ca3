// Every buff, with its numbers. Durations are in ticks and chances in percent.

#include "actors/AttributeSets.h"
#include "actors/buffs/BuffFamilies.h"
#include "actors/buffs/BuffSystem.h"

namespace game {
namespace {

using enum Attribute;
using Status = ZObject::Status;

// fixed stays false, so setLevel multiplies the chance: perLevel(3) at level 10 gives 30 percent.
constexpr BuffBase::Chance perLevel(int chance)
{
    return {.percent = chance};
}

// The level leaves this chance alone.
constexpr BuffBase::Chance fixedChance(int chance)
{
    return {.percent = chance, .fixed = true};
}

// Equal to the top of the roll in isHappend, so it succeeds each time.
constexpr BuffBase::Chance kAlways = fixedChance(ZTools::kPercent);

// ticksPerLevel(80) at level 3 lasts 240 ticks. A plain {400} lasts 400 at every level.
constexpr BuffBase::Duration ticksPerLevel(int ticks)
{
    return {.ticks = ticks, .byLevel = true};
}

constexpr BuffBase::Rules adds(BuffBase::Duration duration, BuffBase::Chance chance)
{
    return {duration, chance, BuffBase::Mode::Add};
}

// The amounts in the changes stay positive; this mode is what makes them a loss.
constexpr BuffBase::Rules subtracts(BuffBase::Duration duration, BuffBase::Chance chance)
{
    return {duration, chance, BuffBase::Mode::Subtract};
}

// The empty third field marks a flat amount, one that is not a share of any attribute.
constexpr BuffAffectAttribe::Change points(Attribute attribute, int amount)
{
    return {attribute, amount, std::nullopt};
}

// The third field names the attribute whose base value the share is taken from, here the changed
// one itself. A Change written out by hand can name another.
constexpr BuffAffectAttribe::Change percent(Attribute attribute, int amount)
{
    return {attribute, amount, attribute};
}

void heal(ZObject& holder, int amount)
{
    // Shared by the buffs below that give health back, so that their numbers look alike.
    holder.changeHPWithDamage(amount, NumberStyle::Heal, true);
}

// ---- Boosts

struct PowerIntensify : BuffAffectAttribe {
    // This and the next five follow one pattern: 400 ticks, one flat change, and one percent of
    // chance for each level, so level 30 takes hold in about 30 of 100 tries.
    PowerIntensify() : BuffAffectAttribe(adds({400}, perLevel(1)), {points(PhysicalAttack, 15)}) {}
};

struct ZoradIntensify : BuffAffectAttribe {
    ZoradIntensify() : BuffAffectAttribe(adds({400}, perLevel(1)), {points(ZoradAttack, 15)}) {}
};

struct IronWall : BuffAffectAttribe {
    IronWall() : BuffAffectAttribe(adds({400}, perLevel(1)), {points(PhysicalDefence, 15)}) {}
};

struct Resistance : BuffAffectAttribe {
    Resistance() : BuffAffectAttribe(adds({400}, perLevel(1)), {points(ZoradDefence, 15)}) {}
};

struct SingleForce : BuffAffectAttribe {
    SingleForce() : BuffAffectAttribe(adds({400}, perLevel(1)), {points(Hit, 25)}) {}
};

// `struct` tells it from the attribute of the same name.
struct Dodge : BuffAffectAttribe {
    // Inside the struct, plain Dodge would name the struct itself, so the attribute needs its
    // qualifier.
    Dodge() : BuffAffectAttribe(adds({400}, perLevel(1)), {points(Attribute::Dodge, 25)}) {}
};

struct RoseFinch : BuffAffectAttribe {
    // The chance grows twice as fast as for the single boosts above: level 30 gives 60 percent.
    RoseFinch() : BuffAffectAttribe(adds({400}, perLevel(2)), {points(PhysicalAttack, 20), points(ZoradAttack, 20)}) {}
};

struct Tortoise : BuffAffectAttribe {
    // The counterpart of RoseFinch, with the same numbers for the two defences.
    Tortoise() : BuffAffectAttribe(adds({400}, perLevel(2)), {points(PhysicalDefence, 20), points(ZoradDefence, 20)}) {}
};

struct Dragon : BuffAffectAttribe {
    // Darkness lowers the same two attributes, but by 200 and for half as long, so the amounts do
    // not match one for one.
    Dragon() : BuffAffectAttribe(adds({400}, perLevel(2)), {points(AbsoluteHit, 300), points(AbsoluteDodge, 300)}) {}
};

struct Tiger : BuffAffectAttribe {
    // Both are shares of base values, so what they add depends on the holder and not on its other
    // boosts.
    Tiger() : BuffAffectAttribe(adds({400}, perLevel(2)), {percent(CritRate, 1), percent(CritDamage, 2)}) {}
};

struct Providence : BuffAffectAttribe {
    // Combines the changes of RoseFinch and Tortoise in one buff, with the same time and chance.
    Providence()
        : BuffAffectAttribe(adds({400}, perLevel(2)), {points(PhysicalAttack, 20), points(ZoradAttack, 20),
                                                       points(PhysicalDefence, 20), points(ZoradDefence, 20)})
    {
    }
};

// Zorad attack and physical defence grow by each other's base value.
struct ProvidenceEX : BuffAffectAttribe {
    ProvidenceEX()
        : BuffAffectAttribe(adds({400}, perLevel(2)), {percent(PhysicalAttack, 20),
                                                       {ZoradAttack, 20, PhysicalDefence},
                                                       {PhysicalDefence, 20, ZoradAttack},
                                                       percent(ZoradDefence, 20)})
    {
    }
};

// ---- Weakenings

struct Decelerate : BuffAffectAttribe {
    Decelerate() : BuffAffectAttribe(subtracts({200}, perLevel(1)), {percent(MoveSpeed, 6)}) {}
    static constexpr int kSlowestLevel = 10;
    // Beyond level 10 the slowdown grows no stronger, though the chance still does: level 14 has
    // strength 10 and a chance of 14 percent.
    int strength() const override { return std::min(level, kSlowestLevel); }
    bool obeysDebuffScale() const override { return false; }
};

struct Frozen : BuffAffectAttribe {
    Frozen() : BuffAffectAttribe(subtracts({120}, perLevel(1)), {}, &Status::frozen) {}
    // The amounts depend on the holder's base properties, so they are filled in here and the
    // constructor's list of changes stays empty. The frozen flag comes on top of them.
    void affectAttribeMap(const ZObject& holder) override
    {
        attribeMap[ZoradDefence] = holder.baseProperties[MoveSpeed] / 4;
        attribeMap[CritResistance] = scaled(holder.baseProperties[CritResistance], 40 * level, 1);
    }
};

struct Sleepy : BuffAffectAttribe {
    // No attribute changes; the effect lies wholly in the asleep flag.
    Sleepy() : BuffAffectAttribe(subtracts({200}, perLevel(1)), {}, &Status::asleep) {}
};

struct Darkness : BuffAffectAttribe {
    Darkness()
        : BuffAffectAttribe(subtracts({200}, perLevel(2)), {points(AbsoluteHit, 200), points(AbsoluteDodge, 200)})
    {
    }
};

struct BreakArmour : BuffAffectAttribe {
    // BreakArmour and Penetrate are a pair with equal numbers, one for each kind of defence.
    BreakArmour() : BuffAffectAttribe(subtracts({200}, perLevel(2)), {percent(PhysicalDefence, 2)}) {}
};

struct Penetrate : BuffAffectAttribe {
    Penetrate() : BuffAffectAttribe(subtracts({200}, perLevel(2)), {percent(ZoradDefence, 2)}) {}
};

struct Swear : BuffAffectAttribe {
    // Touches all four combat attributes at 2 percent. Justicar and SpiritBroken split them into
    // attack and defence and take 3 percent each, for the same time and chance.
    Swear()
        : BuffAffectAttribe(subtracts({240}, perLevel(2)), {percent(PhysicalAttack, 2), percent(PhysicalDefence, 2),
                                                            percent(ZoradAttack, 2), percent(ZoradDefence, 2)})
    {
    }
};

struct Justicar : BuffAffectAttribe {
    Justicar() : BuffAffectAttribe(subtracts({240}, perLevel(2)), {percent(PhysicalAttack, 3), percent(ZoradAttack, 3)})
    {
    }
};

struct SpiritBroken : BuffAffectAttribe {
    SpiritBroken()
        : BuffAffectAttribe(subtracts({240}, perLevel(2)), {percent(PhysicalDefence, 3), percent(ZoradDefence, 3)})
    {
    }
};

struct Judge : BuffAffectAttribe {
    // Like Sleepy, it sets a flag and changes no attribute.
    Judge() : BuffAffectAttribe(subtracts({240}, perLevel(2)), {}, &Status::judged) {}
};

// This one and the next lower one defence by a share of the other.
struct ForeverNight : BuffAffectAttribe {
    ForeverNight() : BuffAffectAttribe(subtracts({400}, kAlways), {{ZoradDefence, 25, PhysicalDefence}}) {}
};

struct Forever : BuffAffectAttribe {
    Forever() : BuffAffectAttribe(subtracts({400}, kAlways), {{PhysicalDefence, 25, ZoradDefence}}) {}
};

struct Tsundere : BuffAffectAttribe {
    // Needs no luck, unlike Swear, which changes the same four: the chance is kAlways, and the 600
    // ticks are the same at every level.
    Tsundere()
        : BuffAffectAttribe(subtracts({600}, kAlways), {percent(PhysicalAttack, 25), percent(PhysicalDefence, 25),
                                                        percent(ZoradAttack, 25), percent(ZoradDefence, 25)})
    {
    }
};

// ---- Damage over time

struct Poison : BuffAffectInterval {
    Poison() : BuffAffectInterval(subtracts({800}, perLevel(1)), 2 * kTicksPerSecond) {}
    // The share of maximum health makes it hurt strong holders too: 2000 maximum health at level 3
    // loses 100 + 30 = 130 each time.
    int damage(const ZObject& holder) const override { return holder.getMAXHP() / 20 + 10 * level; }
};

struct Flame : BuffAffectInterval {
    Flame() : BuffAffectInterval(subtracts({320}, perLevel(1)), kTicksPerSecond) {}
    // Taken from the current health, so each hit is smaller than the last: 1000 loses 20, then 980
    // loses 19. Below 50 the division gives 0.
    int damage(const ZObject& holder) const override { return holder.getHP() / 50; }
};

struct LoseBlood : BuffAffectInterval {
    LoseBlood() : BuffAffectInterval(subtracts({800}, perLevel(10)), 2 * kTicksPerSecond) {}
    // Health plays no part: level 5 takes 40 each time. The chance climbs quickly, to 50 percent
    // at that level and 100 at level 10.
    int damage(const ZObject&) const override { return 8 * level; }
};

// ---- Statuses. The rules that read their flags are those of damage and movement.

struct Dazed : BuffAffectSpecial {
    // The statuses in this group pass the member of Status that they stand for, and have no
    // numbers beyond time and chance.
    Dazed() : BuffAffectSpecial(subtracts({120}, perLevel(1)), &Status::dazed) {}
};

struct AbnormalResistance : BuffAffectSpecial {
    // Time and chance both grow with level: level 5 gives 400 ticks and 15 percent.
    AbnormalResistance()
        : BuffAffectSpecial(subtracts(ticksPerLevel(80), perLevel(3)), &Status::abnormalResistance,
                            BuffCleaning::Resistance)
    {
    }
};

struct SuckDamage : BuffAffectSpecial {
    SuckDamage() : BuffAffectSpecial(subtracts({400}, perLevel(3)), &Status::absorbsDamage) {}
};

struct ZoradImmune : BuffAffectSpecial {
    // ZoradImmune and PhysicalImmune differ in their flag alone, so holding one says nothing about
    // the other.
    ZoradImmune() : BuffAffectSpecial(adds({400}, perLevel(3)), &Status::zoradImmune) {}
};

struct PhysicalImmune : BuffAffectSpecial {
    PhysicalImmune() : BuffAffectSpecial(adds({400}, perLevel(3)), &Status::physicalImmune) {}
};

// The factory does not make it.
struct Ossification : BuffAffectSpecial {
    Ossification() : BuffAffectSpecial(subtracts({600}, perLevel(3)), &Status::ossified) {}
};

struct HolyShield : BuffAffectSpecial {
    HolyShield() : BuffAffectSpecial(subtracts({600}, perLevel(3)), &Status::holyShield) {}
};

struct DisperseMatrix : BuffAffectSpecial {
    // kPermanent is a marker and not a length, so it must not be combined with a time by level:
    // setLevel would turn -1 into -5 at level 5.
    DisperseMatrix()
        : BuffAffectSpecial(adds({kPermanent}, kAlways), &Status::disperseMatrix, BuffCleaning::DisperseMatrix)
    {
    }
};

struct Distortion : BuffAffectSpecial {
    // The chance is certain, so the level shows in the time alone: 40 ticks at level 1, 120 at
    // level 3.
    Distortion() : BuffAffectSpecial(subtracts(ticksPerLevel(40), kAlways), &Status::distorted, BuffCleaning::Cure) {}
};

struct HolyConstrait : BuffAffectSpecial {
    // Also certain, with twice Distortion's time: level 2 binds for 160 ticks.
    HolyConstrait() : BuffAffectSpecial(subtracts(ticksPerLevel(80), kAlways), &Status::bound) {}
};

struct ZoradSwallow : BuffAffectSpecial {
    ZoradSwallow() : BuffAffectSpecial(subtracts(ticksPerLevel(80), kAlways), &Status::zoradSwallow) {}
};

// ---- Auras

struct Polacanthus : BuffAffectForever {
    // The auras pass no time or chance of their own, just their changes; those rules come from
    // BuffAffectForever.
    Polacanthus() : BuffAffectForever({points(FlatReduction, 25)}) {}
};

struct Phantom : BuffAffectForever {
    // ZEnemy51 looks for this one among its caster's skill buffs when it appears, and has its
    // holder dismissed when it dies.
    Phantom() : BuffAffectForever({percent(PhysicalAttack, 5), percent(ZoradAttack, 5)}) {}
};

struct IceRidge : BuffAffectForever {
    IceRidge() : BuffAffectForever({percent(PhysicalAttack, 5), percent(ZoradAttack, 5)}) {}
};

struct Dusk : BuffAffectForever {
    // Dusk raises the two attacks and Dawn the two defences, by the same 25 percent.
    Dusk() : BuffAffectForever({percent(PhysicalAttack, 25), percent(ZoradAttack, 25)}) {}
};

struct Dawn : BuffAffectForever {
    Dawn() : BuffAffectForever({percent(PhysicalDefence, 25), percent(ZoradDefence, 25)}) {}
};

// Its stacks raise the damage of the attacker that carries it.
struct GodsCreation : BuffAffectForever {
    GodsCreation() = default;
};

// Only an icon and a name.
struct Battle : BuffAffectForever {
    Battle() = default;
};

// ---- Buffs that act once

struct Blessed : BuffAffectOnce {
    Blessed() : BuffAffectOnce(perLevel(1)) {}
    void act(ZObject& holder) override
    {
        // Heals 2 percent of the maximum for each level, but no more than a fifth: with 1000
        // maximum health level 4 gives 80, and from level 10 on it stays at 200.
        if (const int maxHP = holder.getMAXHP(); maxHP > 0)
            heal(holder, std::min(scaled(maxHP, 2 * level, ZTools::kPercent), maxHP / 5));
    }
};

struct SuckBlood : BuffAffectOnce {
    SuckBlood() : BuffAffectOnce(perLevel(1)) {}
    void act(ZObject& holder) override
    {
        // A holder without health gets nothing, so the heal cannot bring it back. The gain is the
        // damage dealt, up to a twentieth of the maximum: 120 dealt with 2000 maximum health gives
        // 100.
        if (holder.getHP() > 0)
            heal(holder, std::min(holder.damageDealt, holder.getMAXHP() / 20));
    }
};

// Only a name and particles.
struct AbsoluteHurt : BuffAffectOnce {
    AbsoluteHurt() : BuffAffectOnce(fixedChance(5)) {}
};

// An attacker that carries it does more damage to a victim with a debuff.
struct Burst : BuffAffectOnce {
    Burst() : BuffAffectOnce(fixedChance(0)) {}
};

// An actor that carries it resists debuffs with its chance.
struct Immune : BuffAffectOnce {
    // BuffBase::checkImmune asks this buff for the roll: level 4 resists 20 percent of the debuffs
    // offered.
    Immune() : BuffAffectOnce(perLevel(5)) {}
};

// Gives every buff type a maker of the same signature, so that all of them fit into one table of
// function pointers.
template <class Buff>
BuffBase* make()
{
    return makeParked<Buff>();
}

// A buff struct can be produced only through a row here, so a new one needs both. The ids are
// distinct, and the order of the rows has no effect on the result.
constexpr std::pair<BuffId, BuffBase* (*)()> kMakers[] = {
    {BuffId::PowerIntensify, make<PowerIntensify>},
    {BuffId::ZoradIntensify, make<ZoradIntensify>},
    {BuffId::IronWall, make<IronWall>},
    {BuffId::Resistance, make<Resistance>},
    {BuffId::SingleForce, make<SingleForce>},
    {BuffId::Dodge, make<struct Dodge>},
    {BuffId::RoseFinch, make<RoseFinch>},
    {BuffId::Tortoise, make<Tortoise>},
    {BuffId::Dragon, make<Dragon>},
    {BuffId::Tiger, make<Tiger>},
    {BuffId::Providence, make<Providence>},
    {BuffId::ProvidenceEX, make<ProvidenceEX>},
    {BuffId::Decelerate, make<Decelerate>},
    {BuffId::Frozen, make<Frozen>},
    {BuffId::Sleepy, make<Sleepy>},
    {BuffId::Darkness, make<Darkness>},
    {BuffId::BreakArmour, make<BreakArmour>},
    {BuffId::Penetrate, make<Penetrate>},
    {BuffId::Swear, make<Swear>},
    {BuffId::Justicar, make<Justicar>},
    {BuffId::SpiritBroken, make<SpiritBroken>},
    {BuffId::Judge, make<Judge>},
    {BuffId::ForeverNight, make<ForeverNight>},
    {BuffId::Forever, make<Forever>},
    {BuffId::Tsundere, make<Tsundere>},
    {BuffId::Poison, make<Poison>},
    {BuffId::Flame, make<Flame>},
    {BuffId::LoseBlood, make<LoseBlood>},
    {BuffId::Dazed, make<Dazed>},
    {BuffId::AbnormalResistance, make<AbnormalResistance>},
    {BuffId::SuckDamage, make<SuckDamage>},
    {BuffId::ZoradImmune, make<ZoradImmune>},
    {BuffId::PhysicalImmune, make<PhysicalImmune>},
    {BuffId::HolyShield, make<HolyShield>},
    {BuffId::DisperseMatrix, make<DisperseMatrix>},
    {BuffId::Distortion, make<Distortion>},
    {BuffId::HolyConstrait, make<HolyConstrait>},
    {BuffId::ZoradSwallow, make<ZoradSwallow>},
    {BuffId::Polacanthus, make<Polacanthus>},
    {BuffId::Phantom, make<Phantom>},
    {BuffId::IceRidge, make<IceRidge>},
    {BuffId::Dusk, make<Dusk>},
    {BuffId::Dawn, make<Dawn>},
    {BuffId::GodsCreation, make<GodsCreation>},
    {BuffId::Battle, make<Battle>},
    {BuffId::Blessed, make<Blessed>},
    {BuffId::SuckBlood, make<SuckBlood>},
    {BuffId::AbsoluteHurt, make<AbsoluteHurt>},
    {BuffId::Burst, make<Burst>},
    {BuffId::Immune, make<Immune>},
};

} // namespace

BuffBase* BuffSystem::produceBuff(BuffId id, int level)
{
    // A plain search from the top; the first row with the id makes the buff.
    for (const auto& [makerId, maker] : kMakers) {
        if (makerId != id)
            continue;
        BuffBase* buff = maker();
        // The constructors do not know their id, and checkImmune and show rely on it, so it is set
        // before the buff is handed out.
        buff->buffID = id;
        // Called once, on a fresh object, because a time by level is multiplied in place.
        // Distortion at level 3 leaves here with 120 ticks.
        buff->setLevel(level);
        return buff;
    }
    // An id without a row gives null, so callers have to check the result.
    return nullptr;
}

} // namespace game
