/*
 * Drives summoned actors, a clone and a shelter zone in a running field and checks what they do to
 * the hero and the world. The fixture places one monster as caster and puts a spawn point into the
 * object table by hand. The tests then act through the caster or the world, advance time by ticks,
 * and read actors, auras and hero status back. Many tick counts and offsets sit on a boundary, so
 * a change of timing or reach shows here.
 */
#include "actors/SpawnRecords.h"
#include "actors/buffs/BuffBase.h"
#include "core/items/Skill.h"
#include "tests/support/GameTest.h"
#include "tests/support/Monsters.h"

namespace game {
namespace {

// Pinned in content/effects/hazards.yaml.
enum Summon { kThornling = 950, kDuskTotem = 990, kGrab = 991, kDawnTotem = 994, kIceTotem = 995 };

class HazardTest : public FieldTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldTest::SetUp());
        m_caster = &spawn({.aheadOfHero = 300});
        // The free slot serves twice: as the index in the object table and as a field of the
        // record the point is initialised from. Both must name the same slot.
        const int slot = world().getAvailableExtendActor();
        m_point = world().objectTable[slot] = ZGame::produceActor(ClassId::SpawnPoint);
        m_point->initBaseInfo(std::array{toInt(ClassId::SpawnPoint), 2, slot, 0, 0, 0, hero().worldX() + 200, 400});
    }

    void castWith(BuffId buff)
    {
        // The fixture keeps its own reference, so the skill outlives this call however the caster
        // holds it.
        m_skill = Skill::create();
        m_skill->addBuff(1, buff);
        m_caster->currentSkill = m_skill;
    }
    RefPtr<ZObject> summon(int id)
    {
        m_caster->createZSummon(world().getSummonItems(id).value(), id);
        // Relies on the caster appending the new summon to its list. The returned reference keeps
        // the actor readable after the world has dropped it.
        return m_caster->summons.back();
    }
    void kill(ZObject& actor)
    {
        // Takes the maximum HP rather than what is left, so one blow is enough at any HP. The
        // caller must hold a reference, because the flag is read once the actor is removed.
        actor.changeHP(-actor.getMAXHP());
        ASSERT_TRUE(tickUntil([&] { return actor.hasFlag(ActorFlag::Removed); }, 200));
    }
    static int holders(BuffId id)
    {
        const BuffBase* aura = world().getScreenBuff(id);
        // An aura that does not exist counts as having no holders.
        return aura ? aura->count : 0;
    }
    static ZObject* spawned(ClassId id)
    {
        for (ZObject* object : world().objectTable | std::views::drop(kFirstSpawnSlot)) {
            if (object && object->classId() == id)
                return object;
        }
        return nullptr;
    }

    ZObject* m_caster = nullptr;
    ZObject* m_point = nullptr;
    RefPtr<Skill> m_skill;
};

TEST_F(HazardTest, EachSummonHoldsItsAuraUntilTheLastOneFalls)
{
    // The cases without a boon come first: an effect still running from an earlier totem would
    // otherwise be the last one in the hero's list.
    const struct {
        Summon id;
        BuffId aura;
        TimedEffect boon;
    } cases[] = {{kIceTotem, BuffId::IceRidge, TimedEffect::None},
                 {kThornling, BuffId::Polacanthus, TimedEffect::None},
                 {kDuskTotem, BuffId::Dusk, TimedEffect::Toughness},
                 {kDawnTotem, BuffId::Dawn, TimedEffect::Invincibility}};
    hero().invulnerable = true;
    for (const auto& [id, aura, boon] : cases) {
        SCOPED_TRACE(id);
        castWith(aura);
        const RefPtr<ZObject> first = summon(id);
        const RefPtr<ZObject> second = summon(id);
        // Totems start out unhurtable with 50000 HP; after 30 ticks they can be hurt like the
        // thornling.
        EXPECT_EQ(first->canBeHurt(), id == kThornling);
        EXPECT_EQ(first->getHP() == 50000, id != kThornling);
        tick(30);
        EXPECT_TRUE(first->canBeHurt());
        EXPECT_EQ(holders(aura), 2);
        EXPECT_TRUE(m_caster->getBuffInfo(aura));

        kill(*first);
        EXPECT_EQ(holders(aura), 1);
        // The boon is due as soon as the first of the two falls. An empty list has no last
        // element, hence the check before it.
        EXPECT_EQ(hero().timedEffects.empty() ? TimedEffect::None : hero().timedEffects.back().id, boon);
        kill(*second);
        EXPECT_EQ(holders(aura), 0);
        EXPECT_TRUE(m_caster->summons.empty());
    }
}

TEST_F(HazardTest, ABossKeepsTheHudsBarWhileItsTotemsAreHit)
{
    m_caster->rank = 5; // A chapter's boss.
    // Losing a single HP makes the caster the attacked monster, which the totems must not replace.
    m_caster->changeHP(-1);
    ASSERT_EQ(world().getAttackedMonster(), m_caster);
    castWith(BuffId::Dusk);
    for (Summon id : {kDuskTotem, kDawnTotem, kIceTotem}) {
        SCOPED_TRACE(id);
        const RefPtr<ZObject> totem = summon(id);
        tick(30);
        totem->changeHP(-1000);
        EXPECT_LT(totem->getHP(), totem->getMAXHP());
        EXPECT_EQ(world().getAttackedMonster(), m_caster);
    }
}

