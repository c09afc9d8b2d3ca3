#pragma once

#include "core/Engine.h"

#include <array>

namespace game {

class ZObject;

/// The chain of skills behind one skill button. Each press moves on by one; left alone, it returns to its start.
class SkillGroup : public Ref {
public:
    static constexpr int kLength = 4;
    static constexpr int kEmpty = -1;
    static constexpr int kSwitchTicks = 10;
    static constexpr int kRestoreTicks = 130;
    /// Skill keys, or `kEmpty`.
    using Entries = std::array<int, kLength>;

    static SkillGroup* create(const ZObject& owner) { return makeParked<SkillGroup>(owner); }
    explicit SkillGroup(const ZObject& owner) : m_owner(owner) {}

    void setSkillList(const Entries& keys) { entries = keys; }
    /// Goes back to the first entry whose skill is open.
    void initDefaultExcuteSkill();
    /// Moves on to the next entry whose skill is open.
    void updateExcuteSkill();
    void checkRestoreStart();
    /// What a cast from this button does to the chain.
    void advance();
    void logic();

    Entries entries{kEmpty, kEmpty, kEmpty, kEmpty};
    int startSlot = 0;
    int currentSlot = 0;
    int shownSlot = -1; ///< The HUD's: it follows `currentSlot` once the switch is over.
    int switchTicks = 0;
    int restoreTicks = 0;

private:
    bool isUsable(int slot) const;

    const ZObject& m_owner;
};

} // namespace game
