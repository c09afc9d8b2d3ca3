#pragma once

#include "core/tables/Record.h"
#include "core/text/GbkText.h"

#include <array>

namespace game {

class RowReader;

/// A dungeon: a row of "data/Duplicate.bin" and, in the world's copies, the player's progress in it.
class DuplicateInfos : public Record<DuplicateInfos> {
public:
    static constexpr int kDifficulties = 3;
    static constexpr int kHeroes = 2;
    static constexpr int kDropsPerDifficulty = 3;

    /// By hero id.
    using PerHero = std::array<int, kHeroes>;
    /// The limits that the results screen rates a clear with, in stored order.
    using Thresholds = std::array<int, 4>;
    enum class Tag { None, Boss, Epic };

    void read(RowReader& row);

    int getLevel(int difficulty) const { return difficulty * levelStep + baseLevel; }

    // The runs left today.
    int getCurExcuteCount() const { return m_runsLeft; }
    void setCurExcuteCount(int count) { m_runsLeft = count; }
    void addCurExcuteCount(int count) { m_runsLeft += count; }
    void initCurExcuteCount() { m_runsLeft = 0; }

    /// Its row.
    int id = 0;
    /// The level that entering it loads.
    int levelId = 0;
    int chapter = 0;
    int baseLevel = 0;
    int levelStep = 0;
    int dailyRuns = 0;
    bool hasDifficulties = false;
    bool allDifficultiesOpen = false;
    /// Scales the enemies' attributes; 0 leaves them alone.
    int enemyPercent = 0;
    std::vector<int> limitationBuffs;
    /// The limitation applies to a hero who wears one of these, or always when there are none.
    std::vector<int> limitationEquipment;

    // Its entry on the selection screens.
    GbkText name;
    GbkText description;
    /// An index into `DuplicateColorList`.
    int nameColor = 0;
    /// "icon/scene/%d.png".
    int scenePicture = 0;
    Tag tag = Tag::None;
    /// 0 is none.
    int bossPortrait = 0;
    /// From 1 to 100.
    int hardStars = 0;
    int recommendedFightingValue = 0;
    /// Equipment ids, three for each difficulty.
    std::array<int, kDifficulties * kDropsPerDifficulty> dropPreview{};
    /// Equipment ids by difficulty; below 1 is no advice.
    std::array<PerHero, kDifficulties> advisedEquipment{};

    // Clearing it.
    Thresholds secondsLimits{};
    Thresholds killLimits{};
    Thresholds damageLimits{};
    int experience = 0;
    int money = 0;
    int diamonds = 0;
    /// Two skill ids for each hero: `unlockSkills[hero][i]`.
    std::array<std::array<int, 2>, kHeroes> unlockSkills{};
    /// The script variable of the game system that it opens; 0 is none.
    int unlockSystem = 0;
    /// Two equipment ids for each hero, given at the first clear: `unlockEquipment[hero][i]`. 0 is none.
    std::array<std::array<int, 2>, kHeroes> unlockEquipment{};

    /// Columns that no rule reads.
    std::array<int, 4> spare{};

    // The player's progress.
    bool unlocked = false;
    bool finished = false;
    bool newTips = false;
    /// How many difficulties are cleared; saved as "Mode".
    int difficultyProgress = 0;
    /// The best rating, 1 to 4, by difficulty; 0 is not cleared. Saved as "ModeRank".
    std::array<int, kDifficulties> bestRatings{};

private:
    int m_runsLeft = 0;
};

} // namespace game
