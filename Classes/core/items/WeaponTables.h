/*
 * Holds the constant names, colours and list order with which equipment is shown. The tables have
 * no keys: a piece's type, rank, element, colour or attribute number is the index, so the order of
 * entries is part of their meaning. A new or moved entry must match the numbering that `Weapon`
 * and the item tables use.
 */
#pragma once

#include "core/Engine.h"
#include "core/items/ItemIds.h"

#include <span>
#include <string_view>

// How screens name and colour equipment. The texts are UTF-8.

namespace game {

// In the order of `EquipAttribute`, with the main attributes at the front.
inline constexpr std::array<std::string_view, kDeputyAttributeCount> strWeaponDeputyAttribe{
    "生命上限", "魔法上限", "物理攻击", "物理防御", "魔法攻击", "魔法防御", "命中",     "闪避",    "暴击率",
    "暴击伤害", "格挡率",   "格挡力",   "伤害减免", "暴击抵抗", "攻防属性", "绝对命中", "绝对闪避"};
// A view into the array above, not a second list, so the main attributes must remain its first
// entries.
inline constexpr auto strWeaponMainAttribe = std::span(strWeaponDeputyAttribe).first<kMainAttributeCount>();

// Indexed by `WeaponType`. The first four are all kinds of main weapon, which is why there are
// more types here than worn slots below.
inline constexpr EnumArray<WeaponType, std::string_view, 8> strWeaponType{
    {"主武器(剑)", "主武器(法杖)", "主武器(拳刃)", "主武器(大枪)", "守护结晶", "吊坠", "戒指", "神圣宝石"}};
// Indexed by `rank`; the last entry belongs to `WeaponProperties::kAncientRank`.
inline constexpr std::array<std::string_view, 3> strWeaponRank{"普通", "英雄", "远古英雄"};
// "None" comes first here but last in the table's flags, so loading shifts by one: flag 0 becomes
// element 1, and flag 5 becomes (5 + 1) % 6 = 0. The size of this array is the modulus there and
// the upper bound in `Weapon::calculateAllAttrib`.
inline constexpr std::array<std::string_view, 6> strWeaponElement{"无属性",       "炎属性", "冰属性",
                                                                  "上级元素属性", "光属性", "暗属性"};
/// The widget of each worn slot.
inline constexpr std::array<std::string_view, 5> strIMGWeaponType{"IMG_SWORD", "IMG_NECKLACE", "IMG_STONE", "IMG_RING",
                                                                  "IMG_CLOTH"};

/// Stands in for a colour to get the frame of an empty cell.
constexpr int kEmptyCellRank = 100;
// Also sizes the smelting price factors in Weapon.cpp. `kEmptyCellRank` lies far outside this
// range and must not index the colour tables.
constexpr int kWeaponColorCount = 8;
// Indexed by `Weapon::color`. The particle table below shares the index but not the distinctions:
// colours 0 to 2 are all white there, and 6 and 7 are the same.
inline constexpr std::array<Color, kWeaponColorCount> WeaponColorList{{{255, 255, 255},
                                                                       {71, 255, 0},
                                                                       {0, 255, 255},
                                                                       {255, 100, 0},
                                                                       {255, 0, 0},
                                                                       {218, 98, 255},
                                                                       {255, 0, 255},
                                                                       {0, 228, 255}}};

/// Red, green, blue and alpha, from 0 to 1.
inline constexpr std::array<std::array<float, 4>, kWeaponColorCount> WeaponParticleColorList{{
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {1, 0.46f, 0.165f, 1},
    {1, 0.165f, 0.185f, 1},
    {0.585f, 0.395f, 0.855f, 1},
    {0.855f, 0.23f, 0.54f, 1},
    {0.855f, 0.23f, 0.54f, 1},
}};

/// By secondary attribute: its entry of `kWeaponDARankColor`.
inline constexpr std::array<int, kDeputyAttributeCount> kWeaponDARankColorID{0, 0, 0, 0, 1, 1, 1, 1, 2,
                                                                             2, 2, 2, 3, 3, 3, 3, 3};
// Reached through the table above: attribute 8, the critical rate, has entry 2 and so gets {255,
// 100, 0}.
inline constexpr std::array<Color, 4> kWeaponDARankColor{
    {{255, 255, 255}, {0, 255, 255}, {255, 100, 0}, {218, 98, 255}}};
/// The order in which secondary attributes are listed.
inline constexpr std::array<int, kDeputyAttributeCount> kWeaponDARankGravity{0, 1,  2,  3,  4,  5,  6,  7, 8,
                                                                             9, 10, 11, 12, 13, 14, 15, 16};

} // namespace game
