/*
 * Drives the status systems of single actors on a bare stage: fury, the bought blessing and
 * auxiliary skills. The tests mostly call the step methods themselves instead of ticking the
 * world, so a count of calls is a count of steps. They then check that the state on the actor, its
 * particles and the script variables begin and end together.
 */
#include "tests/actors/BareStage.h"

#include "core/items/Skill.h"

namespace game {
namespace {

using testing::IsEmpty, testing::SizeIs;
using ActorStatus = BareStage;

TEST_F(ActorStatus, FuryDrainsItsBarAndTakesItsLookAlong)
{
    ZObject& rival = addActor(ClassId::MirrorHero0, 400, kRival0Row);
    rival.addfullSP();
    rival.intoFuryState();
    EXPECT_TRUE(rival.timedEffectOn[TimedEffect::Hero0Fury]);
    EXPECT_THAT(particles(kEffectParticleList), SizeIs(1));
    for (int i = 0; i < 200; ++i)
        rival.logicFurySystem();
    EXPECT_EQ(rival.fury.value, 500);
    // 200 steps left 500, and another 200 are enough to end the fury. The ticks after them give
    // its effects time to go.
    for (int i = 0; i < 200; ++i)
        rival.logicFurySystem();
    tick(60);
    EXPECT_FALSE(rival.fury.on);
    EXPECT_THAT(rival.timedEffects, IsEmpty());
    EXPECT_THAT(particles(), IsEmpty());
    EXPECT_THAT(world().getRootNode(RootLayer::MapBack)->children(), IsEmpty());
}

TEST_F(ActorStatus, TheBlessingRunsDownUntilTheTenth)
{
    ZObject& actor = addActor();
    const int maxHP = actor.getMAXHP();
    actor.intoStrengthenAttribute(true, 2);
    actor.updateStrengthenAttribute();
    EXPECT_GT(actor.getHP(), maxHP);
    EXPECT_EQ(world().scriptVar(ScriptVar::BlessingOn), 1);
    // The blessing was given with 2, so the second update ends it and the maximum HP falls back.
    actor.updateStrengthenAttribute();
    EXPECT_EQ(actor.getMAXHP(), maxHP);
    EXPECT_EQ(world().scriptVar(ScriptVar::BlessingOn), 0);

    actor.blessing.mStrengthAttributeBuyCount = 10;
    actor.intoStrengthenAttribute(true, 0);
    actor.updateStrengthenAttribute();
    // At a buy count of 10 the counter stands at 12000 after an update, although 0 was passed in.
    EXPECT_EQ(actor.blessing.mStrengthAttributeCount, 12000);
}

TEST_F(ActorStatus, AnAuxiliarySkillRunsThenCools)
{
    ZObject& actor = addActor();
    Skill* skill = actor.activeSkills.emplace_back(Skill::create());
    skill->type = SkillType::Auxiliary;
    skill->particleId = 191;
    skill->runTicks = 2;
    skill->coolDownTicks = 3;
    skill->checkOpen(1);
    const auto tryOften = [&] {
        // Many checks in a row must still start the skill once at most, hence the single particle
        // below.
        for (int i = 0; i < 1000; ++i)
            actor.checkAuxiliarySkill();
    };
    tryOften();
    EXPECT_THAT(actor.auxiliaryParticles, SizeIs(1));
    EXPECT_FALSE(actor.isSkillState());
    actor.logicSkill();
    actor.logicSkill();
    tryOften();
    EXPECT_FALSE(skill->running);
    EXPECT_THAT(actor.auxiliaryParticles, IsEmpty());
    // The cool-down counts from the start of the skill, not from the end of its run: two steps end
    // the run of 2, and the third completes the 3.
    actor.logicSkill();
    tryOften();
    EXPECT_TRUE(skill->running);

    skill->setLevel(7);
    actor.totalSkillPoint = 30;
    actor.sublimeSkillPoint();
    EXPECT_EQ(skill->getLevel(), 1);
    EXPECT_EQ(actor.freedomSkillPoint, 30);
}

} // namespace
} // namespace game
