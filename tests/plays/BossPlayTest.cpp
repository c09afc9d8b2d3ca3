#include "tests/plays/BossFight.h"
#include "tests/support/AutoPlayer.h"

#include <set>

namespace game {
namespace {

struct Fight {
    const char* name;
    int chapter;
    ClassId classId;
    int firstSkill;
    int lastSkill;
    int forms = 1;
    bool callsHelpers = false;
    /// The sword turns into its next form by itself, and at no health stays where it is.
    bool dies = true;
    /// What its skills put into the level besides helpers.
    std::vector<ClassId> hazards = {};
};

const Fight kFights[] = {
    {"DemonJorge", 1, ClassId::ThreeFormBoss, 0, 23, 3, true, true, {ClassId::Warning, ClassId::DisperseZone}},
    {"WolfGuard", 2, ClassId::Wolf61, 62, 69},
    {"WerewolfJorge", 3, ClassId::Wolf62, 70, 77},
    {"Luna", 4, ClassId::Cat, 135, 137},
    {"Sol", 5, ClassId::Poseidon, 90, 95, 1, true, true, {ClassId::Stone95, ClassId::Grab, ClassId::DisperseZone}},
    {"Goman", 6, ClassId::Invoker, 78, 85, 1, true},
    {"Gladdis", 7, ClassId::Paladin, 110, 121},
    {"Nina", 8, ClassId::Princess, 122, 133, 1, true, true, {ClassId::Minion, ClassId::Stone90, ClassId::Stone94}},
    {"SolSword", 5, ClassId::Sword, 0, 0, 3, false, false},
};

void PrintTo(const Fight& fight, std::ostream* out)
{
    *out << fight.name;
}

class BossPlay : public BossFight, public testing::WithParamInterface<Fight> {
protected:
    std::set<int> skillsOfPhase() const
    {
        const AIManager& ai = m_boss->aiManager;
        const AIInfos& phase = ai.phases[m_boss->aiPhaseIndex];
        std::vector<AIExcute> entries = phase.excutes;
        entries.insert(entries.end(), phase.hpInfos.begin(), phase.hpInfos.end());
        std::set<int> ids;
        for (const AIExcute& entry : entries) {
            const bool draws = entry.actionIndex == AIExcute::kDrawFromSet;
            for (int index : draws ? ai.randomSets[entry.randomSetIndex].actionIndices : std::vector{entry.actionIndex})
                ids.insert(ai.actions[index].skillId);
        }
        return ids;
    }

    void slayHelpers()
    {
        for (ZObject* summon : std::vector(m_boss->summons)) {
            if (summon->isEnemy() && summon->isAlive()) {
                ++m_helpers;
                summon->changeHP(-summon->getMAXHP());
            }
        }
    }

    void noteHazards()
    {
        for (const ZObject* object : std::span(world().objectTable).subspan(kFirstSpawnSlot)) {
            if (object)
                m_hazards.insert(object->classId());
        }
    }

    /// Lets the boss, near its end, beat the hero until it has shown all that its phase holds and has hurt the hero,
    /// and in its last phase until all that its skills call up has come.
    void watchPhase(bool last)
    {
        const std::set<int> wanted = skillsOfPhase();
        std::set<ClassId> hazards;
        if (last)
            hazards.insert(GetParam().hazards.begin(), GetParam().hazards.end());
        const int sufferedBefore = hero().run.sufferTotalDamage;
        const auto seenAll = [&] {
            setHealth(10);
            // The sword sleeps for minutes in each form.
            m_boss->skillWait = std::min(m_boss->skillWait, kPatientWaitTicks);
            m_seen.insert(skillId());
            noteHazards();
            EXPECT_TRUE(m_boss->hasAnimationFor(m_boss->state())) << "state " << bossState();
            slayHelpers();
            const bool hurt = hero().run.sufferTotalDamage > sufferedBefore;
            return (hurt && std::ranges::includes(m_seen, wanted) && std::ranges::includes(m_hazards, hazards)) ||
                   HasFailure();
        };
        EXPECT_TRUE(tickUntil(seenAll, 20000));
    }

