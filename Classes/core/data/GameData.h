#pragma once

#include "core/text/GbkText.h"

#include <cstdint>
#include <utility>
#include <vector>

// The rows of "gameData.bin", as stored. The registries that build templates from them give the columns their meaning.

namespace game {

class DataInputStream;

using IntPair = std::pair<int, int>;

/// What goods, equipment and skills have in common.
struct ItemRow {
    GbkText name;
    GbkText description;
    GbkText note;
    /// 7 columns for goods, 8 for equipment, 14 for a skill.
    std::vector<int> groupA;
    std::vector<int> groupB;

    /// A column, or 0 when the row is shorter.
    int a(std::size_t column) const { return column < groupA.size() ? groupA[column] : 0; }
    int b(std::size_t column) const { return column < groupB.size() ? groupB[column] : 0; }
};

struct GoodsRow : ItemRow {
    /// Entry j is 1 when it carries buff j + 1.
    std::vector<std::uint8_t> buffFlags;
};

struct EquipmentRow : ItemRow {
    std::vector<std::uint8_t> elementFlags;
};

struct SkillRow : ItemRow {
    std::vector<std::uint8_t> elementFlags;
    /// Entry j is 1 when it carries buff j + 1.
    std::vector<std::uint8_t> buffFlags;
};

struct MerchantRow {
    GbkText name;
    /// Begins with the merchant's kind, as a decimal number.
    GbkText description;
    float value = 0;
    std::vector<int> spareIds;
    std::vector<int> goodsIds;
    std::vector<int> equipmentIds;
};

/// Loaded, but nothing reads it.
struct ProfessionRow {
    GbkText name;
    std::vector<int> values;
    std::vector<IntPair> pairs;
};

/// How a kind of actor grows with its level, and what a hero of that kind starts with.
struct GameRole {
    /// A stretch of a curve: a x^3 + b x^2 + c x + d, with x the levels since the previous stretch ended.
    struct KeyPoint {
        float endLevel = 0;
        float a = 0;
        float b = 0;
        float c = 0;
        float d = 0;
    };

    GbkText name;
    /// The first of each pair is a skill id.
    std::vector<IntPair> skills;
    std::vector<int> startingEquipment;
    /// By property.
    std::vector<std::vector<KeyPoint>> curves;
};

// The persistence kinds of script variables. A variable of any other kind is never reset.
constexpr int kResetEachLevel = 0;
constexpr int kResetAtNewGame = 1; ///< Only these come back from a save.

/// All of "gameData.bin" that comes before the missions.
struct GameData {
    /// The persistence kind of each script variable.
    std::vector<std::uint8_t> scriptVarKinds;
    /// The texts of each choice dialog.
    std::vector<std::vector<GbkText>> choiceDialogs;
    std::vector<GoodsRow> goods;
    std::vector<EquipmentRow> equipment;
    std::vector<SkillRow> skills;
    std::vector<MerchantRow> merchants;
    std::vector<ProfessionRow> professions;
    std::vector<GameRole> roles;

    /// Leaves the stream at the missions.
    void read(DataInputStream& stream);
};

} // namespace game
