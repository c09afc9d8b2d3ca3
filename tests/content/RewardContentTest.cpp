// What the shipped tables and items hand out reaches every branch of the reward rolls, the chains of chapter gifts and
// the animated icons. A branch that no row takes is listed with the reason, and must stay untaken.

#include "core/ZTools.h"
#include "core/data/GlobalData.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "core/script/GameScript.h"
#include "core/tables/RewardManager.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using testing::IsEmpty;

constexpr int kAnimatedIcons = 6;
constexpr int kPickOneOffers = 6;

class ShippedRewards : public GameTest {
protected:
    static RewardManager& tables() { return *RewardManager::sharedRewardManager(); }

    /// Rate groups that a sweep can draw from.
    static std::vector<const RateGroup*> sweptRateGroups()
    {
        std::vector<const RateGroup*> groups;
        for (const auto* sweeps : {&tables().towerSweeps, &tables().competeSweeps}) {
            for (const SweepReward* sweep : *sweeps) {
                for (const SweepReward::DropSlot& slot : sweep->dropSlots) {
                    if (slot.chancePercent <= 0 || slot.rolls <= 0)
                        continue;
                    for (const int group : rowAt(tables().dropGroups, slot.dropGroup)->rateGroups)
                        groups.push_back(rowAt(tables().rateGroups, group));
                }
            }
        }
        return groups;
    }

    /// Every command of the town's scripts, nested ones too, with the conditions of its script.
    struct TownCommand {
        const GameScript* script;
        const GameScriptResult* command;
    };
    std::vector<TownCommand> townCommands()
    {
        startIn(kTownLevel);
        std::vector<TownCommand> found;
        const auto walk = [&](const auto& self, const GameScript& script, const GameScriptResult& command) -> void {
            found.push_back({&script, &command});
            for (const GameScriptResult& child : command.children)
                self(self, script, child);
        };
        for (const RefPtr<ZObject>& object : world().objectTable) {
            if (!object)
                continue;
            for (const GameScript& script : object->scripts.all) {
                for (const GameScriptResult& command : script.commands)
                    walk(walk, script, command);
            }
        }
        return found;
    }
};

bool opensGift(const GameScriptResult& command, int row)
{
    return command.kind == CommandKind::Variable && command.p4 == toInt(ScriptVar::ChapterGift) &&
           command.p5 == toInt(ScriptOperation::Set) && command.p6 == row;
}

/// Whether the script runs only while the gift of that row waits to be taken.
bool waitsForKeptGift(const GameScript& script, int row)
{
    return std::ranges::any_of(script.conditions, [row](const ScriptCondition& condition) {
        return condition.kind == ConditionKind::Variable && condition.index == toInt(ScriptVar::ChapterGiftKept) &&
               ZTools::compare(keptGift(row), condition.op, condition.value) &&
               !ZTools::compare(0, condition.op, condition.value);
    });
}

TEST_F(ShippedRewards, EveryBranchOfTheRollsIsTakenByAShippedRow)
{
    const RewardManager& t = tables();
    std::vector<const DailyReward*> pickOneDays;
    bool dayWithoutEquipment = false;
    bool dayDrawsOffers = false;
    for (const DailyReward* day : t.dailyRewards) {
        const bool drawsOffers = std::ranges::any_of(day->sacrificeRows, [](int row) { return row != 0; });
        dayDrawsOffers |= drawsOffers;
        dayWithoutEquipment |= !drawsOffers;
        if (day->pickOne)
            pickOneDays.push_back(day);
    }
    // The sacrifice page draws from its first three rows by the hero's level, and the days from theirs unchanged.
    ASSERT_GE(t.sacrificeOffers.size(), 3u);
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_FALSE(t.sacrificeOffers[row]->candidates.empty()) << "the sacrifice page draws from row " << row;
    EXPECT_TRUE(dayDrawsOffers) << "no day draws offers from the whole list";
    EXPECT_TRUE(dayWithoutEquipment) << "no day without equipment";

    ASSERT_THAT(pickOneDays, testing::Not(IsEmpty())) << "no day keeps one of its offers";
    for (const DailyReward* day : pickOneDays) {
        int offers = 0;
        for (const int row : day->sacrificeRows)
            offers += row == 0 ? 0 : rowAt(t.sacrificeOffers, row)->offerCount;
        EXPECT_GE(offers, kPickOneOffers) << day->text.utf8() << " keeps one of too few offers";
    }

    const std::vector<const RateGroup*> swept = sweptRateGroups();
    const auto sweepsGive = [&](PrizeKind kind) {
        return std::ranges::any_of(swept, [kind](const RateGroup* group) {
            return std::ranges::any_of(group->prizes, [kind](const Prize& prize) { return prize.kind == kind; });
        });
    };
    EXPECT_TRUE(sweepsGive(PrizeKind::Equipment));
    EXPECT_TRUE(sweepsGive(PrizeKind::Goods));

    // Left untaken on purpose. A sweep pays what a run of its floor or dungeon pays, drops and potions alike, so no
    // slot of a sweep is switched off by a chance or a roll count of 0. A rate group of weight 0 could never be drawn,
    // which would only hide a mistake of the table. No rate group has a minimum level, since the level window of a
    // drop already suits the pieces to the sweep. (A prize of a third kind cannot be written: the compiler knows two.)
    for (const auto* sweeps : {&t.towerSweeps, &t.competeSweeps}) {
        for (const SweepReward* sweep : *sweeps) {
            for (const SweepReward::DropSlot& slot : sweep->dropSlots)
                EXPECT_TRUE(slot.chancePercent > 0 && slot.rolls > 0);
        }
    }
    for (const RateGroup* group : t.rateGroups)
        EXPECT_TRUE(group->weight > 0 && group->minLevel == 0);
}

