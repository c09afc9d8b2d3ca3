/*
 * Draws random prizes in two stages: a drop group yields one of its rate groups by weight, and
 * that group yields one prize, each fitting prize being equally likely. The three public rolls
 * share `rollPrize` and differ only in the `PrizeSearch` they pass, which sets the level window,
 * the level limit for rate groups and the way of drawing. Sacrifice offers go another way:
 * `poolNearLevel` gathers candidates and `drawOffers` takes some out. Levels come in through a
 * function, so the rolls need no equipment table of their own, but the drop and rate groups are
 * read from the shared registry.
 */
#include "core/tables/RewardRolls.h"

#include "core/ZTools.h"
#include "core/tables/RewardManager.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr int kMaxLevel = 200;
// This width and the two below are also the steps by which `prizesNearLevel` widens its window.
// None may be 0, or a search that finds nothing would never end.
constexpr int kDropWindowLevels = 20;
constexpr int kSacrificeWindowLevels = 10;
constexpr int kBoxWindowLevels = 10;
constexpr int kOfferWindowLevels = 10;
/// So many that even a weight of 1 is as good as certain to be drawn.
constexpr int kMaxRateGroupDraws = 20 * ZTools::kPerTenThousand;

/// Equipment levels from `low` to `high`, as far as they are playable.
struct LevelWindow {
    int low;
    int high;

    // The limits may run below 1 or above the top level while a window widens, so they are clamped
    // here. An id without a template has no level and never fits.
    bool holds(std::optional<int> level) const
    {
        return level && *level >= std::max(low, 1) && *level <= std::min(high, kMaxLevel);
    }
    bool isWidest() const { return low <= 1 && high >= kMaxLevel; }
    void widen(int levels)
    {
        low -= levels;
        high += levels;
    }
};

// Each group owns the numbers above the running sum, up to and including the sum plus its weight.
// With weights 3000 and 7000, a draw of 3000 takes the first group and 3001 the second. A draw of
// 0 takes none.
const RateGroup* rateGroupAt(const DropGroup& drops, int draw, int level)
{
    int sum = 0;
    for (const int row : drops.rateGroups) {
        const RateGroup* group = rowAt(RewardManager::sharedRewardManager()->rateGroups, row);
        if (!group)
            continue;
        if (sum < draw && draw <= sum + group->weight && level >= group->minLevel)
            return group;
        // A group that asks for a higher level still uses up its range, so the other groups keep
        // theirs. A draw that lands there finds nothing, and the caller draws again.
        sum += group->weight;
    }
    return nullptr;
}

// Repeating the draw shares out the chances of unusable groups among the usable ones in proportion
// to their weights. The limit on attempts ends the search when no group can be taken at all.
const RateGroup* drawRateGroup(const DropGroup& drops, int level)
{
    for (int attempt = 0; attempt < kMaxRateGroupDraws; ++attempt) {
        const RateGroup* group = rateGroupAt(drops, ZTools::getRandomValue(0, ZTools::kPerTenThousand), level);
        if (group && !group->prizes.empty())
            return group;
    }
    return nullptr;
}

/// Unlike `drawRateGroup`, it draws a new number for every rate group.
const RateGroup* drawBoxRateGroup(const DropGroup& drops, int level)
{
    for (int pass = 0; pass < kMaxRateGroupDraws; ++pass) {
        int sum = 0;
        for (const int row : drops.rateGroups) {
            const RateGroup* group = rowAt(RewardManager::sharedRewardManager()->rateGroups, row);
            if (!group)
                continue;
            // A fresh number makes the order of the groups count. With two weights of 5000, the
            // first is taken in about half of the passes and the second in about a quarter, so
            // over repeated passes the first comes up about twice as often.
            const int draw = ZTools::getRandomValue(0, ZTools::kPerTenThousand);
            if (sum < draw && draw <= sum + group->weight && level >= group->minLevel)
                return group;
            sum += group->weight;
        }
    }
    return nullptr;
}

/// How a roll goes about finding its prize.
struct PrizeSearch {
    std::string_view name;
    int rateGroupLevel; ///< Rate groups that ask for more are not taken.
    LevelWindow window; ///< It widens by its first width until it holds a prize.
    const RateGroup* (*drawGroup)(const DropGroup&, int level) = drawRateGroup;
};

