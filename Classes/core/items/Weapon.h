#pragma once

#include "core/Engine.h"
#include "core/items/ItemIds.h"
#include "core/text/GbkText.h"

namespace game {

class BuffBase;

using MainValues = EnumArray<EquipAttribute, int, kMainAttributeCount>;
using DeputyValues = EnumArray<EquipAttribute, int, kDeputyAttributeCount>;
constexpr int kCarriedBuffCount = 4;

struct MainAttrib {
    MainValues base{};
    MainValues current{};
};

/// The secondary attributes, which each piece rolls for itself.
struct DeputyAttrib {
    DeputyValues base{};
    DeputyValues rolled{};
    /// Percent offsets from the base, -20 to 19. Saves keep these.
    DeputyValues factors{};
    /// Buff id x 1000 + buff level; 0 is none.
    std::array<int, kCarriedBuffCount> buffCodes{};
};

/// What a piece gives its wearer.
struct AllAttrib {
    /// Into the first empty place; a fifth is ignored.
    void addBuff(BuffBase* buff);
    void cleanBuff() { buffs = {}; }

    DeputyValues values{};
    /// Null in the empty places.
    std::array<RefPtr<BuffBase>, kCarriedBuffCount> buffs;
};

/// All that a piece takes over unchanged from its template.
struct WeaponProperties {
    static constexpr int kAnimatedIconId = -1;
    static constexpr int kAncientRank = 2;

    GbkText name;
    GbkText description;
    int id = 0;
    WeaponType type = WeaponType::Sword;
    /// 0 to 2: the grade that `strWeaponRank` names.
    int rank = 0;
    /// 0 to 5, as `strWeaponElement` names them.
    int element = 0;
    /// The hero level needed to wear it.
    int level = 0;
    /// The number of stars.
    int quality = 0;
    /// `kAnimatedIconId` shows `animatedIcon` instead.
    int iconId = 0;
    int animatedIconCode = 0;
    int animatedIcon = 0;
    /// The hero's look while it is the main weapon.
    int appearanceCode = 0;
    int price = 0;
    Currency priceType = Currency::None;
    int exploitPrice = 0; ///< At a merchant of kind 1.
    int towerPrice = 0;   ///< At a merchant of kind 2.
    /// Ten times what a merchant pays.
    int sellBase = 0;
    bool newTips = false;
    bool limited = false;
};

/// A piece of equipment of any type. WeaponTables.h has the names and colours that screens show.
class Weapon : public Ref, public WeaponProperties {
public:
    static constexpr int kMaxSmeltLevel = 20;
    static constexpr int kSellBasePerCoin = 10;

    static Weapon* create();
    /// An unsmelted piece with secondary values rolled anew.
    Weapon* clone() const;

    void addMainAttrib(const MainAttrib& values) { main = values; }
    /// Unless `exact`, only the base values and the buff codes are taken, and the rest is rolled.
    void addDeputyAttrib(const DeputyAttrib& values, bool exact);
    /// Puts the roll of `saved.factors` back, in the totals too.
    void updateDeputyAttrib(const DeputyAttrib& saved);

    int getSmeltLevel() const { return m_smeltLevel; }
    void setSmeltLevel(int smeltLevel);
    /// Per ten thousand, for the next attempt.
    int getSmeltProbability() const;
    int getSmeltMoney() const;

    void updateSmelt();
    void calculateAllAttrib();
    void updateColor();
    void updateCarryBuff();
    void updateDynamicIcon();

    /// The slot in which it is worn, from `kMainWeaponSlot` to `kCrystalSlot`, or -1.
    int getWeaponType() const;
    int getTotalScore() const;
    /// In money.
    int sellPrice() const { return sellBase / kSellBasePerCoin; }

    AllAttrib totals;
    MainAttrib main;
    DeputyAttrib deputy;
    MainValues smeltBonus{};
    /// 0 to 7, an index into `WeaponColorList`.
    int color = 0;
    bool isCopy = false;
    /// Set and cleared by the hero's hint about better gear.
    bool best = false;

private:
    int m_smeltLevel = 0;
    bool m_hasFullSmeltStar = false;
    bool m_needsCarriedBuffs = true;
};

} // namespace game
