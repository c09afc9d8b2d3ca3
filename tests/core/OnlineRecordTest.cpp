/*
 * Checks the records exchanged for online play: score counters, the feedback queue, the hero's
 * snapshot and the server's replies. A snapshot is text: updateMYInfos writes it into Info, the
 * text is copied to the opponent, and parseData rebuilds pieces, attributes and skills from it.
 * Replies with unknown ids or partial fields must leave the usable rest intact.
 */
#include "core/items/GoodsBase.h"
#include "core/items/Skill.h"
#include "online/OnlineState.h"
#include "tests/support/SaveTest.h"

namespace game {
namespace {

using OnlineRecordTest = SaveTest;

TEST(NetRecordTest, TheScoreStopsAtZeroAndTheExploitDoesNot)
{
    const RefPtr<NetObject> player = makeRef<NetObject>();
    player->addScore(-150);
    // The score starts at 100, so taking 150 stops it at 0, yet the recorded change stays the full
    // 150. The exploit has no such floor, and its change is kept without the sign.
    EXPECT_EQ(std::tuple(player->getScore(), player->getPreScore(), player->getChangeScore()), std::tuple(0, 100, 150));
    player->addExploit(-5);
    EXPECT_EQ(std::tuple(player->getExploit(), player->getChangeExploit()), std::tuple(-5, 5));
}

TEST(NetRecordTest, TheFeedbackQueueKeepsTheNewestSix)
{
    const RefPtr<NetComplain> queue = makeRef<NetComplain>();
    for (char c = '1'; c <= '7'; ++c)
        queue->addNewComplain({c}, {'q', c});
    // Seven entries went in, so the first was pushed out; the rest stay in order of arrival.
    EXPECT_EQ(queue->getComplain(), "PS:2PS:3PS:4PS:5PS:6PS:7");
    EXPECT_THAT(queue->getQQ(), testing::StartsWith("PS:q2PS:q3"));
}

TEST_F(OnlineRecordTest, ASnapshotCarriesTheHeroToAnotherPlayer)
{
    startIn(kTestFieldLevel);
    const RefPtr<Weapon> piece = newPiece(20);
    piece->setSmeltLevel(4);
    // The empty first slot matters: it has to be written as an entry of its own, so that the piece
    // lands in slot 1 again on the other side.
    hero().worn = {nullptr, piece};
    hero().activeSkills[1]->setLevel(3);
    NetObject& self = *world().online->self;
    self.updateMYInfos();
    EXPECT_THAT(self.Info, testing::StartsWith(
                               R"({"NETObject":{"BASEValue":{"bHasStrengthAttribute":false},"BASEArray":[{"ATT":)"));
    EXPECT_THAT(self.Info, testing::HasSubstr(R"("WPArray":[{"IV":false},{"IV":true,"ID":20,"SL":4,"DU":[{"DA":)"));
    EXPECT_THAT(self.Info, testing::HasSubstr(R"({"IV":false}],"SKIArray":{"Count":)"));

    NetObject& rival = *world().online->opponent;
    rival.Info = self.Info;
    rival.parseData();
    // Parsing the same text twice must replace the pieces and skills, not add to them; the counts
    // below would double otherwise.
    rival.parseData();
    ASSERT_EQ(rival.weapons.size(), 1u);
    ASSERT_TRUE(rival.equipped[1]);
    EXPECT_EQ(rival.equipped[1]->totals.values, piece->totals.values);
    EXPECT_TRUE(std::equal(rival.attributes.begin(), rival.attributes.end(), hero().attributes.begin()));
    ASSERT_EQ(rival.activeSkills.size(), hero().activeSkills.size());
    EXPECT_EQ(rival.activeSkills[1]->getLevel(), 3);
    EXPECT_EQ(rival.passiveSkills.size(), hero().passiveSkills.size());
}

TEST_F(OnlineRecordTest, UnknownIdsFromTheServerAreSkipped)
{
    NetObject& rival = *world().online->opponent;
    // The unknown piece leaves slot 0 empty without moving the next one down. Count claims nine
    // skills where two are listed, one of them unknown, and the huge level is cut to the maximum.
    rival.Info = R"({"NETObject":{"WPArray":[{"IV":true,"ID":99999},{"IV":true,"ID":1}],
                     "SKIArray":{"Count":9,"Skill":[{"ID":99999},{"ID":1,"LV":2000000000}]}}})";
    rival.parseData();
    EXPECT_FALSE(rival.equipped[0]);
    EXPECT_TRUE(rival.equipped[1]);
    ASSERT_EQ(rival.activeSkills.size(), 1u);
    EXPECT_EQ(rival.activeSkills[0]->getLevel(), Skill::kMaxLevel);

    NetReward& reward = *world().online->reward;
    // RewardGoods is a JSON text inside a JSON string, which is why its quotes are escaped.
    reward.parseJSONData(compact(R"({"NeedReward":1,"weekRank":3,"Describe":"周榜","RewardGoods":"{\"NETReward\":{
        \"BASEValue\":{\"Money\":7},\"WPArray\":[{\"ID\":99999},{\"ID\":2,\"SL\":5}],
        \"GDArray\":[{\"ID\":-3},{\"ID\":1,\"Count\":4}]}}"})"));
    EXPECT_TRUE(reward.NeedReward);
    // A reply without a reward clears the flag alone: the rank stays 3 although this one says 8,
    // and the earlier money, text and goods remain.
    reward.parseJSONData(R"({"NeedReward":0,"weekRank":8})");
    EXPECT_EQ(std::tuple(reward.NeedReward, reward.weekRank, reward.Money, reward.Describe),
              std::tuple(false, 3, 7, "周榜"));
    ASSERT_EQ(reward.weapons.size(), 1u);
    EXPECT_EQ(reward.weapons[0]->getSmeltLevel(), 5);
    ASSERT_EQ(reward.goods.size(), 1u);
    EXPECT_EQ(reward.goods[0]->getCount(), 4);
}

} // namespace
} // namespace game