TEST_F(ShippedRewards, GiftsThatTheTownOpensChainAndComeBackUntilTaken)
{
    const Table<ChapterReward>& gifts = tables().chapterRewards;
    const std::vector<TownCommand> commands = townCommands();
    const auto isGift = [&](std::size_t row) {
        return row < gifts.size() && gifts[row]->kind == ChapterReward::kGiftKind;
    };
    bool chained = false;
    for (std::size_t row = 0; row < gifts.size(); ++row) {
        if (!isGift(row))
            continue;
        SCOPED_TRACE(row);
        const int index = static_cast<int>(row);
        const bool reachedByChain = row > 0 && isGift(row - 1);
        chained |= reachedByChain;
        const auto opens = [&](const TownCommand& it) { return opensGift(*it.command, index); };
        EXPECT_TRUE(reachedByChain || std::ranges::any_of(commands, opens)) << "a gift that no script opens";
        EXPECT_TRUE(std::ranges::any_of(commands, [&](const TownCommand& it) {
            return opens(it) && waitsForKeptGift(*it.script, index);
        })) << "a gift closed without taking is never offered again";
    }
    EXPECT_TRUE(chained) << "no gift leads to the next";
}

TEST_F(ShippedRewards, EachAnimatedIconBelongsToAPieceThatIsHandedOutAndShownWithIt)
{
    const RewardManager& t = tables();
    std::set<int> handedOut;
    for (const AwardChapter* award : t.chapterAwards)
        handedOut.insert(award->equipmentId);
    for (const SacrificeEquipMents* offers : t.sacrificeOffers)
        handedOut.insert(offers->candidates.begin(), offers->candidates.end());
    for (const ChouJiangSetting* prize : t.lotteryPrizes) {
        if (prize->kind == ChouJiangSetting::Kind::Equipment)
            handedOut.insert(prize->itemId);
    }
    for (const RateGroup* group : t.rateGroups) {
        for (const Prize& prize : group->prizes) {
            if (prize.kind == PrizeKind::Equipment)
                handedOut.insert(prize.id);
        }
    }
    for (const DuplicateReward* box : t.chapterBoxes)
        handedOut.insert(box->equipmentIds.begin(), box->equipmentIds.end());
    // The dungeon lists and the showcase draw a piece's still icon.
    std::set<int> shownStill;
    for (const DuplicateInfos* dungeon : world().data->duplicates) {
        shownStill.insert(dungeon->dropPreview.begin(), dungeon->dropPreview.end());
        for (const auto& advice : dungeon->advisedEquipment)
            shownStill.insert(advice.begin(), advice.end());
        for (const auto& pieces : dungeon->unlockEquipment) {
            shownStill.insert(pieces.begin(), pieces.end());
            handedOut.insert(pieces.begin(), pieces.end());
        }
    }

    const WeaponSystem& pieces = WeaponSystem::sharedWeaponSystem();
    std::set<int> used;
    for (int id = 0; id < pieces.count(); ++id) {
        const Weapon& piece = *pieces.getAWeaponStencil(id);
        if (piece.animatedIcon == 0)
            continue;
        SCOPED_TRACE(piece.name.utf8());
        EXPECT_EQ(piece.iconId, Weapon::kAnimatedIconId);
        EXPECT_TRUE(handedOut.contains(id)) << "no table hands it out";
        EXPECT_FALSE(shownStill.contains(id)) << "a screen would look for its still icon";
        used.insert(piece.animatedIcon - 1);
    }
    // The twilight sword and blades have none: the showcase and the dungeon list present them with still icons.
    std::set<int> expected;
    for (int icon = 2; icon < kAnimatedIcons; ++icon)
        expected.insert(icon);
    EXPECT_EQ(used, expected);
}

} // namespace
} // namespace game
