#pragma once

#include "core/Engine.h"
#include "core/ids/GameState.h"

#include <array>

namespace game {

class ZSummon;

/// The pool of short-lived fighters.
class MZSummon {
public:
    static constexpr int kPoolSize = 20;

    static MZSummon& sharedMZSummon();
    static void purgeMZSummon();
    MZSummon();

    /// The first free summon, now in use until its `Clean`; none when all are in use.
    ZSummon* get();
    void cleanAllSummonWithState(GameState state);
    /// Ends every summon.
    void Clean();

private:
    std::array<RefPtr<ZSummon>, kPoolSize> m_pool;
};

} // namespace game
