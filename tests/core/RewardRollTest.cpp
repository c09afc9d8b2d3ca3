/*
 * Checks how drops, sacrifices, result boxes and daily offers are drawn from tables that each test
 * fills itself. Rows go into the shared tables through the add helpers, and a piece's level is
 * simply its id, so the ids that come out show which level window was searched. Chance is handled
 * in two ways: a hundred rolls collect all possible results, or a seed is searched for that makes
 * a wanted draw come next.
 */
#include "core/tables/RewardRolls.h"
#include "tests/core/DataFixture.h"

#include <set>

namespace game {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::UnorderedElementsAre;

constexpr PrizeKind kEquipment = PrizeKind::Equipment;
constexpr PrizeKind kGoods = PrizeKind::Goods;

/// Here a piece's id is its level.
std::optional<int> idAsLevel(int id)
{
    return id;
}

class RewardRolls : public DataFixture {
protected:
    /// Adds a rate group to drop group 0.
    void addRateGroup(int weight, std::vector<Prize> prizes, int minLevel = 0)
    {
        if (tables().dropGroups.empty())
            tables().dropGroups.emplace_back(DropGroup::create());
        // The index is read before the group is added, so it is the one the new group is about to
        // get.
        tables().dropGroups[0]->rateGroups.push_back(static_cast<int>(tables().rateGroups.size()));
        RateGroup& group = *tables().rateGroups.emplace_back(RateGroup::create());
        group.weight = weight;
        group.prizes = std::move(prizes);
        group.minLevel = minLevel;
    }

    void addOffers(std::vector<int> candidates, int count)
    {
        SacrificeEquipMents& row = *tables().sacrificeOffers.emplace_back(SacrificeEquipMents::create());
        row.candidates = std::move(candidates);
        row.offerCount = count;
    }

    static std::set<int> droppedIds(int level)
    {
        std::set<int> ids;
        // A hundred rolls make it very unlikely that a possible id is missed. A roll without a
        // result makes value throw, which fails the test.
        for (int i = 0; i < 100; ++i)
            ids.insert(rollDrop(0, level, idAsLevel).value().id);
        return ids;
    }