    static constexpr int kPatientWaitTicks = 200;

    std::set<int> m_seen;
    std::set<ClassId> m_hazards;
    int m_helpers = 0;
};

TEST_P(BossPlay, ShowsEverySkillAndFallsToTheHero)
{
    const Fight& fight = GetParam();
    ZBoss& boss = meet(fight.chapter, fight.classId);
    const int firstPhase = boss.aiPhaseIndex;
    AutoPlayer player(driver());

    for (int form = 0; form < fight.forms; ++form) {
        ASSERT_TRUE(tickUntil([&] { return boss.canBeHurt(); }));
        EXPECT_EQ(boss.aiPhaseIndex, firstPhase + form);
        EXPECT_EQ(boss.getHP(), boss.getMAXHP());
        EXPECT_FALSE(boss.enraged);
        watchPhase(form + 1 == fight.forms);
        EXPECT_FALSE(shownForm(FormId::LevelResults));
        if (!fight.dies) {
            const int next = firstPhase + (form + 1) % fight.forms;
            ASSERT_TRUE(tickUntil([&] { return boss.aiPhaseIndex == next; }, 4000));
            boss.setAllAttribute(Attribute::HP, boss.getMAXHP());
            // Back from where the last blow threw the hero.
            hero().setWorldX(boss.worldX() - 100);
            continue;
        }
        EXPECT_EQ(boss.enraged, fight.classId != ClassId::Paladin);

        const auto falls = [&] {
            slayHelpers();
            boss.setAllAttribute(Attribute::HP, std::min(boss.getHP(), 1));
            return boss.getHP() == 0;
        };
        ASSERT_TRUE(player.playUntil(falls, 4000));
    }
    for (int id = fight.firstSkill; id <= fight.lastSkill; ++id)
        EXPECT_TRUE(m_seen.contains(id)) << "skill " << id;
    for (ClassId hazard : fight.hazards)
        EXPECT_TRUE(m_hazards.contains(hazard)) << "class " << toInt(hazard);
    EXPECT_EQ(m_helpers > 0, fight.callsHelpers);
    EXPECT_FALSE(hero().status.grabbed);
    if (!fight.dies) {
        boss.changeHP(-boss.getMAXHP());
        tick(400);
        EXPECT_EQ(boss.state(), ActorState::Die);
        EXPECT_TRUE(boss.hasFlag(ActorFlag::Active));
        return;
    }

    ASSERT_TRUE(tickUntil([&] { return boss.hasFlag(ActorFlag::Removed); }));
    EXPECT_TRUE(m_seen.contains(ActionData::kSpeech));
    EXPECT_TRUE(std::ranges::any_of(std::span(world().objectTable).subspan(kFirstSpawnSlot),
                                    [](const ZObject* it) { return it && it->classId() == ClassId::DropChest; }));
    EXPECT_TRUE(player.readUntil([] { return shownForm(FormId::LevelResults) != nullptr; }, 2000));
}

TEST_P(BossPlay, TheLevelCanBeLeftInTheMiddleOfAnySkill)
{
    const Fight& fight = GetParam();
    std::set<int> tried;
    for (const ActionData& action : std::vector(meet(fight.chapter, fight.classId).aiManager.actions)) {
        if (!m_boss->getSkill(0, action.skillId) || !tried.insert(action.skillId).second)
            continue;
        SCOPED_TRACE(action.skillId);
        script({action}, {{}, {{}}});
        ASSERT_TRUE(untilState(action.steps.back().state));
        tick(18);
        meet(fight.chapter, fight.classId);
        EXPECT_FALSE(hero().status.grabbed);
        EXPECT_TRUE(hero().isVisible());
        EXPECT_FALSE(world().killAll.killAllRunning);
    }
}

INSTANTIATE_TEST_SUITE_P(Story, BossPlay, testing::ValuesIn(kFights), testing::PrintToStringParamName());

} // namespace
} // namespace game
