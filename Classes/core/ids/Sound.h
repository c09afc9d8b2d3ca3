#pragma once

#include "core/ids/Enum.h"

namespace game {

/// The sound effects that the code names. Animations and emitters play the others by number.
enum class Sound {
    None = 0,
    Buff = 50,
    Debuff = 51,
    Warning = 52,
    Sold = 53,
    Bought = 54,
    LowEquip = 55,
    MidEquip = 56,
    HighEquip = 57,
    Equipped = 58,
    Unequipped = 59,
    MissionAccepted = 60,
    MissionDone = 61,
    Prompt = 62,
    GoodsUsed = 63,
    Smelting = 64,
    Success = 65,
    SmeltFailed = 66,
    ArenaWon = 67,
    ArenaLost = 68,
    PickUp = 69,
    MonsterAppears = 70,
    EquipMerchant = 71,
    GoodsMerchant = 72,
    Refusal = 73,
    LevelCleared = 74,
    Graded = 75,
    Hit0 = 76,
    Click = 77, ///< Also the second hit sound.
    Hit2 = 78,
    FuryStarts = 88,
    FuryReady = 89,
    Revive = 133,
    GoldSpent = 134,
    GoldGained = 135,
};

constexpr int kFirstSoundId = 50;
constexpr int kSoundCount = 86;

constexpr int kLevelMusic = 6;
constexpr int kMenuMusic = 8;

} // namespace game