    /// Seeds the chance so that, after `skipped` other draws, a percent draw gives `percent`.
    static void seedFor(int percent, int skipped = 0)
    {
        // Tries seeds until the draw fits, then seeds again, because the search has used up the
        // numbers. It ends only for a percent that the draw can give. The skipped count must match
        // the draws that the tested code makes before the one of interest.
        for (int seed = 0;; ++seed) {
            platform::chance::seed(seed);
            for (int i = 0; i < skipped; ++i)
                platform::chance::next();
            if (ZTools::getRandomValue(0, 100) == percent)
                return platform::chance::seed(seed);
        }
    }
};

TEST_F(RewardRolls, ASacrificeLooksUpwardFirstAndIgnoresTheMinimumLevel)
{
    addRateGroup(10000, {{kEquipment, 19}, {kEquipment, 30}, {kEquipment, 31}, {kEquipment, 184}, {kEquipment, 185}},
                 199);
    for (int i = 0; i < 20; ++i) {
        // From level 20 the search covers 20 to 30 first, so 30 is found and the nearer 19 is not,
        // and 31 lies outside. From 195 nothing lies above, and ten levels down reaches 185 but
        // not 184. The group's minimum of 199 would bar both calls if it counted.
        EXPECT_EQ(rollSacrifice(0, 20, idAsLevel).value().id, 30);
        EXPECT_EQ(rollSacrifice(0, 195, idAsLevel).value().id, 185);
    }
}

TEST_F(RewardRolls, ADrawPicksTheRateGroupThatItsWeightReaches)
{
    addRateGroup(0, {{kGoods, 1}});
    addRateGroup(100, {{kGoods, 2}});
    addRateGroup(100, {{kGoods, 3}}, 30);
    addRateGroup(100, {{kGoods, 4}});
    addRateGroup(100, {});
    const struct {
        int draw, level;
        // The weights 0, 100, 100, 100 and 100 add up to limits of 0, 100, 200, 300 and 400. Draws
        // 1 and 100 reach goods 2, and 101 reaches goods 3 from level 30 on. At level 29 that
        // group is barred; 0 hits no group, 301 falls to the empty one and 401 lies past the
        // total, so all of these draw again until 300 gives goods 4.
        std::set<int> ids;
    } cases[] = {{1, 1, {2, 4}}, {100, 1, {2, 4}}, {101, 30, {3, 4}}, {101, 29, {4}},
                 {0, 30, {4}},   {301, 30, {4}},   {401, 30, {4}}};
    for (const auto& [draw, level, ids] : cases) {
        // Half of the table leads to the fourth group, so a draw that is repeated ends there.
        std::vector table(5000, draw);
        table.resize(10000, 300);
        ZTools::setRandomTable(table);
        EXPECT_EQ(droppedIds(level), ids) << draw << " at level " << level;
    }
}

TEST_F(RewardRolls, TheLevelWindowWidensUntilItHoldsAPrize)
{
    addRateGroup(10000, {});
    const struct {
        int level;
        std::vector<int> pieces;
        std::set<int> ids;
    } cases[] = {{30, {9, 10, 30, 31}, {10, 30}}, {30, {45, 52}, {45}}, {195, {154, 155, 200, 201}, {155, 200}}};
    for (const auto& [level, pieces, ids] : cases) {
        tables().rateGroups[0]->prizes.clear();
        for (const int id : pieces)
            tables().rateGroups[0]->prizes.push_back({kEquipment, id});
        EXPECT_EQ(droppedIds(level), ids);
    }
    // Goods have no level and count in any window. The first window therefore already holds a
    // prize, and the search does not widen to the piece at 45.
    tables().rateGroups[0]->prizes = {{kEquipment, 45}, {kGoods, 150}};
    EXPECT_THAT(droppedIds(30), ElementsAre(150));
}

TEST_F(RewardRolls, AResultsBoxLooksUpwardFirstAndKeepsToTheMinimumLevel)
{
    addRateGroup(10000, {});
    const auto boxIds = [](int level) {
        std::set<int> ids;
        for (int i = 0; i < 100; ++i)
            ids.insert(rollResultsBox(0, level, idAsLevel).value().id);
        return ids;
    };
    // From [L, L + 10] the window widens by ten on each side, and never past level 200.
    const struct {
        int level;
        std::vector<int> pieces;
        // At level 30 the second row finds nothing in 30 to 40 or 20 to 50, then both 15 and 55 in
        // 10 to 60. At 195 one step down reaches 185, while 201 stays past the top.
        std::set<int> ids;
    } cases[] = {{30, {29, 30, 40, 41}, {30, 40}}, {30, {15, 55, 61}, {15, 55}}, {195, {185, 194, 201}, {185, 194}}};
    for (const auto& [level, pieces, ids] : cases) {
        tables().rateGroups[0]->prizes.clear();
        for (const int id : pieces)
            tables().rateGroups[0]->prizes.push_back({kEquipment, id});
        EXPECT_EQ(boxIds(level), ids) << "level " << level;
    }

    tables().rateGroups[0]->prizes = {{kGoods, 7}};
    tables().rateGroups[0]->minLevel = 31;
    // Unlike a sacrifice, a box respects the minimum: one level short gives no prize at all, even
    // for goods.
    EXPECT_EQ(rollResultsBox(0, 30, idAsLevel), std::nullopt);
    EXPECT_THAT(boxIds(31), ElementsAre(7));
}

TEST_F(RewardRolls, AResultsBoxDrawsANewNumberForEachRateGroup)
{
    addRateGroup(5000, {{kGoods, 1}});
    addRateGroup(5000, {{kGoods, 2}});
    ZTools::setRandomTable({});
    // A first draw in the second group's share, then two in the first one's. One draw for all groups takes the
    // second; a draw for each group misses both in the first pass and takes the first in the next.
    int seed = 0;
    for (;; ++seed) {
        platform::chance::seed(seed);
        const std::array draws{ZTools::getRandomValue(0, 10000), ZTools::getRandomValue(0, 10000),
                               ZTools::getRandomValue(0, 10000)};
        // With draws of 7000, 3000 and 2000, a single draw falls in the second group's 5001 to
        // 10000. Drawn per group, 7000 misses the first, 3000 misses the second, and 2000 takes
        // the first on the next pass. A third draw of 0 is ruled out because it reaches no group.
        if (draws[0] > 5000 && draws[1] <= 5000 && draws[2] > 0 && draws[2] <= 5000)
            break;
    }
    platform::chance::seed(seed);
    EXPECT_EQ(rollResultsBox(0, 1, idAsLevel).value().id, 1);
    // The same seed again, so the two functions differ only in how they use the same numbers.
    platform::chance::seed(seed);
    EXPECT_EQ(rollDrop(0, 1, idAsLevel).value().id, 2);
}

TEST_F(RewardRolls, RowsThatCanGiveNothingEndWithAnError)
{
    // One piece lies above the highest level and the other prize is of neither known kind, so the
    // row can never pay out. The calls have to end with an empty result and an error instead of
    // searching on.
    addRateGroup(10000, {{kEquipment, 201}, {PrizeKind{2}, 5}}, 10);
    EXPECT_EQ(rollDrop(7, 10, idAsLevel), std::nullopt);
    EXPECT_EQ(rollDrop(0, 9, idAsLevel), std::nullopt);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("group 7"), HasSubstr("level 9")));
    EXPECT_EQ(rollDrop(0, 10, idAsLevel), std::nullopt);
    EXPECT_THAT(errors, testing::Contains("drop type error!"));
    // Levels 0 and 201 both lie outside the range, so even the widest window stays empty.
    EXPECT_THAT(poolNearLevel(std::array{0, 201}, 3, 50, idAsLevel), IsEmpty());
}

