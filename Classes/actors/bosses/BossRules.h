#pragma once

#include <span>
#include <string_view>

namespace game {

/// How one of a boss's own states comes to its end.
enum class StepForm {
    Start,  ///< With its animation; the action's next step follows.
    Loop,   ///< After the step's frames; the next step follows.
    End,    ///< With its animation; the boss stands by.
    Custom, ///< The class sees to it.
};

/// Where a class finds its settings in the level's property vector.
struct BossSlots {
    static constexpr int kUnread = -1;

    int level = kUnread;
    int role = kUnread;
    int phase = kUnread;
    int matrixGroup = kUnread;
    int moveSpeed = kUnread;
    int summonsDie = kUnread;
    int drops = kUnread; ///< The first of four: the chance and the group of each chest.
    int attackPercent = kUnread;
    int rank = kUnread;
    int effectsAfterDeath = kUnread;
    int maxHPPercent = kUnread;
    int rage = kUnread; ///< The first of three percentages: of health, of attributes and of waits.
};

/// All that tells one class's run of its AI script from another's.
struct BossRules {
    enum class HPEntries { Never, WithWait, WithoutWait };
    /// The entries whose chain flag counts.
    enum class Chains { None, Cyclic, All };
    struct Range {
        int first = 0;
        int last = 0;
    };

    std::string_view aiFile;
    Range skills;
    /// In these the boss keeps its current skill, and its hits carry that skill's buffs.
    Range skillStates;
    /// For the states from `ActorState::FirstOwn` on.
    std::span<const StepForm> forms;
    BossSlots slots;

    int initialWaitTicks = 100;
    bool stopsWithoutHP = false;
    HPEntries hpEntries = HPEntries::WithWait;
    bool enrages = true;
    bool speaks = true;
    Chains chains = Chains::None;
};

/// Of the classes 63 and 64.
constexpr BossSlots kStandingBossSlots{.level = 9,
                                       .role = 10,
                                       .phase = 11,
                                       .matrixGroup = 12,
                                       .summonsDie = 14,
                                       .drops = 15,
                                       .attackPercent = 19,
                                       .rank = 20,
                                       .effectsAfterDeath = 21,
                                       .maxHPPercent = 22,
                                       .rage = 23};

/// Of the classes 61, 62 and 66.
constexpr BossSlots chasingBossSlots(int moveSpeedSlot)
{
    return {.level = 5,
            .role = 6,
            .phase = 7,
            .matrixGroup = 8,
            .moveSpeed = moveSpeedSlot,
            .drops = 10,
            .attackPercent = 14,
            .rank = 15,
            .effectsAfterDeath = 16,
            .maxHPPercent = 17,
            .rage = 18};
}

} // namespace game
