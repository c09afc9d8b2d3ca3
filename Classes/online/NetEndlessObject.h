#pragma once

#include "online/PlayerSnapshot.h"

namespace game {

class BuffBase;

/// A player's standing in the endless mode.
class NetEndlessObject : public Record<NetEndlessObject>, public PlayerSnapshot {
public:
    static constexpr int kCarriedBuffSlots = 3;

    int getRank() const { return m_rank; }
    void setRank(int rank) { m_rank = rank; }
    /// The highest wave reached.
    int getHistoryMaxBo() const { return m_bestWave; }
    void setHistoryMaxBo(int wave) { m_bestWave = wave; }

    /// Appends the three buffs on offer.
    void updateRandomBuff();
    void cleanRandomBuff() { randomBuffs.clear(); }
    void setNewCarryBuff(int slot, BuffBase* buff);

    Table<BuffBase> randomBuffs;
    std::array<RefPtr<BuffBase>, kCarriedBuffSlots> carriedBuffs; ///< Null in an empty slot.

private:
    int m_rank = 0;
    int m_bestWave = 0;
};

} // namespace game