TEST_F(RewardRolls, ASweepSlotDropsWhenItsChanceReachesTheDraw)
{
    const auto dropped = [](int draw, SweepReward::DropSlot first, SweepReward::DropSlot second = {}) {
        SweepReward* sweep = SweepReward::create();
        sweep->dropSlots = {first, second};
        std::vector<int> groups;
        seedFor(draw);
        rollDropSlots(*sweep, [&](int group) { groups.push_back(group); });
        return groups;
    };
    EXPECT_THAT(dropped(40, {5, 40, 1}), ElementsAre(5));
    EXPECT_THAT(dropped(41, {5, 40, 1}), IsEmpty());
    // A chance of 0 does not drop even on a draw of 0, where the plain comparison would let it
    // through.
    EXPECT_THAT(dropped(0, {5, 0, 1}), IsEmpty());
    // The third number of a slot is how often its group is given, hence 5 twice. The second slot
    // has a chance of 100, which any draw reaches.
    EXPECT_THAT(dropped(0, {5, 99, 2}, {6, 100, 1}), ElementsAre(5, 5, 6));
}

TEST_F(RewardRolls, AWiderSearchOffersTheNearPiecesAgain)
{
    const std::array candidates{40, 60, 61, 29, 90};
    EXPECT_THAT(poolNearLevel(candidates, 2, 50, idAsLevel), ElementsAre(40, 60));
    // From 40 to 60 there are two pieces, one short of three. The next window, 30 to 70, adds
    // everything it holds to the pool, including 40 and 60 once more, which makes the near ones
    // twice as likely. 29 stays just outside.
    EXPECT_THAT(poolNearLevel(candidates, 3, 50, idAsLevel), ElementsAre(40, 60, 40, 60, 61));
    // Asking for more than there are gives each entry once; the repeated 2 is two entries.
    EXPECT_THAT(drawOffers({1, 2, 2}, 5), UnorderedElementsAre(1, 2, 2));
    EXPECT_EQ(drawOffers({1, 2, 3}, 2).size(), 2u);
}

TEST_F(RewardRolls, APickOneDayKeepsOneOfferByWeight)
{
    addOffers({99}, 1);
    addOffers({1, 2, 3, 4}, 4);
    addOffers({5, 6}, 2);
    DailyReward* day = DailyReward::create();
    // Row 0 stands for no row: its piece 99 never appears among the offers.
    day->sacrificeRows = {1, 0, 2};
    for (const auto& [draw, index] : {std::pair{24, 0}, {25, 1}, {86, 3}, {87, 4}, {99, 5}}) {
        const auto roll = [&, draw = draw](bool pickOne) {
            // Rows 1 and 2 offer 4 + 2 pieces and use six draws, so the seventh is the one that
            // picks. Seeding anew each time gives both rolls the same list in the same order,
            // which allows the kept offer to be checked by its index.
            seedFor(draw, 6);
            day->pickOne = pickOne;
            day->updateRandom();
            return day->offeredEquipment;
        };
        const std::vector<int> all = roll(false);
        ASSERT_THAT(all, UnorderedElementsAre(1, 2, 3, 4, 5, 6));
        EXPECT_THAT(roll(true), ElementsAre(all[index])) << draw;
    }
    day->sacrificeRows = {2};
    // Two offers use two draws. A draw of 99 picked the sixth offer above; with a list of two it
    // must still leave exactly one.
    seedFor(99, 2);
    day->updateRandom();
    EXPECT_EQ(day->offeredEquipment.size(), 1u);
}

TEST_F(RewardRolls, BoxesAndDaysListTheirPrizesAndCopiesStartUnrolled)
{
    DuplicateReward* box = DuplicateReward::create();
    box->equipmentIds = {-1, 0, -1};
    box->goodsIds = {4, -1, 7};
    box->goodsCounts = {2, 5, 9};
    // An id of -1 marks an empty place and is skipped together with its count, so 7 keeps its own
    // 9. An id of 0 is a real piece.
    EXPECT_THAT(box->prizes(), ElementsAre(Prize{kEquipment, 0}, Prize{kGoods, 4, 2}, Prize{kGoods, 7, 9}));

    DailyReward* day = DailyReward::create();
    day->goodsIds = {3};
    day->goodsCounts = {8, 9};
    day->offeredEquipment = {40};
    EXPECT_THAT(day->prizes(), ElementsAre(Prize{kGoods, 3, 8}, Prize{kEquipment, 40}));
    // The copy leaves out the offered piece, which belongs to one roll, and keeps what comes from
    // the table.
    EXPECT_THAT(day->clone()->prizes(), ElementsAre(Prize{kGoods, 3, 8}));
}

TEST_F(RewardRolls, OnlyLockedAwardsFallDue)
{
    using enum ClaimState;
    for (const ClaimState state : {Taken, Locked, Ready, Locked})
        tables().chapterAwards.emplace_back(AwardChapter::create())->state = state;
    EXPECT_TRUE(makeAwardsDue(3));
    const auto& awards = tables().chapterAwards;
    EXPECT_THAT((std::array{awards[0]->state, awards[1]->state, awards[3]->state}), ElementsAre(Taken, Ready, Locked));
    // The first three awards hold no locked one any more, so a repeat changes nothing and reports
    // that. A number beyond the end of the list is allowed and reaches the last award.
    EXPECT_FALSE(makeAwardsDue(3));
    EXPECT_TRUE(makeAwardsDue(99));
}

} // namespace
} // namespace game
