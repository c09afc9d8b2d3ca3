/*
 * Ties each kind of consumable to its `GoodsId` through the template `GoodsClass`, which supplies
 * creation and cloning. Classes with an effect override `affactObject`; the sacrifice tokens keep
 * the empty one from `GoodsBase`. `GoodsSystem` picks among these classes by id.
 */
#pragma once

#include "core/items/GoodsBase.h"

// The sixteen classes of goods.

namespace game {

// `Derived` names itself here, so `create` makes the exact class. `GoodsBase::clone` depends on
// this override: without it a copy would be a plain `GoodsBase`, whose use does nothing.
template <class Derived, GoodsId kId>
class GoodsClass : public GoodsBase {
public:
    GoodsClass() { classId = id = toInt(kId); }
    static Derived* create() { return makeParked<Derived>(); }
    GoodsBase* createCloneInstance() const override { return create(); }
};

struct GoodsHPPotion : GoodsClass<GoodsHPPotion, GoodsId::HPPotion> {
    void affactObject(ZObject* user) override;
};

struct GoodsMPPotion : GoodsClass<GoodsMPPotion, GoodsId::MPPotion> {
    void affactObject(ZObject* user) override;
};

// Refills both bars in any fight mode and then applies its buffs.
struct GoodsHPMPPotion : GoodsClass<GoodsHPMPPotion, GoodsId::HPMPPotion> {
    void affactObject(ZObject* user) override;
};

struct GoodsHolyPotion : GoodsClass<GoodsHolyPotion, GoodsId::HolyPotion> {
    void affactObject(ZObject* user) override;
};

struct GoodsHolyPotionEX : GoodsClass<GoodsHolyPotionEX, GoodsId::HolyPotionEX> {
    void affactObject(ZObject* user) override;
};

struct GoodsGirlyStone : GoodsClass<GoodsGirlyStone, GoodsId::GirlyStone> {
    void affactObject(ZObject* user) override;
};

// Each use applies a single buff, drawn at random from the stack's list.
struct GoodsSpecialPotion : GoodsClass<GoodsSpecialPotion, GoodsId::SpecialPotion> {
    void affactObject(ZObject* user) override;
};

struct GoodsSkillReset : GoodsClass<GoodsSkillReset, GoodsId::SkillReset> {
    void affactObject(ZObject* user) override;
};

struct GoodsGiftStrengthen : GoodsClass<GoodsGiftStrengthen, GoodsId::GiftStrengthen> {
    void affactObject(ZObject* user) override;
};

struct GoodsCursePotion : GoodsClass<GoodsCursePotion, GoodsId::CursePotion> {
    void affactObject(ZObject* user) override;
};

struct GoodsEXPPotion : GoodsClass<GoodsEXPPotion, GoodsId::EXPPotion> {
    void affactObject(ZObject* user) override;
};

struct GoodsLevelUPPotion : GoodsClass<GoodsLevelUPPotion, GoodsId::LevelUPPotion> {
    void affactObject(ZObject* user) override;
};

// Tokens do nothing by themselves: the sacrifice screens spend them.
struct GoodSilverSacrifice : GoodsClass<GoodSilverSacrifice, GoodsId::SilverSacrifice> {};
// `opensSacrifice` tests the range from `SilverSacrifice` to `ImplySacrifice`, so the ids of the
// four tokens must stay adjacent, with no other goods between them.
struct GoodsGoldenSacrifice : GoodsClass<GoodsGoldenSacrifice, GoodsId::GoldenSacrifice> {};
struct GoodsHolySacrifice : GoodsClass<GoodsHolySacrifice, GoodsId::HolySacrifice> {};
struct GoodsImplySacrifice : GoodsClass<GoodsImplySacrifice, GoodsId::ImplySacrifice> {};

} // namespace game