std::vector<Prize> prizesNearLevel(const RateGroup& group, const PrizeSearch& search, const EquipmentLevels& levelOf)
{
    std::vector<Prize> found;
    // A drop at level 50 looks at levels 30 to 50, then 10 to 70, and so on. The step is taken
    // from the untouched `search.window`, so it stays the same while the copy grows.
    for (LevelWindow window = search.window;; window.widen(search.window.high - search.window.low)) {
        for (const Prize& prize : group.prizes) {
            if (prize.kind != PrizeKind::Equipment && prize.kind != PrizeKind::Goods)
                logError("{} type error!", search.name);
            else if (prize.kind == PrizeKind::Goods || window.holds(levelOf(prize.id)))
                found.push_back(prize);
        }
        if (!found.empty() || window.isWidest())
            return found;
    }
}

// A missing drop group, no drawable rate group and no fitting prize all end in the same logged
// error and an empty result.
std::optional<Prize> rollPrize(int dropGroup, int level, const PrizeSearch& search, const EquipmentLevels& levelOf)
{
    const DropGroup* drops = rowAt(RewardManager::sharedRewardManager()->dropGroups, dropGroup);
    const RateGroup* group = drops ? search.drawGroup(*drops, search.rateGroupLevel) : nullptr;
    const std::vector<Prize> prizes = group ? prizesNearLevel(*group, search, levelOf) : std::vector<Prize>{};
    if (prizes.empty()) {
        logError("drop group {} has no prize for level {}", dropGroup, level);
        return std::nullopt;
    }
    return prizes[ZTools::getRandomValue(0, static_cast<int>(prizes.size()))];
}

} // namespace

std::optional<Prize> rollDrop(int dropGroup, int level, const EquipmentLevels& levelOf)
{
    return rollPrize(dropGroup, level, {"drop", level, {level - kDropWindowLevels, level}}, levelOf);
}

std::optional<Prize> rollSacrifice(int dropGroup, int level, const EquipmentLevels& levelOf)
{
    // The highest possible int passes the minimum level of every rate group.
    const PrizeSearch search{"sacrifice", std::numeric_limits<int>::max(), {level, level + kSacrificeWindowLevels}};
    return rollPrize(dropGroup, level, search, levelOf);
}

std::optional<Prize> rollResultsBox(int dropGroup, int level, const EquipmentLevels& levelOf)
{
    const PrizeSearch search{"levelBox", level, {level, level + kBoxWindowLevels}, drawBoxRateGroup};
    return rollPrize(dropGroup, level, search, levelOf);
}

void rollDropSlots(const SweepReward& sweep, const std::function<void(int dropGroup)>& drop)
{
    for (const SweepReward::DropSlot& slot : sweep.dropSlots) {
        for (int roll = 0; roll < slot.rolls; ++roll) {
            const int draw = ZTools::getRandomValue(0, ZTools::kPercent);
            // A chance of 0 needs its own test, because a draw of 0 would otherwise count as a
            // success.
            if (slot.chancePercent > 0 && slot.chancePercent >= draw)
                drop(slot.dropGroup);
        }
    }
}

// For a hero of level 50 the first window is 40 to 60, the next 30 to 70. With candidates of
// levels 45 and 65 and a size of 3, the first pass adds 45 and the second adds 45 and 65. Once a
// pass has found something, wider ones find it again, so the pool always fills up.
std::vector<int> poolNearLevel(std::span<const int> candidates, int size, int heroLevel, const EquipmentLevels& levelOf)
{
    std::vector<int> pool;
    LevelWindow window{heroLevel, heroLevel};
    while (std::ssize(pool) < size) {
        window.widen(kOfferWindowLevels);
        std::ranges::copy_if(candidates, std::back_inserter(pool), [&](int id) { return window.holds(levelOf(id)); });
        if (pool.empty() && window.isWidest())
            break;
    }
    return pool;
}

// Each entry leaves the pool when drawn, yet an id that stands in the pool twice can be offered
// twice. A pool smaller than `count` gives fewer offers.
std::vector<int> drawOffers(std::vector<int> pool, int count)
{
    std::vector<int> offers;
    while (std::ssize(offers) < count && !pool.empty()) {
        const auto drawn = pool.begin() + ZTools::getRandomValue(0, static_cast<int>(pool.size()));
        offers.push_back(*drawn);
        pool.erase(drawn);
    }
    return offers;
}

bool makeAwardsDue(int count)
{
    const Table<AwardChapter>& awards = RewardManager::sharedRewardManager()->chapterAwards;
    bool changed = false;
    for (int row = 0; row < count && row < std::ssize(awards); ++row) {
        // Awards in other states are left alone, so a repeated call with the same count changes
        // nothing and returns false.
        if (awards[row]->state == ClaimState::Locked) {
            awards[row]->state = ClaimState::Ready;
            changed = true;
        }
    }
    return changed;
}

} // namespace game
