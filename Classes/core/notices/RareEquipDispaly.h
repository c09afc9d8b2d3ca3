#pragma once

#include "core/Engine.h"

#include <deque>

namespace game {

class Weapon;

/// The queue of rare finds, which the overlay's banner shows one at a time.
class RareEquipDispaly : public Ref {
public:
    static RareEquipDispaly* create() { return makeParked<RareEquipDispaly>(); }
    RareEquipDispaly();
    ~RareEquipDispaly() override;

    void addAEquip(Weapon* weapon);
    void update();
    /// Lets the banner play its way out.
    void stopARareEquip();
    /// Takes the banner away at once, and forgets those that wait.
    void cleanAllRareEquip();

private:
    std::deque<RefPtr<Weapon>> m_waiting;
    RefPtr<Weapon> m_shown;
    int m_shownTicks = 0;
};

} // namespace game
