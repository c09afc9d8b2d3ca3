/*
 * Fights each story boss in its own dungeon and checks that it shows what its script holds. The
 * table kFights describes each boss, and both parameterized tests run once for each entry. The
 * first walks through the boss's forms: watchPhase() keeps it alive at low health and gathers
 * skills, hazards, rings and states in the m_ sets, then an automatic player brings it down. The
 * second leaves the level in the middle of each skill and looks for traces left on the hero or the
 * world.
 */
#include "actors/ZAuraMatrix.h"
#include "platform/ui/Inspect.h"
#include "tests/plays/BossFight.h"
#include "tests/support/AutoPlayer.h"

#include <set>

namespace game {
namespace {

struct Fight {
    const char* name;
    int chapter;
    ClassId classId;
    std::pair<int, int> skills; ///< The first and the last id.
    int forms = 1;
    bool callsHelpers = false;
    /// The sword turns into its next form by itself, and at no health stays where it is.
    bool dies = true;
    bool enrages = true;
    /// It speaks, and its fall drops a chest and wins the level. The princess's shadows do none of that.
    bool leads = true;
    /// What its skills put into the level besides helpers.
    std::vector<ClassId> hazards = {};
    /// The tags of the rings that its skills lay under it in its last phase.
    std::set<int> skillAuras = {};
    /// States that its script plays besides its skills'.
    std::set<int> poses = {};
};

using enum ClassId;

// The skills of an entry form an unbroken range of ids, because the test demands each id from the
// first to the last. Names have to be unique and free of blanks, since they become part of the
// test names.
const Fight kFights[] = {
    {.name = "DemonJorge",
     .chapter = 1,
     .classId = ThreeFormBoss,
     .skills = {0, 23},
     .forms = 3,
     .callsHelpers = true,
     .hazards = {Warning, DisperseZone},
     .skillAuras = {3, 4}},
    {.name = "WolfGuard", .chapter = 2, .classId = Wolf61, .skills = {62, 69}},
    {.name = "WerewolfJorge", .chapter = 3, .classId = Wolf62, .skills = {70, 77}},
    {.name = "Luna", .chapter = 4, .classId = Cat, .skills = {135, 137}},
    {.name = "Sol",
     .chapter = 5,
     .classId = Poseidon,
     .skills = {90, 95},
     .callsHelpers = true,
     .hazards = {Stone95, Grab, DisperseZone}},
    {.name = "Goman", .chapter = 6, .classId = Invoker, .skills = {78, 85}, .callsHelpers = true},
    {.name = "Gladdis",
     .chapter = 7,
     .classId = Paladin,
     .skills = {110, 121},
     .enrages = false,
     .poses = {toInt(ActorState::Find)}},
    {.name = "Nina",
     .chapter = 8,
     .classId = Princess,
     .skills = {122, 133},
     .callsHelpers = true,
     .hazards = {Minion, Stone90, Stone94}},
    {.name = "SolSword",
     .chapter = 5,
     .classId = Sword,
     .skills = {0, 0},
     .forms = 3,
     .dies = false,
     .enrages = false,
     .leads = false},
    {.name = "NinaClone", .chapter = 8, .classId = Clone, .skills = {87, 88}, .enrages = false, .leads = false},
};

bool drawn(std::string_view widget)
{
    return ui::topmostDrawnWidget(*platform::Director::shared().scene(), widget) != nullptr;
}

// GoogleTest finds this by the namespace of Fight. PrintToStringParamName uses it to name the
// tests, so it may print nothing but the name.
void PrintTo(const Fight& fight, std::ostream* out)
{
    *out << fight.name;
}

class BossPlay : public BossFight, public testing::WithParamInterface<Fight> {
protected:
    // Collects the skill ids that the present phase can play, from its cycle and its health
    // thresholds alike. An entry that draws from a set counts with every action of that set.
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
        // Walks over a copy, because a helper's death may change the boss's own list during the
        // loop. Summons that are not enemies are left alone.
        for (ZObject* summon : std::vector(m_boss->summons)) {
            if (summon->isEnemy() && summon->isAlive()) {
                ++m_helpers;
                summon->changeHP(-summon->getMAXHP());
            }
        }
    }

    void noteAuras()
    {
        for (const ZAuraMatrix* aura : m_boss->auras.temporary)
            m_auras.insert(aura->tag());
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
        std::set<int> auras;
        std::set<int> poses;
        if (last) {
            hazards.insert(GetParam().hazards.begin(), GetParam().hazards.end());
            auras = GetParam().skillAuras;
            poses = GetParam().poses;
        }
        const int sufferedBefore = hero().run.sufferTotalDamage;
        // Runs once a tick and does more than look: it holds the boss at a tenth of its health,
        // shortens its wait, notes what is there and kills the helpers. The comparisons with
        // std::ranges::includes rely on the sorted order of std::set. A failure ends the wait at
        // once, so that a wrong animation does not cost 20000 ticks.
        const auto seenAll = [&] {
            // Written anew each tick, so neither the hero's blows nor a cure can end the phase
            // before everything has been seen. The value also lies low enough for the health
            // thresholds and the rage to come into play.
            setHealth(10);
            // The sword sleeps for minutes in each form.
            m_boss->skillWait = std::min(m_boss->skillWait, kPatientWaitTicks);
            m_seen.insert(skillId());
            noteHazards();
            noteAuras();
            m_states.insert(bossState());
            EXPECT_TRUE(m_boss->hasAnimationFor(m_boss->state())) << "state " << bossState();
            slayHelpers();
            const bool hurt = hero().run.sufferTotalDamage > sufferedBefore;
            return (hurt && std::ranges::includes(m_seen, wanted) && std::ranges::includes(m_hazards, hazards) &&
                    std::ranges::includes(m_auras, auras) && std::ranges::includes(m_states, poses)) ||
                   HasFailure();
        };
        EXPECT_TRUE(tickUntil(seenAll, 20000));
    }

