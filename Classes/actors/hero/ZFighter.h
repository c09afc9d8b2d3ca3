#pragma once

#include "actors/ZObject.h"

namespace game {

class Weapon;

constexpr int kWornSlotCount = 5;

/// What the player's hero shares with the arena's rivals: the attack chain, the blows, and the equipment that it wears.
class ZFighter : public ZObject {
public:
    using Weapons = std::vector<RefPtr<Weapon>>;

    ~ZFighter() override;

    bool needSwitchToHurt(int hitId) const override;
    bool canAttachBuff() const override;
    bool canAttachDebuff() const override;

    void turnToAttack(int index);
    void updateGoodsHPMP();
    void fixAEquipMent(int slot, Weapon* weapon);
    void unfixAEquipMent(int slot);
    void changeSuit(int first, int second);

    std::array<RefPtr<Weapon>, kWornSlotCount> worn;
    Weapons inventory; ///< Every owned piece, worn or not.
    Weapons bag;

protected:
    ZFighter();

    static bool isLightHurt(ActorState state);

    /// Enters the next attack of the chain, or the first when the combo has run out.
    void startAttack();
    void initAttackCombo();
    void updateAttackCombo();
    void cleanAttackCombo();
    /// True when the hit lands. Unless it `staggers`, the enemy takes it without a hurt reaction.
    bool strike(ZObject& enemy, const HitFrame& frame, int depth, bool staggers);

    /// Makes it the current skill. The caller has entered its state.
    void beginSkill(Skill& skill);
    static void startCooling(Skill& skill);
    static void stopCooling(GoodsBase& goods);

    static bool isSlot(int slot);
    void wearWholeBag();
    /// Adds the record of a piece or a title, and gives its bonus on attacks and defences, per ten thousand.
    int addRecord(std::span<const int> record);
    int addtionEquipMent();
    void raiseAttacksAndDefences(int perTenThousand);

    int m_attackIndex = 0;

private:
    int m_comboTicks = 0; ///< While above 0, an attack continues the chain.
};

} // namespace game
