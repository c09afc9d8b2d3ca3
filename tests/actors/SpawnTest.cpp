/*
 * Checks how shots, summons and warning markers come into being, move, strike and disappear on a
 * bare stage. A test builds or looks up a description, lets an actor spawn from it, then ticks the
 * stage or calls a single logic step by hand. The outcome is read from the live particles, the
 * summoner's own list or the world's slots. Particle descriptions, live particles and the summon
 * pool sit in shared singletons, so leftovers from one round would count in the next.
 */
#include "tests/actors/BareStage.h"

#include "actors/summons/SummonInterval.h"
#include "actors/summons/ZSummon.h"
#include "core/io/XMLParser.h"
#include "core/items/Skill.h"

namespace game {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

constexpr int kArrow = 900;

class Spawns : public BareStage {
protected:
    /// The shipped arrow's look and box with other rules.
    static ParticleItems projectile(ParticleDate emitter, ParticleClass type = ParticleClass::Fire)
    {
        emitter.systemFile = "arrow.plist";
        emitter.canHurt = true;
        auto& groups = MParticles::sharedParticles().groups;
        // Appends to the shared table and points the items at the new last entry, so earlier
        // descriptions keep their index. The emitter is copied, so its fields must be set before
        // the call.
        groups.push_back({emitter});
        ParticleItems items;
        items.particleClass = type;
        items.group = static_cast<int>(groups.size()) - 1;
        items.hitBoxColumn = world().getParticlesItems(kArrow, Direction::Right)->hitBoxColumn;
        items.offsetY = -50;
        return items;
    }

    /// Puts the actor on the first tick of a frame.
    static AnimationAction& showFrame(ZObject& actor, int particleKey, FrameKind kind = FrameKind::None)
    {
        actor.animation = makeRef<ZAnimation>();
        actor.frameState = {};
        AnimationAction& frame = actor.animation->actions.emplace_back();
        // Packs two values into one number: the particle key in the millions and the frame kind
        // below them. Key 900 becomes 900,000,000 plus the kind's number.
        frame.keyFrameCode = particleKey * 1'000'000 + toInt(kind);
        return frame;
    }

