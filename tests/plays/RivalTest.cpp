/*
 * Pits the hero against a computer-driven copy in the arena and checks which skills the copy
 * starts, when it flees and how it falls. enterArena() prepares the hero, copies it and waits
 * until the rival stands ready. After that, readyOnly() limits the skills on offer, and skillsAt()
 * holds the distance and records what is started. The tests change online.pkMode between 0, 1 and
 * 2 to compare difficulties. The last test stages no fight: it rebuilds heroes from the server's
 * player list and compares their fighting values.
 */
#include "core/items/Skill.h"
#include "core/items/WeaponSystem.h"
#include "online/OnlineState.h"
#include "platform/base/Json.h"
#include "server/Server.h"
#include "tests/support/GameTest.h"

#include <fstream>
#include <gmock/gmock.h>
#include <set>
#include <sstream>

namespace game {
namespace {

/// The player fights a copy of the own hero, at level 50 with every skill open.
class RivalTest : public GameTest {
protected:
    void enterArena(int heroId, int difficulty, int level = kFirstArenaLevel)
    {
        startIn(kTestFieldLevel, heroId);
        hero().levelUP(50);
        for (Skill* skill : hero().activeSkills) {
            skill->open = true;
            skill->setLevel(1);
        }
        OnlineState& online = *world().online;
        // The copy is taken only after the levels and skills are set, because the rival is
        // expected to match the hero, down to the maximum health.
        online.opponent->updateMYInfos();
        online.pkMode = difficulty;
        world().rivalSelector = kRival0Row + heroId;
        world().fightMode = FightMode::Arena;
        world().send(level);
        awaitLevel(level);
        ASSERT_TRUE(world().pkRival);
        ASSERT_TRUE(tickUntil([] { return world().scriptVar(ScriptVar::RivalWaits) == 1; }, 10));
    }
    static ZObject& rival() { return *world().pkRival; }
    // Indices are positions in the rival's activeSkills. An empty set puts all of them on cooldown
    // and leaves the plain attacks.
    static void readyOnly(std::set<int> indices)
    {
        for (int index = 0; Skill * skill : rival().activeSkills) {
            skill->cooling = !indices.contains(index++);
            // Far more than the few hundred ticks a test runs, so a cooling skill does not come
            // back by itself.
            skill->coolDownCount = 100'000;
        }
    }
    /// Keeps both where they are, this far apart, and gives the skills that the rival starts meanwhile.
    std::vector<int> skillsAt(int distance, int ticks)
    {
        // A skill is noted when it differs from the one of the tick before, so a long skill counts
        // once, and one still running at the call counts too. The hero stays invulnerable
        // afterwards.
        std::vector<int> used;
        const Skill* last = nullptr;
        hero().invulnerable = true;
        for (int i = 0; i < ticks; ++i) {
            // The distance is restored on each tick, and walking is turned into standing, or the
            // rival would close in and make range checks meaningless.
            rival().setWorldX(hero().worldX() + distance);
            if (rival().state() == ActorState::Walk)
                rival().setState(ActorState::Stand);
            tick();
            const Skill* now = rival().currentSkill;
            if (now && now != last)
                used.push_back(std::ranges::find(rival().activeSkills, now) - rival().activeSkills.begin());
            last = now;
        }
        return used;
    }
};

class EachRivalTest : public RivalTest, public testing::WithParamInterface<int> {};

TEST_P(EachRivalTest, WaitsForTheSignThenFightsWithEverySkillAndFalls)
{
    // Hero 0 fights in the first arena level and hero 1 four levels further on.
    ASSERT_NO_FATAL_FAILURE(enterArena(GetParam(), 0, kFirstArenaLevel + 4 * GetParam()));
    EXPECT_EQ(rival().getMAXHP(), hero().getMAXHP());
    const int startX = rival().worldX();
    // The rival waits for its sign at first, so it must not move during these 60 ticks.
    tick(60);
    EXPECT_EQ(rival().worldX(), startX);

    readyOnly({});
    ASSERT_TRUE(tickUntil([] { return hero().getHP() < hero().getMAXHP(); }, 400));
    EXPECT_EQ(hero().state(), ActorState::Stand) << "a normal attack must not stagger";

    // Only now, since the check above needs the hero to lose health.
    hero().invulnerable = true;
    for (int index = 0; index < std::ssize(rival().activeSkills); ++index) {
        // An auxiliary skill has no state of its own: it starts by itself on a plain hit.
        if (rival().activeSkills[index]->type == SkillType::Auxiliary)
            continue;
        SCOPED_TRACE(index);
        readyOnly({index});
        ASSERT_TRUE(tickUntil([] {
            // Placed again on each poll, so that the rival stays at 140 points until the skill
            // begins.
            rival().setWorldX(hero().worldX() + 140);
            return rival().isSkillState();
        }));
        EXPECT_EQ(rival().currentSkill, rival().activeSkills[index]);
        ASSERT_TRUE(tickUntil([] { return !rival().animation || !rival().isSkillState(); }, 300));
        EXPECT_EQ(rival().state(), ActorState::Stand);
    }
    // The skills used above must leave the rival's mana full.
    EXPECT_EQ(rival().getMP(), rival().getMAXMP());

    // The reference keeps the rival alive after the world lets go of it, so its flag can still be
    // read.
    const RefPtr<ZObject> loser = &rival();
    loser->changeHP(-loser->getMAXHP());
    EXPECT_TRUE(tickUntil([&] { return loser->hasFlag(ActorFlag::Removed); }, 300));
}

INSTANTIATE_TEST_SUITE_P(Heroes, EachRivalTest, testing::Values(0, 1));

TEST_F(RivalTest, KeepsToASkillsRangeAndLinksOnlyAboveTheEasiestDifficulty)
{
    // Lia's whirlwind (3) reaches 175 points and links to her shadow star (4).
    ASSERT_NO_FATAL_FAILURE(enterArena(1, 0));
    readyOnly({3});
    // The limit is inclusive: at 176 points nothing starts, at 175 the skill does.
    EXPECT_EQ(skillsAt(176, 150), std::vector<int>{});
    EXPECT_EQ(skillsAt(175, 250), std::vector{3});
    world().online->pkMode = 1;
    readyOnly({3});
    // Skill 4 follows although readyOnly() left it cooling, so a link does not wait for the
    // cooldown.
    EXPECT_EQ(skillsAt(175, 250), (std::vector{3, 4}));
}

TEST_F(RivalTest, AnswersThePlayersSkillOnlyAtTheHardestDifficulty)
{
    // The answer to Kane's first skill is his fourth, even out of its range.
    ASSERT_NO_FATAL_FAILURE(enterArena(0, 1));
    readyOnly({3});
    skillsAt(600, 100);
    // The first pass runs at difficulty 1 and expects no answer. The end of the pass raises it to
    // 2, where skill 3 must follow. At 600 points it is out of range, so only the answer can
    // explain it.
    for (const std::vector<int>& answers : {std::vector<int>{}, {3}}) {
        hero().resetSkillCoolDown();
        hero().prepareSkill(0);
        EXPECT_EQ(skillsAt(600, 100), answers);
        world().online->pkMode = 2;
    }
}

TEST_F(RivalTest, PassesOverSkillsThatItHasNoStateFor)
{
    ASSERT_NO_FATAL_FAILURE(enterArena(1, 2));
    // The added skills are copies of skill 0, so they are usable in themselves. What rules them
    // out is their position from 10 upwards, even at distance 0.
    while (rival().activeSkills.size() < 14)
        rival().activeSkills.emplace_back(rival().activeSkills[0]->clone())->open = true;
    readyOnly({10, 11, 12, 13});
    EXPECT_EQ(skillsAt(0, 200), std::vector<int>{});
}

TEST_F(RivalTest, PassesOverPinsAndLinksToSkillsThatItLacks)
{
    // Kane answers the player's first skill with his fourth, and follows his first with his third.
    ASSERT_NO_FATAL_FAILURE(enterArena(0, 2));
    // Only skill 0 is left, so the answer at index 3 and the link at index 2 point past the end of
    // the list. The rival must go on using skill 0.
    rival().activeSkills.resize(1);
    readyOnly({0});
    skillsAt(600, 100);
    hero().resetSkillCoolDown();
    hero().prepareSkill(0);
    const std::vector<int> used = skillsAt(100, 200);
    EXPECT_FALSE(used.empty());
    EXPECT_THAT(used, testing::Each(0));
}

TEST_F(RivalTest, RunsAwayOnceAtHalfHealth)
{
    ASSERT_NO_FATAL_FAILURE(enterArena(0, 0));
    readyOnly({});
    hero().invulnerable = true;
    skillsAt(40, 120);
    const auto fleesAt = [&](int percent) {
        return tickUntil(
            [&] {
                // Health is set on each poll, so regeneration cannot lift it, and it is rounded
                // up: 50 percent of 1001 gives (50050 + 99) / 100 = 501.
                rival().setAllAttribute(Attribute::HP, (rival().getMAXHP() * percent + 99) / 100);
                // While it is not walking, the rival is held 40 points to the right. Once it walks
                // it is left alone, as that is the flight being looked for.
                if (rival().state() != ActorState::Walk)
                    rival().setWorldX(hero().worldX() + 40);
                return rival().state() == ActorState::Walk;
            },
            200);
    };
    EXPECT_FALSE(fleesAt(51));
    ASSERT_TRUE(fleesAt(50));
    const int from = rival().worldX();
    tick(30);
    // The flight leads away from the hero at full speed, without a pause in these 30 ticks.
    EXPECT_EQ(rival().worldX() - from, 30 * rival().getAllAttribute(Attribute::MoveSpeed));
    EXPECT_TRUE(rival().regeneration.on) << "it drinks its potion";
    // Less health does not bring a second flight.
    EXPECT_FALSE(fleesAt(20));
}

// The arena's list ranks the computer-made players by the fighting value that the server holds for them. A hero of
// the same level, in the same pieces and with the same skills, shows about that value, so the list reads as a ladder.
TEST_F(RivalTest, AComputerPlayerShowsTheFightingValueOfAHeroInItsGear)
{
    // A hero worth 1000 accepts a listed value from 900 to 1100.
    constexpr double kTolerance = 0.1;
    std::stringstream text;
    text << std::ifstream(m_options.assetFolder + server::kPlayersAsset).rdbuf();
    const platform::JsonDocument players(text.str());
    ASSERT_TRUE(players.isValid());
    int previous = 0;
    for (const platform::JsonView player : players.root().elements()) {
        const std::string name = player["nickname"].asText();
        SCOPED_TRACE(name);
        const platform::JsonView snapshot = player["info"]["NETObject"];
        // A fresh start for each player keeps levels, skills and gear from carrying over to the
        // next.
        startIn(kTestFieldLevel, player["hero"].asInt());
        hero().levelUP(player["level"].asInt());
        for (const auto& [list, skills] :
             {std::pair{"SKIArray", &hero().activeSkills}, {"SKPArray", &hero().passiveSkills}}) {
            for (const platform::JsonView entry : snapshot[list]["Skill"].elements()) {
                for (Skill* skill : *skills) {
                    // Skills are matched by id, not by position, and entries that are not open
                    // leave the hero's skill as it was.
                    if (skill->id == entry["ID"].asInt() && entry["OP"].asBool()) {
                        skill->open = true;
                        skill->setLevel(entry["LV"].asInt());
                    }
                }
            }
        }
        for (const platform::JsonView slot : snapshot["WPArray"].elements()) {
            Weapon* piece = WeaponSystem::sharedWeaponSystem().createAWeapon(slot["ID"].asInt());
            ASSERT_TRUE(piece);
            // As the game reads a snapshot's piece: the secondary attributes as they stand, without a roll.
            piece->updateDeputyAttrib({});
            hero().fixWithUpdateAWeapon(piece->getWeaponType(), piece);
        }
        const int fighting = player["fighting"].asInt();
        EXPECT_NEAR(fighting, hero().getFightingValue(), kTolerance * hero().getFightingValue());
        // The list must run from weakest to strongest. Equal values are allowed.
        EXPECT_GE(fighting, previous) << "a stronger player should not show less";
        previous = fighting;
    }
}

} // namespace
} // namespace game
