/*
 * A fixture that builds just enough of the world to test actors by hand. SetUp hangs the root
 * layers under a manager, runs the scene and loads the tables, actions and particles; a test then
 * adds actors and moves time on with `tick`. TearDown checks that the host saw no errors, cleans
 * the actors and then purges the shared systems, with the world last.
 */
#pragma once

#include "actors/buffs/BuffSystem.h"
#include "actors/hero/ZHero.h"
#include "actors/particles/MParticles.h"
#include "actors/particles/ParticleGroup.h"
#include "actors/particles/ZParticle.h"
#include "actors/summons/MZSummon.h"
#include "core/app/GameManager.h"
#include "core/data/GlobalData.h"
#include "core/effects/GameEffect.h"
#include "core/graphics/AniManager.h"
#include "core/graphics/XAction.h"
#include "core/graphics/ZAnimation.h"
#include "core/world/ZGame.h"
#include "platform/backend/HeadlessHost.h"
#include "platform/scene/Director.h"

#include <gmock/gmock.h>

namespace game {

/// An actor that stands still and takes whatever comes.
class Dummy : public ZObject {
public:
    bool canBeHurt() const override { return true; }
    bool canAttachDebuff() const override { return true; }
    bool needSwitchToHurt(int) const override { return false; }
};

/// The world's root layers and the shipped effects, with no level and no game tick: a test ticks what it looks at.
class BareStage : public testing::Test {
protected:
    void SetUp() override
    {
        ZGame& game = world();
        game.gameManager = m_manager;
        std::array<Node*, kRootLayerCount> roots{};
        // `roots` is filled in the order of the tags, so a parent layer needs a lower tag than its
        // children; otherwise its entry would still be null here.
        for (int tag = 0; tag < kRootLayerCount; ++tag) {
            const std::optional<RootLayer> parent = parentOf(RootLayer{tag});
            roots[tag] = Node::create();
            (parent ? roots[toInt(*parent)] : m_manager.get())->addChild(roots[tag], tag, tag);
        }
        platform::Scene* scene = platform::Scene::create();
        scene->addChild(m_manager);
        platform::Director::shared().runScene(scene);
        game.curState = GameState::Run;
        game.hero = makeRef<ZHero>(); // Off stage: every hit gives it fury.
        // Makes room for the variables and zeroes them, so it has to come before the two that are
        // set.
        game.scriptVars.assign(256, 0);
        game.setScriptVar(ScriptVar::NeverMiss, 1);
        game.setScriptVar(ScriptVar::FixedDamage, 10);
        // A fatal failure in SetUp skips the test's body, but TearDown still runs.
        ASSERT_TRUE(game.data->loadGlobleXML());
        ASSERT_TRUE(XAction::sharedXAction().loadDefaultLib());
        ASSERT_TRUE(MParticles::sharedParticles().loadParticles("bullets/Particle_Test.bin"));
        m_host.step();
    }

    void TearDown() override
    {
        EXPECT_THAT(m_host.errors(), testing::IsEmpty());
        MZSummon::purgeMZSummon();
        for (RefPtr<ZObject>& actor : world().objectTable) {
            // The slot is emptied before Clean runs, while the temporary reference keeps the actor
            // alive until the call returns.
            if (actor)
                std::exchange(actor, nullptr)->Clean();
        }
        world().actorList.clear();
        world().hero.reset();
        ParticleGroup::purgeParticleGroup();
        MParticles::purgeParticles();
        BuffSystem::purgeBuffSystem();
        GameEffect::purgeGameEffect();
        AniManager::purgeAniManager();
        XAction::purgeXAction();
        ZAnimation::clearVarry();
        // The world goes last, because the steps above still reach through it.
        ZGame::pureZGame();
    }

    /// Every base value is 1000 + 100 x its index, so that a formula which reads the wrong one shows.
    Dummy& addActor(ClassId classId = ClassId::Enemy30, int x = 400, int row = 2)
    {
        const auto actor = makeRef<Dummy>();
        // The slot given here must be the one used in `objectTable` below, so `m_nextSlot` grows
        // only there.
        actor->initBaseInfo(std::array{toInt(classId), row, m_nextSlot, 0, 0, 0, x, 400});
        actor->kind = classId == ClassId::Hero ? ActorKind::Hero : ActorKind::Monster;
        // The box reaches 20 points to each side of x and from 300 to 400, where the actor's
        // ground lies.
        actor->collisionBox = {x - 20, 300, 40, 100};
        // Index 1 gets 1100, the full health from which the buff tests count; index 8 gets 1800.
        for (int i = 1; i <= toInt(Attribute::MoveSpeed); ++i)
            actor->baseProperties[i] = 1000 + 100 * i;
        // Set before the update, so that the actor starts with full health.
        actor->refillPending = true;
        actor->updateAllAttribute();
        actor->setActived();
        world().objectTable[m_nextSlot++] = actor;
        world().actorList.emplace_back(actor);
        return *actor;
    }

    /// Ticks the buffs of every actor, the particles and the frame clock.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            // The hero made in SetUp is not put into this list, so its buffs do not tick here.
            for (ZObject* actor : world().actorList)
                actor->logicBuffSystem();
            ParticleGroup::sharedParticleGroup().logic();
            m_host.step();
        }
    }

    static ParticleGroup::Particles particles(int mask = kLiveParticleLists)
    {
        return ParticleGroup::sharedParticleGroup().particles(mask);
    }

    // Declared before `m_manager`, so it is built first and outlives that reference.
    platform::HeadlessHost m_host;

private:
    RefPtr<GameManager> m_manager = makeRef<GameManager>();
    int m_nextSlot = 1;
};

} // namespace game
