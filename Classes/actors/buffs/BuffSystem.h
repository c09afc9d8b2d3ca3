#pragma once

#include "core/Engine.h"
#include "core/ids/BuffId.h"

#include <array>

namespace game {

class BuffBase;
class BuffInfo;
class BuffName;

/// The factory of buffs, and the pools of slots and floating names that all actors share.
class BuffSystem {
public:
    static constexpr int kPoolSize = 64;

    static BuffSystem& sharedBuffSystem();
    /// Slots that actors hold live on.
    static void purgeBuffSystem();
    /// None for `Ossification` and for an unknown id. The buff lives until the frame ends, unless something keeps it.
    static BuffBase* produceBuff(BuffId id, int level);

    BuffSystem() { load(); }
    ~BuffSystem() { unload(); }

    /// The first free one; none when all are in use.
    BuffInfo* createBuffInfo() const;
    BuffName* createBuffName() const;
    /// Names are brief, and play on through a pause.
    void onPause() {}
    void onResume() {}

private:
    void load();
    void unload();

    std::array<RefPtr<BuffInfo>, kPoolSize> m_slots;
    std::array<RefPtr<BuffName>, kPoolSize> m_names;
};

} // namespace game
