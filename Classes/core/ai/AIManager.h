#pragma once

#include <string_view>
#include <vector>

namespace game {

/// One entry of a phase: what to do, and how long to stand by afterwards.
struct AIExcute {
    static constexpr int kDrawFromSet = -1;

    int actionIndex = 0;
    int randomSetIndex = 0; ///< Read only for `kDrawFromSet`.
    int waitTicks = 0;
    int speechId = 0;
    int chainNext = 0; ///< 1: a chasing boss takes its next entry wherever the hero is.
};

/// An entry that plays once, when the boss's health has fallen to `hpPercent`.
struct HPInfos : AIExcute {
    int hpPercent = 0;
};

/// A phase. Its entries for the health go before the next one of its cycle.
struct AIInfos {
    std::vector<HPInfos> hpInfos;
    std::vector<AIExcute> excutes;
};

/// One step of an action.
struct ActionInfos {
    int state = 0;
    int frames = 0; ///< The ticks of a looping state.

    bool operator==(const ActionInfos&) const = default;
};

struct ActionData {
    static constexpr int kSpeech = 1000;

    int skillId = 0; ///< One of the boss's skills, or `kSpeech`.
    std::vector<ActionInfos> steps;
};

struct RandomData {
    std::vector<int> actionIndices;
};

/// The script of one boss. Its indices are as the file has them, so whoever follows one must check it.
class AIManager {
public:
    /// A missing or short file is reported, and leaves the script empty.
    void load(std::string_view path);

    std::vector<AIInfos> phases;
    std::vector<ActionData> actions;
    std::vector<RandomData> randomSets;
};

} // namespace game
