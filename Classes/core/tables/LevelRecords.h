#pragma once

#include "core/tables/Record.h"
#include "core/text/GbkText.h"

#include <array>

// The rows of the tables that levels and their actors read.

namespace game {

/// A ring that turns on the ground under an actor.
struct MatrixData : Record<MatrixData> {
    /// "pic/Matrix/%d.png".
    int picture = 0;
    float scale = 0;
    /// 0 adds the speed to the angle, 1 subtracts it.
    int direction = 0;
    int degreesPerTick = 0;
};

struct MatrixGroup : Record<MatrixGroup> {
    /// Rows of `RewardManager::matrices`.
    std::vector<int> matrices;
};

struct MapName : Record<MapName> {
    GbkText name;
    /// 0 or less is no music.
    int musicId = 0;
};

/// How fast each layer of a level's map follows the camera, in tenths.
struct MapExtra : Record<MapExtra> {
    static constexpr int kLayers = 5;

    std::array<int, kLayers> parallaxX{};
    std::array<int, kLayers> parallaxY{};
};

/// A speech that pops up while a level runs.
struct ConveniceData : Record<ConveniceData> {
    int itemNumber = 0;
    GbkText speaker;
    GbkText speech;
    int portrait = 0;
    int displayMilliseconds = 0;
};

/// The dungeons of one mode, in play order.
struct DuplicateType : Record<DuplicateType> {
    std::vector<int> dungeonIds;
};

/// Monsters of the endless mode that come one after another. The controller counts down on a copy.
struct MonsterGroup : Record<MonsterGroup> {
    struct Spawn {
        int summonId = 0;
        int count = 0;
    };
    struct RankChance {
        int percent = 0;
        bool enabled = false;
    };

    std::array<Spawn, 3> spawns{};
    RankChance rank5;
    RankChance rank4;
    RankChance rank3;
    RankChance rank2;
    int spawnIntervalTicks = 0;
    int restTicks = 0;

    int spawnCountdown = 0;
    int restCountdown = 0;
};

/// A wave of the endless mode.
struct MonsterBo : Record<MonsterBo> {
    /// Rows of `RewardManager::monsterGroups`.
    std::vector<int> groups;
    int restTicks = 0;
    int timeLimitTicks = 0;
};

} // namespace game