TEST_F(HazardTest, AMinionBitesAndThenDashesThroughBlowsToWhereTheHeroStood)
{
    const RefPtr<ZObject> minion = summon(kThornling);
    // The bite is noticed by lost HP, so the hero may become invulnerable only after it.
    ASSERT_TRUE(tickUntil([&] { return hero().getHP() < hero().getMAXHP(); }, 400));
    hero().invulnerable = true;
    ASSERT_TRUE(tickUntil([&] { return minion->state() == ActorState::Stand; }));
    minion->setWorldX(hero().worldX() + 900);
    ASSERT_TRUE(tickUntil([&] { return minion->state() == ActorState{14}; }, 250));
    const int target = hero().worldX();
    // The hero steps 200 aside once the dash has its target. A minion that followed him would end
    // 200 away, well outside the tolerance of 49.
    hero().setWorldX(target - 200);
    EXPECT_FALSE(minion->needSwitchToHurt(0));
    ASSERT_TRUE(tickUntil([&] { return minion->state() == ActorState{16}; }, 150));
    EXPECT_NEAR(minion->worldX(), target, 49);
}

TEST_F(HazardTest, ACloneVanishesAtOnceAndOpensWithItsDashByChance)
{
    constexpr int kAmbushPercent = 4;
    ZObject& clone = *world().getObjStencilWithAI(ClassId::Clone);
    hero().invulnerable = true;
    const auto statesUntilStand = [&] {
        std::vector<int> states;
        EXPECT_TRUE(tickUntil([&] {
            const int state = toInt(clone.state());
            // Standing before the first move is skipped, and a state that lasts several ticks is
            // noted once. The list therefore ends with the 0 that stops the wait.
            if (state != (states.empty() ? 0 : states.back()))
                states.push_back(state);
            return !states.empty() && state == 0;
        }));
        return states;
    };
    clone.properties[2] = clone.properties[3] = 600;
    clone.properties[kAmbushPercent] = 100;
    clone.activateMyself();
    EXPECT_EQ(statesUntilStand(), (std::vector{20, 21, 14, 15, 0}));
    EXPECT_EQ(statesUntilStand(), (std::vector{16, 17, 18, 19, 0}));

    // Without the chance, 20 and 21 lead straight to standing and the dash states 14 and 15 are
    // left out.
    clone.properties[kAmbushPercent] = 0;
    ASSERT_TRUE(tickUntil([&] { return clone.state() == ActorState{20}; }));
    EXPECT_EQ(statesUntilStand(), (std::vector{20, 21, 0}));
    EXPECT_TRUE(isWithin(clone.worldX() - world().cameraX, 0, kScreenWidth));

    // The temporary reference lasts until the call ends, so the clone can still be asked for its
    // flag.
    kill(*RefPtr<ZObject>(&clone));
    EXPECT_FALSE(world().getObjStencilWithAI(ClassId::Clone));
}

TEST_F(HazardTest, TheGrabCarriesTheHeroToItsCasterAndNeverLeavesItHidden)
{
    summon(kGrab);
    ASSERT_TRUE(tickUntil([] { return !hero().isVisible(); }, 40));
    ASSERT_TRUE(tickUntil([] { return hero().isVisible(); }, 60));
    EXPECT_EQ(hero().worldX(), m_caster->worldX());
    ASSERT_TRUE(tickUntil([] { return !spawned(ClassId::Grab); }, 40));

    summon(kGrab);
    ASSERT_TRUE(tickUntil([] { return !hero().isVisible(); }, 40));
    // Leaves the level while the hero is hidden, when the grab can no longer bring him back
    // itself.
    world().send(kTownLevel);
    awaitLevel(kTownLevel);
    EXPECT_TRUE(hero().isVisible());
}

TEST_F(HazardTest, AWarningReleasesItsSummonWhenItHasFaded)
{
    SummonItems items = world().getSummonItems(kDuskTotem).value();
    items.warning = {.shiftX = 320, .width = 160, .height = 100, .planeHeight = 40, .fadeTicks = 20};
    m_caster->createZSummonWithWarn(items, kDuskTotem);
    // Nothing may appear by tick 37, and by tick 44 the summon must be there.
    tick(37);
    EXPECT_FALSE(spawned(ClassId::Stone90));
    tick(7);
    ASSERT_TRUE(spawned(ClassId::Stone90));
    EXPECT_EQ(spawned(ClassId::Stone90)->worldX(), m_point->worldX());
    EXPECT_FALSE(spawned(ClassId::Warning));
    EXPECT_TRUE(m_caster->summons.empty());
}

TEST_F(HazardTest, TheDisperseZoneSheltersOnlyInsideAndOnlyWhileItLasts)
{
    m_caster->createADispersematrix();
    hero().setWorldY(m_point->worldY());
    // The reach is 150 inclusive on both sides. The last offset is inside, which the checks after
    // the loop depend on.
    for (const auto& [offset, sheltered] : {std::pair{151, false}, {150, true}, {-151, false}, {-150, true}}) {
        hero().setWorldX(m_point->worldX() + offset);
        tick();
        EXPECT_EQ(hero().status.disperseMatrix, sheltered) << offset;
    }
    // The loop spent four ticks, so this makes 199. The zone still shelters then and is gone on
    // the 200th.
    tick(195);
    EXPECT_TRUE(hero().status.disperseMatrix);
    tick();
    EXPECT_FALSE(hero().status.disperseMatrix);
    EXPECT_FALSE(spawned(ClassId::DisperseZone));
}

} // namespace
} // namespace game
