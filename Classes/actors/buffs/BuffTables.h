#pragma once

#include "core/ids/BuffId.h"

#include <string_view>

namespace game {

enum class BuffTable;

/// Whether the id stands in that row of `kBuffArray`.
bool isInBuffTable(BuffTable table, BuffId id);

/// In UTF-8, by buff id.
inline constexpr EnumArray<BuffId, std::string_view, kBuffIdCount> strAllBuffName{
    {"无",         "力量增强", "魔法增强", "铁壁",     "抵抗",     "集中力",   "轻功",     "朱雀", "玄武",
     "青龙",       "白虎",     "神佑",     "祝福",     "减速",     "冰封",     "眩晕",     "睡眠", "毒",
     "灼热",       "黑暗",     "破甲",     "穿透",     "诅咒",     "圣裁",     "精神崩坏", "审判", "吸血",
     "绝对伤害",   "异常抵抗", "伤害吸收", "魔法免疫", "物理免疫", "伤害爆裂", "流血",     "僵化", "神圣护甲",
     "刺龙甲光环", "幻影",     "离散法阵", "冰棱",     "失真",     "神圣束缚", "魔性吞噬", "薄暮", "辰光",
     "永夜",       "永恒",     "天神创世", "傲骄",     "免疫",     "狼神吼",   "战意"}};

} // namespace game