    void addTemplate(ClassId classId, int row) { addActor(classId, 0, row).clearFlag(ActorFlag::Active); }
};

TEST_F(Spawns, AProjectileHitsAsItsEmitterSays)
{
    // A shot that does not pierce ends at the near target, a piercing one hits both once, and
    // multiHit raises that to 5 each. Without a box it hits nothing.
    const struct {
        bool pierces, multiHit, boxed;
        int nearHits, farHits;
    } cases[] = {
        {false, false, true, 1, 0}, {true, false, true, 1, 1}, {true, true, true, 5, 5}, {true, true, false, 0, 0}};
    ZObject& hero = addActor(ClassId::Hero, 0, kHero0Row);
    ZObject& near = addActor(ClassId::Enemy30, 200);
    ZObject& far = addActor(ClassId::Enemy30, 400);
    for (const auto& expected : cases) {
        ParticleDate emitter;
        emitter.velocity = {20, 0};
        emitter.pierces = expected.pierces;
        emitter.multiHit = expected.multiHit;
        emitter.freezeTicks = 2;
        ParticleItems items = projectile(emitter);
        if (!expected.boxed)
            items.hitBoxColumn = kNoHitBox;
        near.damageTaken = far.damageTaken = 0;
        hero.createParticle(items, 0);
        // At 20 points a tick, 80 ticks cover 1600, well past the far target at 400, and the shot
        // must be gone by then. The damage is divided by 10, the cost of one hit.
        tick(80);
        EXPECT_EQ(near.damageTaken / 10, expected.nearHits);
        EXPECT_EQ(far.damageTaken / 10, expected.farHits);
        EXPECT_EQ(hero.damageTaken, 0);
        EXPECT_THAT(particles(), IsEmpty());
    }
}

TEST_F(Spawns, ShippedParticlesAreMirrorImages)
{
    ZObject& firer = addActor();
    int flying = 0;
    for (int id = 1; id < 1000; ++id) {
        if (!world().data->particleInfos->getString(fmt::format("{}R", id)) ||
            world().getParticlesItems(id, Direction::Right)->placement != ParticlePlacement::Self)
            continue;
        for (const Direction face : {Direction::Left, Direction::Right}) {
            firer.setFacing(face);
            firer.fireParticle(id);
        }
        const ParticleGroup::Particles fired = particles();
        tick(3);
        const ZParticle& left = *fired.front();
        // The left side fired first, so the right side's particles begin halfway: of six, index 0
        // is paired with index 3.
        const ZParticle& right = *fired[fired.size() / 2];
        // Truncation costs up to a point a tick.
        EXPECT_NEAR(400 - left.x, right.x - 400, 3) << id;
        flying += right.emitter.velocity.x > 0;
        // Particles left over from this id would shift the halves of the next one.
        ParticleGroup::sharedParticleGroup().cleanAllParticle(kLiveParticleLists);
    }
    // Motionless particles mirror each other trivially, so at least three must really fly for the
    // check to mean anything.
    EXPECT_GE(flying, 3);
    EXPECT_THAT(world().getRootNode(RootLayer::Particles)->children(), IsEmpty());
}

TEST_F(Spawns, AParticleAcceleratesPausesAndHandsOver)
{
    ZObject& firer = addActor();
    ParticleDate emitter;
    emitter.velocity = {5, 0};
    emitter.acceleration = {0.5f, 0};
    emitter.followUpId = 191;
    firer.createParticle(projectile(emitter), 0);
    const RefPtr<ZParticle> bolt = particles()[0];
    tick(3);
    ParticleGroup::sharedParticleGroup().onPause(kProjectileList);
    tick(3);
    // The velocity grows before the move and the step is truncated: 5.5, 6 and 6.5 count as 5, 6
    // and 6, giving 417. The three paused ticks add nothing.
    EXPECT_EQ(bolt->x, 400 + 5 + 6 + 6);
    ParticleGroup::sharedParticleGroup().onResume(kProjectileList);
    bolt->emitter.velocity = bolt->emitter.acceleration = {};
    bolt->setDuration(0);
    for (int i = 0; i < 400 && bolt->isAlive(); ++i)
        tick();
    EXPECT_THAT(particles(), SizeIs(2));
}

TEST_F(Spawns, WhatIsMissingSpawnsNothing)
{
    ZObject& actor = addActor();
    ParticleItems items = projectile({}, ParticleClass::FollowEnemy);
    items.placement = ParticlePlacement::SpawnPoint;
    actor.createParticle(items, 0);
    actor.createParticleWithWarn(items, 0);
    actor.createADispersematrix();
    actor.createAApear();
    EXPECT_THAT(particles(), IsEmpty());
    EXPECT_EQ(world().getAvailableExtendActor(), kFirstSpawnSlot);

    // Placed on the actor itself, the particle does appear, but with no enemy to follow it stays
    // at 400.
    items.placement = ParticlePlacement::Self;
    actor.createParticle(items, 0);
    tick(2);
    EXPECT_EQ(particles()[0]->x, 400);
}

TEST_F(Spawns, AnIntervalSpacesItsSpawns)
{
    ZObject& actor = addActor();
    actor.intervals.emplace_back(SummonInterval::create({.id = 191}, 3, 20));
    std::vector<int> firings;
    for (int i = 0; i <= 40; ++i) {
        actor.logicSummonInterval();
        // The stage is not ticked, so fired particles stay and the list grows just when the
        // interval fires, one particle at a time.
        if (particles().size() > firings.size())
            firings.push_back(i);
    }
    EXPECT_THAT(firings, ElementsAre(0, 20, 40));
    // With no spacing, all three shots fall in one call and take the total from 3 to 6. Finished
    // intervals leave the actor's list.
    actor.intervals.emplace_back(SummonInterval::create({.id = 191}, 3, 0));
    actor.logicSummonInterval();
    EXPECT_THAT(particles(), SizeIs(6));
    EXPECT_THAT(actor.intervals, IsEmpty());
}

TEST_F(Spawns, PooledSummonsPlayTheirChainAndReturn)
{
    ZObject& host = addActor();
    addTemplate(ClassId{67}, kAppearanceRow);
    host.setFacing(Direction::Left);
    SummonItems items;
    items.row = kAppearanceRow;
    items.offsetX = 50;
    // Asks for one more than the pool holds; the surplus request yields no summon.
    for (int i = 0; i < MZSummon::kPoolSize + 1; ++i)
        host.createZSummon(items, 0);
    ASSERT_THAT(host.summons, SizeIs(MZSummon::kPoolSize));
    const RefPtr<ZObject> summon = host.summons[0];
    // Facing left turns the offset of 50 around: 400 - 50.
    EXPECT_EQ(summon->worldX(), 350);
    EXPECT_EQ(summon->classId(), ClassId::Enemy30);
    EXPECT_EQ(world().getZObject(summon->slot()), summon);

    // Advances this summon alone, so the others stay. Once its chain has played it is flagged
    // Removed and leaves the host's list, and the next request hands out the same object with the
    // flag cleared.
    for (int i = 0; i < 30 && !summon->hasFlag(ActorFlag::Removed); ++i) {
        summon->updateAnimation();
        summon->action();
    }
    EXPECT_THAT(host.summons, SizeIs(MZSummon::kPoolSize - 1));
    host.createZSummon(items, 0);
    EXPECT_EQ(host.summons.back(), summon);
    EXPECT_FALSE(summon->hasFlag(ActorFlag::Removed));
    MZSummon::sharedMZSummon().cleanAllSummonWithState(GameState::Run);
    EXPECT_THAT(host.summons, IsEmpty());
}

TEST_F(Spawns, AKeyFrameFiresItsOwnParticleOrTheSkills)
{
    // An ordinary key fires its own particle whatever the skill says, though not for a Minion.
    // kSkillParticleKey defers to the current skill: without one nothing fires, 0 repeats fire at
    // once, and 3 queue an interval with no shot yet. An empty optional means no skill, which
    // differs from 0 repeats.
    const struct {
        ClassId classId;
        int key;
        std::optional<int> skillRepeats;
        int fired, intervals;
    } cases[] = {
        {ClassId::Enemy30, kArrow, {}, 1, 0},
        {ClassId::Minion, kArrow, {}, 0, 0},
        {ClassId::Enemy30, kSkillParticleKey, {}, 0, 0},
        {ClassId::Enemy30, kSkillParticleKey, 0, 1, 0},
        {ClassId::Enemy30, kSkillParticleKey, 3, 0, 1},
        {ClassId::Enemy30, kArrow, 3, 1, 0},
    };
    for (const auto& expected : cases) {
        ZObject& actor = addActor(expected.classId);
        if (expected.skillRepeats) {
            actor.currentSkill = Skill::create();
            actor.currentSkill->particleId = kArrow;
            actor.currentSkill->repeatCount = *expected.skillRepeats;
        }
        showFrame(actor, expected.key);
        actor.checkFrameWithParticle();
        EXPECT_THAT(particles(), SizeIs(expected.fired));
        EXPECT_THAT(actor.intervals, SizeIs(expected.intervals));
        ParticleGroup::sharedParticleGroup().cleanAllParticle(kProjectileList);
    }
}

TEST_F(Spawns, APooledSummonStrikesForItsSummonersSide)
{
    addTemplate(ClassId{67}, kAppearanceRow);
    ZObject& hero = addActor(ClassId::Hero, 100, kHero0Row);
    ZObject& monster = addActor();
    hero.initDefaultBuff(2001100);
    SummonItems items;
    items.row = kAppearanceRow;
    // The hero goes first, and its summon costs the monster 10. The monster's summon then hits the
    // hero and must leave its own summoner at 10.
    for (ZObject* summoner : {&hero, &monster}) {
        summoner->createZSummon(items, 0);
        ZObject& summon = *summoner->summons.at(0);
        AnimationAction& frame = showFrame(summon, 0, FrameKind::HitAlways);
        frame.hitIdPlusOne = 1;
        frame.attackerFreeze = 4;
        summon.hurtEnemys();
        // Repeating the strike on the same frame must add nothing, so the damage stays at one
        // blow.
        summon.hurtEnemys();
        EXPECT_EQ(monster.damageTaken, 10);
        EXPECT_EQ(hero.damageTaken, summoner == &hero ? 0 : 10);
    }
    EXPECT_NE(monster.checkExsitBuff(BuffId::BreakArmour), nullptr);
}

TEST_F(Spawns, AWarningRemembersTheFacingAndLiesWhereTheParticleLands)
{
    ZObject& caster = addActor();
    addTemplate(ClassId::Warning, 2);
    caster.setFacing(Direction::Left);
    caster.setMoveDirection(Direction::UpLeft);
    caster.createParticleWithWarn(*world().getParticlesItems(191, Direction::Left), 191);
    const ZObject* marker = world().getZObject(kFirstSpawnSlot);
    ASSERT_NE(marker, nullptr);
    // The marker keeps the facing, not the diagonal move direction set above.
    EXPECT_EQ(marker->warning->facing, Direction::Left);
    EXPECT_EQ(marker->worldX(), 400);
}

TEST_F(Spawns, OnlyAParticlesWarningCarriesTheSoundOfItsFrame)
{
    constexpr int kFrameSound = 27;
    ZObject& caster = addActor();
    addTemplate(ClassId::Warning, 2);
    caster.warningSoundId = kFrameSound;
    SummonItems summon;
    summon.placement = SummonPlacement::Summoner;
    const struct {
        SpawnKind kind;
        int sound;
    } cases[] = {{SpawnKind::Particle, kFrameSound}, {SpawnKind::Summon, 0}};
    for (const auto& expected : cases) {
        // Asked for before the spawn, which is expected to take this very slot; asked afterwards,
        // it would name the next free one.
        const int slot = world().getAvailableExtendActor();
        if (expected.kind == SpawnKind::Particle)
            caster.createParticleWithWarn(*world().getParticlesItems(191, Direction::Right), 191);
        else
            caster.createZSummonWithWarn(summon, 1);
        const ZObject* marker = world().getZObject(slot);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->warning->kind, expected.kind);
        // The caster still holds sound 27 in both rounds, so the 0 on a summon's marker shows that
        // it was not passed on.
        EXPECT_EQ(marker->warningSoundId, expected.sound);
    }
}

} // namespace
} // namespace game
