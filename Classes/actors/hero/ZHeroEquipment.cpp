/*
 * Keeps the hero's weapons in sorted lists and in worn slots, and folds them into the attributes.
 * A gained piece passes through acquireAEquipMent, which files the same pointer in the inventory
 * and, for a full gain, in the bag and perhaps the smelt list. A change of a worn piece during
 * play goes through fixWithUpdateAWeapon, which takes buffs off, swaps, recomputes and puts the
 * buffs back. Removal must clear the worn slot first and the lists afterwards.
 */
#include "actors/hero/ZHero.h"

#include "actors/AttributeSets.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "core/tables/ProgressRecords.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

constexpr int kFirstOrdinaryWeapon = 22;

constexpr Color kBetter{0, 255, 0};
constexpr Color kEqual{255, 255, 255};
constexpr Color kWorse{255, 0, 0};

} // namespace

void ZHero::updateAllAttribute()
{
    // Starts again from the base values, so that repeated calls do not pile the equipment and
    // title bonuses on top of each other.
    resetBaseProperties();
    raiseAttacksAndDefences(addtionEquipMent() + addtionMilitaryTitile());
    ZObject::updateAllAttribute();
}

int ZHero::addtionMilitaryTitile()
{
    int bonus = 0;
    for (const MilitaryTitle* title : militaryTitles)
        bonus += title->bFinished ? addRecord(title->bonuses) : 0;
    return bonus;
}

void ZHero::insertEquipPosition(Weapon* weapon, Weapons& list)
{
    const auto rankOf = [](const Weapon* piece) {
        // Negated fields sort from high to low: best quality first, then type upwards, then
        // highest level, then highest id. Of two pieces with equal quality and type, level 10
        // stands before level 5. The <= below puts a new piece in front of its equals.
        return std::tuple(-piece->quality, piece->type, -piece->level, -piece->id);
    };
    // A search from the front, because smelting can raise the quality of a listed piece.
    list.emplace(std::ranges::find_if(list, [&](const Weapon* other) { return rankOf(weapon) <= rankOf(other); }),
                 weapon);
}

void ZHero::acquireAEquipMent(Weapon* weapon, bool full)
{
    insertEquipPosition(weapon, inventory);
    // Without full, the piece is listed in the inventory alone, with no achievement check and no
    // place in the bag.
    if (!full)
        return;
    world().checkAchieveHighRankWeapon(*weapon);
    addAEquipMent(weapon);
    addASmeltEquipMent(weapon);
}

void ZHero::addAEquipMent(Weapon* weapon)
{
    insertEquipPosition(weapon, bag);
}

void ZHero::addASmeltEquipMent(Weapon* weapon)
{
    if (isOneOf(weapon->getWeaponType(), kMainWeaponSlot, kCrystalSlot))
        insertEquipPosition(weapon, smeltList);
}

void ZHero::removeAEquipment(Weapon* weapon)
{
    // Parked before the lists drop it, so that code still holding the pointer in this frame can
    // finish. The worn slots are not touched here; removeWeapon empties the slot beforehand.
    platform::parkUntilFrameEnd(weapon);
    for (Weapons* list : {&bag, &smeltList, &inventory})
        std::erase(*list, weapon);
}

Weapon* ZHero::createAWeapon(int id)
{
    Weapon* weapon = WeaponSystem::sharedWeaponSystem().createAWeapon(id);
    if (!weapon)
        return nullptr;
    acquireAEquipMent(weapon, true);
    if (!world().tutorialMode) {
        weapon->newTips = true;
        checkHasNewEquipMent(true);
    }
    return weapon;
}

void ZHero::removeWeapon(int id)
{
    // Searching from the back removes one piece, the last listed, when several share the id.
    const auto found = std::ranges::find(inventory.rbegin(), inventory.rend(), id, &Weapon::id);
    if (found == inventory.rend())
        return;
    Weapon* weapon = *found;
    // Another copy with the same id may be the worn one, so the pointers are compared and not the
    // ids.
    if (const int slot = weapon->getWeaponType(); isSlot(slot) && worn[slot] == weapon)
        fixWithUpdateAWeapon(slot, nullptr);
    removeAEquipment(weapon);
    checkHasNewEquipMent(false);
}

void ZHero::addAllWeaponFromStencil()
{
    for (int id = kFirstOrdinaryWeapon; id < WeaponSystem::sharedWeaponSystem().count(); ++id)
        createAWeapon(id);
}

void ZHero::fixWithUpdateAWeapon(int slot, Weapon* weapon)
{
    // Buff effects come off before the attributes are rebuilt and go on again afterwards, so they
    // act on the new values. removeWeapon passes null to leave the slot empty.
    removeAllBuffAffect();
    unfixAEquipMent(slot);
    fixAEquipMent(slot, weapon);
    updateAllAttribute();
    addAllBuffAffect();
}

void ZHero::preassembleEquipMent()
{
    // The exchange lets this run once per hero object; later calls change nothing.
    if (std::exchange(m_equippedOnce, true))
        return;
    wearWholeBag();
    addfullMP();
}

void ZHero::updateEquipedSword(const Weapons& saved)
{
    for (Weapon* piece : saved) {
        acquireAEquipMent(piece, true);
        // Swaps the slot directly, without the buff and attribute steps of fixWithUpdateAWeapon.
        fixAEquipMent(piece->getWeaponType(), piece);
    }
}

void ZHero::updateAllEquipMent(const Weapons& saved)
{
    for (Weapon* piece : saved)
        acquireAEquipMent(piece, true);
}

void ZHero::updateABakEquipMent(const Weapons& saved)
{
    otherHeroWorn.insert(otherHeroWorn.end(), saved.begin(), saved.end());
}

bool ZHero::CheckEquipmentExist(int id) const
{
    return std::ranges::count(inventory, id, &Weapon::id) + std::ranges::count(otherHeroWorn, id, &Weapon::id) > 0;
}

bool ZHero::checkWearEquipMent(const Weapon& weapon) const
{
    // The weapon kind matters for the main slot alone; other pieces need just the level.
    // ownWeaponKind is set by initSkillStateTables.
    return level >= weapon.level && (weapon.getWeaponType() != kMainWeaponSlot || weapon.type == ownWeaponKind);
}

bool ZHero::CheckNearestEquipMent()
{
    cleanNearestEquipMent();
    bool anyBetter = false;
    for (int slot = 0; slot < kWornSlotCount; ++slot) {
        Weapon* best = worn[slot];
        for (Weapon* piece : inventory) {
            // Strictly greater, so a tie keeps the worn piece. With 50 worn and 60 and 70 in the
            // inventory, the 70 gets the mark. An empty slot accepts any wearable piece as a
            // start.
            if (piece->getWeaponType() == slot && checkWearEquipMent(*piece) &&
                (!best || piece->getTotalScore() > best->getTotalScore()))
                best = piece;
        }
        if (best != worn[slot])
            anyBetter = best->best = true;
    }
    return anyBetter;
}

void ZHero::cleanNearestEquipMent()
{
    for (Weapon* piece : inventory)
        piece->best = false;
}

Color ZHero::checkWeaponValueReturnColor(const Weapon& weapon) const
{
    const int slot = weapon.getWeaponType();
    const Weapon* current = isSlot(slot) ? worn[slot] : nullptr;
    // An empty slot, or a type that has no slot, counts as better.
    if (!current || weapon.getTotalScore() > current->getTotalScore())
        return kBetter;
    return weapon.getTotalScore() == current->getTotalScore() ? kEqual : kWorse;
}

} // namespace game
