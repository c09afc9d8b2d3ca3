/*
 * Turns game events into rows of the hero's achievement table. Each check method handles one kind
 * of event and passes the rows it earns to accomplish, which hands them to the hero. Rows that
 * come in runs are found by adding an offset to the first row of the run, so the enum values and
 * the offset arithmetic must change together. Nothing here remembers what was already earned, so a
 * row can be reported repeatedly.
 */
#include "core/world/ZGame.h"

#include "actors/hero/ZHero.h"
#include "core/data/DuplicateInfos.h"
#include "core/items/Weapon.h"

#include <algorithm>

namespace game {
namespace {

/// Rows of the achievement table. A name that ends in "First" starts a run of rows.
enum Achievement {
    kSmeltedFirst = 0, ///< By colour.
    kChapterFirst = 6, ///< By difficulty, then chapter.
    kSacrificedFirst = 30,
    kFightingValueFirst = 34,
    kAllCompete = 37,
    kAllTrialTower = 38,
    kAllEpic = 39,
    kAllGodTower = 40,
    kAncientWeapon = 41,
    kFullySmelted = 42,
    kExploitFirst = 43,
    kArenaFight = 46,
    kArenaWin = 47,
    kExploitSpent = 48,
    kBranchMission = 49,
    kAllBranchMissions = 50,
};

constexpr std::array kFightingValueSteps{20000, 40000, 60000};
constexpr std::array kExploitSteps{20000, 50000, 100000};
constexpr int kChapterCount = 8;
constexpr int kArenaWon = 2;
constexpr int kNotableSmeltLevel = 8;
constexpr int kLowestNotableSacrifice = 2;
constexpr int kHighestRewardedColor = 5;

void accomplish(int achievement)
{
    // Without a hero the achievement is dropped, not kept for later.
    if (ZHero* hero = world().hero)
        hero->setAccomplishAchieve(achievement);
}

// Steps must ascend, since the loop stops at the first one the value misses. A fighting value of
// 45000 passes 20000 and 40000, so rows 34 and 35 are reported and 36 is not.
void accomplishSteps(int first, std::span<const int> steps, int value)
{
    for (int step = 0; step < std::ssize(steps) && value >= steps[step]; ++step)
        accomplish(first + step);
}

} // namespace

void ZGame::checkAchieveAllDuplicateWithMode(DungeonMode mode)
{
    // Towers count only in an online run; the other two modes have no such condition.
    if (mode == DungeonMode::Compete)
        accomplish(kAllCompete);
    else if (mode == DungeonMode::Epic)
        accomplish(kAllEpic);
    else if (isTower(mode) && onlineRun)
        accomplish(mode == DungeonMode::TrialTower ? kAllTrialTower : kAllGodTower);
}

void ZGame::checkAchieveCompleteMission()
{
    accomplish(kBranchMission);
    // accomplish checks the hero for itself, but this direct call needs its own check.
    if (hero && hero->checkAccomplishedAllBranch())
        accomplish(kAllBranchMissions);
}

void ZGame::checkAchievePKResult(int result)
{
    if (result == kArenaWon)
        accomplish(kArenaWin);
    accomplish(kArenaFight);
}

void ZGame::checkAchieveResumeExploit()
{
    accomplish(kExploitSpent);
}

void ZGame::checkAchieveExploit(int exploit)
{
    accomplishSteps(kExploitFirst, kExploitSteps, exploit);
}

void ZGame::checkAchieveFightingValue(int value)
{
    accomplishSteps(kFightingValueFirst, kFightingValueSteps, value);
}

void ZGame::checkAchieveHighRankWeapon(const Weapon& weapon)
{
    if (weapon.rank == Weapon::kAncientRank)
        accomplish(kAncientWeapon);
}

void ZGame::checkAchieveSacrificeWeapon(const Weapon& weapon)
{
    // Colours 2 to 5 fill rows 30 to 33; colour 4 gives 30 + 4 - 2 = 32.
    if (isWithin(weapon.color, kLowestNotableSacrifice, kHighestRewardedColor))
        accomplish(kSacrificedFirst + weapon.color - kLowestNotableSacrifice);
}

void ZGame::checkAchieveCompleteChapter(int difficulty, int chapter)
{
    if (!isWithin(difficulty, 0, kDifficultyCount - 1) || !isWithin(chapter, 1, kChapterCount))
        return;
    // A rating of 0 at this difficulty keeps the chapter open.
    const auto isOpenTask = [&](const DuplicateInfos* dungeon) {
        return dungeon->chapter == chapter && dungeon->bestRatings[difficulty] == 0;
    };
    // Difficulties count from 0 and chapters from 1, so difficulty 1, chapter 3 gives 6 + 1 * 8 +
    // 3 - 1 = 16.
    if (std::ranges::none_of(dungeonLists[DungeonMode::Story], isOpenTask))
        accomplish(kChapterFirst + difficulty * kChapterCount + chapter - 1);
}

void ZGame::checkAchieveSmeltWeapon(const Weapon& weapon)
{
    if (weapon.getSmeltLevel() >= kNotableSmeltLevel && isWithin(weapon.color, 0, kHighestRewardedColor))
        accomplish(kSmeltedFirst + weapon.color);
    // Colour plays no part here, and one weapon can earn this row as well as its colour row.
    if (weapon.getSmeltLevel() >= Weapon::kMaxSmeltLevel)
        accomplish(kFullySmelted);
}

} // namespace game