    static constexpr int kPatientWaitTicks = 200;

    std::set<int> m_seen;
    std::set<ClassId> m_hazards;
    std::set<int> m_auras;
    std::set<int> m_states;
    int m_helpers = 0;
};

TEST_P(BossPlay, ShowsEverySkillAndFallsToTheHero)
{
    const Fight& fight = GetParam();
    ZBoss& boss = meet(fight.chapter, fight.classId);
    const int firstPhase = boss.aiPhaseIndex;
    AutoPlayer player(driver());

    for (int form = 0; form < fight.forms; ++form) {
        // Between two forms the boss cannot be hurt for a while. The checks of phase, full health
        // and calm hold from the moment it can be hurt again.
        ASSERT_TRUE(tickUntil([&] { return boss.canBeHurt(); }));
        EXPECT_EQ(boss.aiPhaseIndex, firstPhase + form);
        EXPECT_EQ(boss.getHP(), boss.getMAXHP());
        EXPECT_FALSE(boss.enraged);
        if (form == 0 && fight.leads) {
            // A chapter's boss gets the HUD's two-part boss bar, and none of the marks of lesser monsters.
            boss.changeHP(-1);
            tick();
            EXPECT_TRUE(drawn("PNL_BOSS1"));
            EXPECT_FALSE(drawn("PNL_Monster1") || drawn("IMG_JiXian"));
        }
        watchPhase(form + 1 == fight.forms);
        EXPECT_FALSE(shownForm(FormId::LevelResults));
        if (!fight.dies) {
            // The forms go round: with three of them the sword passes from the first phase to
            // offsets 1, 2 and then 0 again.
            const int next = firstPhase + (form + 1) % fight.forms;
            ASSERT_TRUE(tickUntil([&] { return boss.aiPhaseIndex == next; }, 4000));
            // watchPhase() left it at a tenth of its health, while the next round starts by
            // expecting full health.
            boss.setAllAttribute(Attribute::HP, boss.getMAXHP());
            // Back from where the last blow threw the hero.
            hero().setWorldX(boss.worldX() - 100);
            continue;
        }
        EXPECT_EQ(boss.enraged, fight.enrages);

        const auto falls = [&] {
            slayHelpers();
            // Takes the boss down to one point, so that the hero's next blow is the last. The
            // minimum keeps a health of 0 at 0; a plain 1 would bring the beaten boss back before
            // the return value is read.
            boss.setAllAttribute(Attribute::HP, std::min(boss.getHP(), 1));
            return boss.getHP() == 0;
        };
        ASSERT_TRUE(player.playUntil(falls, 4000));
    }
    for (int id = fight.skills.first; id <= fight.skills.second; ++id)
        EXPECT_TRUE(m_seen.contains(id)) << "skill " << id;
    for (ClassId hazard : fight.hazards)
        EXPECT_TRUE(m_hazards.contains(hazard)) << "class " << toInt(hazard);
    for (int aura : fight.skillAuras)
        EXPECT_TRUE(m_auras.contains(aura)) << "ring " << aura;
    for (int pose : fight.poses)
        EXPECT_TRUE(m_states.contains(pose)) << "state " << pose;
    EXPECT_EQ(m_helpers > 0, fight.callsHelpers);
    EXPECT_FALSE(hero().status.grabbed);
    if (!fight.dies) {
        // The sword has no fall to wait for: it lies in its Die state and is still active 400
        // ticks later, so the checks on removal, chest and results below do not apply.
        boss.changeHP(-boss.getMAXHP());
        tick(400);
        EXPECT_EQ(boss.state(), ActorState::Die);
        EXPECT_TRUE(boss.hasFlag(ActorFlag::Active));
        return;
    }

    ASSERT_TRUE(tickUntil([&] { return boss.hasFlag(ActorFlag::Removed); }));
    if (!fight.leads)
        return;
    EXPECT_TRUE(m_seen.contains(ActionData::kSpeech));
    EXPECT_TRUE(std::ranges::any_of(std::span(world().objectTable).subspan(kFirstSpawnSlot),
                                    [](const ZObject* it) { return it && it->classId() == ClassId::DropChest; }));
    EXPECT_TRUE(player.readUntil([] { return shownForm(FormId::LevelResults) != nullptr; }, 2000));
}

TEST_P(BossPlay, TheLevelCanBeLeftInTheMiddleOfAnySkill)
{
    const Fight& fight = GetParam();
    std::set<int> tried;
    // The list is copied because script() replaces the boss's actions and each meet() enters the
    // level again. Actions whose id is no skill of the boss are skipped, and so is a skill that
    // has been tried already.
    for (const ActionData& action : std::vector(meet(fight.chapter, fight.classId).aiManager.actions)) {
        if (!m_boss->getSkill(0, action.skillId) || !tried.insert(action.skillId).second)
            continue;
        SCOPED_TRACE(action.skillId);
        script({action}, {{}, {{}}});
        // The last step of an action is awaited and then given 18 ticks, so that the skill is at
        // work when meet() enters the dungeon again. A grab, a hidden hero or a running killAll
        // must not outlast that.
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
