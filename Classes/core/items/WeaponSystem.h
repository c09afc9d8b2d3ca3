#pragma once

#include "core/items/Weapon.h"

#include <map>

namespace game {

/// One template for each row of the equipment table. Every piece in play is a copy of one.
class WeaponSystem {
public:
    static WeaponSystem& sharedWeaponSystem();
    static void purgeWeaponSystem();

    /// From the world's game data.
    void loadWeaponSystem();
    /// False when that id has a template already.
    bool addAWeapon(Weapon* stencil);

    /// A piece with a roll of its own. Null, and logged, for an unknown id.
    Weapon* createAWeapon(int id) const;
    /// The shared template. Null, and logged, for an unknown id.
    Weapon* getAWeaponStencil(int id) const;
    int count() const { return static_cast<int>(m_stencils.size()); }

private:
    std::map<int, RefPtr<Weapon>> m_stencils;
};

} // namespace game
