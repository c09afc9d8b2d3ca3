/*
 * Turns each row of the equipment table into a finished template and makes individual pieces from
 * those by cloning. `makeStencil` copies the plain columns, then the prices and attributes, and
 * only then derives totals, buffs and icon from them. Templates carry the exact table values,
 * while the random roll happens in `Weapon::clone`. The row index is the id, and lookups find
 * nothing before `loadWeaponSystem` has run.
 */
#include "core/items/WeaponSystem.h"

#include "core/SharedInstance.h"
#include "core/data/GlobalData.h"
#include "core/items/ItemColumns.h"
#include "core/items/ItemRules.h"
#include "core/items/WeaponTables.h"
#include "core/world/ZGame.h"

namespace game {

namespace {

namespace column = columns::equipment;

void readPrices(Weapon& weapon, const EquipmentRow& row)
{
    // When nothing can be unpacked, the price stays 0 and the currency `None`.
    if (const std::optional<Price> price = unpackPrice(row.a(column::Price))) {
        weapon.priceType = price->currency;
        weapon.price = price->amount;
    }
    weapon.exploitPrice = row.a(column::ExploitPrice);
    weapon.towerPrice = row.b(column::TowerPrice);
    // The fallback needs `price` to be set already. A row with price 250 and no sell base sells
    // for 250 / 10 = 25.
    weapon.sellBase = row.a(column::SellBase) != 0 ? row.a(column::SellBase) : weapon.price;
}

void readAttributes(Weapon& weapon, const EquipmentRow& row)
{
    MainAttrib main;
    // Base and current start equal; smelting adds its share in `smeltBonus` and leaves both alone.
    for (int i = 0; i < kMainAttributeCount; ++i)
        main.base[i] = main.current[i] = row.b(columns::kAttributes[i]);
    weapon.addMainAttrib(main);

    DeputyAttrib deputy;
    for (int i = 0; i < kDeputyAttributeCount; ++i)
        deputy.base[i] = deputy.rolled[i] = row.b(column::FirstDeputy + i);
    for (int i = 0; i < kCarriedBuffCount; ++i)
        deputy.buffCodes[i] = row.b(column::FirstBuff + i);
    // `exact` keeps the template unrolled, so clones all roll from the same table values.
    weapon.addDeputyAttrib(deputy, true);
}

Weapon* makeStencil(int id, const EquipmentRow& row)
{
    Weapon* weapon = Weapon::create();
    weapon->id = id;
    weapon->name = row.name;
    weapon->description = row.description;
    weapon->type = WeaponType{row.a(column::Type)};
    weapon->level = row.a(column::Level);
    weapon->iconId = row.a(column::Icon);
    // The flags begin with flame and end with none.
    if (const std::optional<int> flag = firstSetFlag(row.elementFlags))
        weapon->element = (*flag + 1) % static_cast<int>(strWeaponElement.size());
    // The cast keeps the low 16 bits as a signed number, so 65535 reads as -1.
    weapon->quality = static_cast<std::int16_t>(row.b(column::Quality));
    weapon->rank = static_cast<std::int16_t>(row.b(column::Rank));
    weapon->limited = row.b(column::Limited) > 0;
    weapon->appearanceCode = row.b(column::Appearance);
    weapon->animatedIconCode = row.b(column::AnimatedIcon);
    readPrices(*weapon, row);
    readAttributes(*weapon, row);
    // Needs the element, quality, rank and attributes from above; run earlier, it would total
    // defaults.
    weapon->calculateAllAttrib();
    weapon->updateCarryBuff();
    // Depends on `iconId` and `animatedIconCode`. Clones need no such call, because they copy the
    // resulting `animatedIcon`.
    weapon->updateDynamicIcon();
    return weapon;
}

} // namespace

WeaponSystem& WeaponSystem::sharedWeaponSystem()
{
    return SharedInstance<WeaponSystem>::get();
}

void WeaponSystem::purgeWeaponSystem()
{
    SharedInstance<WeaponSystem>::purge();
}

void WeaponSystem::loadWeaponSystem()
{
    const std::vector<EquipmentRow>& rows = world().data->equipment;
    for (int id = 0; id < std::ssize(rows); ++id)
        addAWeapon(makeStencil(id, rows[id]));
}

bool WeaponSystem::addAWeapon(Weapon* stencil)
{
    // A duplicate id leaves the stored template in place and returns false.
    return m_stencils.try_emplace(stencil->id, stencil).second;
}

Weapon* WeaponSystem::createAWeapon(int id) const
{
    // An unknown id has been logged by the lookup, so null is just passed on.
    const Weapon* stencil = getAWeaponStencil(id);
    return stencil ? stencil->clone() : nullptr;
}

Weapon* WeaponSystem::getAWeaponStencil(int id) const
{
    // The caller gets the template itself, not a copy: a change to it would show up in every piece
    // cloned later.
    if (const auto found = m_stencils.find(id); found != m_stencils.end())
        return found->second;
    logWarning("can't find this classID weapon!");
    return nullptr;
}

} // namespace game
