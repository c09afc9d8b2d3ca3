#pragma once

#include "actors/Box.h"
#include "actors/SpawnRecords.h"
#include "actors/particles/ParticleDate.h"
#include "core/graphics/PlayState.h"
#include "core/ids/GameState.h"

#include <optional>

namespace game {

class BaseEffect;
class ZAnimation;
class ZObject;
enum class FrameKind;

/// A particle system with a place in the world. This class stays where it was spawned and hurts nobody.
class ZParticle : public Ref {
public:
    static constexpr int kOwnDuration = -1;

    static ZParticle* create() { return makeParked<ZParticle>(); }

    /// Starts the system at the anchor plus the offset. Set the public fields first.
    virtual void initWithFile(const std::string& file, ZObject& owner, ZObject* target, int offsetX, int offsetY);
    virtual void logic();
    /// Takes it out of the scene and lets go of every actor, so that neither keeps the other alive.
    void discard();

    /// 0 ends the emission; what has been emitted fades by itself.
    void setDuration(int ticks);
    /// A picture of "icon/buff/" for all its emitters.
    void setTexture(const std::string& iconName);
    /// Anchors it where the actor is now.
    void setXYRelativeObj(ZObject& anchor);
    void onPause();
    void onResume();
    bool isAlive() const { return !m_dead; }
    bool isPaused() const { return m_paused; }
    /// Counts down the pause after a hit; true while it lasts.
    bool checkSpasticity();
    void cleanAllEffect();
    /// Stops its sounds.
    void stopAllEffects();
    ParticleSystem* system() const { return m_system; }

    ParticleDate emitter;
    int hitBoxColumn = kNoHitBox;
    int anchorX = 0;
    int anchorY = 0;
    bool mirrorsOffset = false;
    int x = 0;
    int y = 0;
    GameState gameState = GameState::Run;

    // What it is the look of, and ends with.
    BuffId buffId = BuffId::None;
    int buffLevel = 0;
    TimedEffect timedEffect{};
    std::optional<int> auxiliarySkillId;

protected:
    void moveTo(int worldX, int worldY);
    void follow(const ZObject& actor);
    void checkDeadOutOfScreen();
    void checkHurtEnemy();

    RefPtr<ZObject> m_owner;
    RefPtr<ZObject> m_target;
    RefPtr<ZObject> m_snapshot; ///< The owner's combat values at the time of firing.

private:
    void joinScene();
    void joinOwner();
    void checkAnimation();
    void updateAnimation();
    FrameKind frameKind() const;
    void initAllEffect();
    void logicGEffect();
    void checkAttackBox();
    void checkExcuteOver();
    bool checkAttackList(const ZObject& victim) const;
    bool touches(const ZObject& victim) const;
    bool strike(ZObject& victim);
    void hurtEnemy();
    void checkDeadAfterAttackEnemy(bool hit);

    RefPtr<ParticleSystem> m_system;
    RefPtr<ZObject> m_relative;
    RefPtr<ZAnimation> m_hitBoxes;
    PlayState m_frameState;
    ModulePoses m_poses;
    Box m_attackBox;
    std::vector<int> m_hitSlots;
    std::vector<RefPtr<BaseEffect>> m_screenEffects;
    std::vector<unsigned> m_soundHandles;
    std::string m_iconName;
    int m_durationTicks = kOwnDuration;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_freezeTicks = 0;
    bool m_paused = false;
    bool m_dead = false;
};

/// Ends the emission of the particles that pass the test, and takes them off an actor's list.
template <class Test>
void endParticlesIf(std::vector<RefPtr<ZParticle>>& list, Test test)
{
    for (ZParticle* particle : list) {
        if (test(*particle))
            particle->setDuration(0);
    }
    std::erase_if(list, [&](const ZParticle* particle) { return test(*particle); });
}

/// Flies by its velocity and acceleration.
class FireParticle : public ZParticle {
public:
    void logic() override;
};

class FollowHostParticle : public ZParticle {
public:
    void logic() override;
};

/// Without a target it stays where it was spawned.
class FollowEnemyParticle : public ZParticle {
public:
    void logic() override;
};

class ZParticleFactory {
public:
    static const ZParticleFactory& sharedZParticleFactory();
    /// It holds nothing.
    static void purgeZParticleFactory() {}

    /// None for an unknown class.
    RefPtr<ZParticle> createZParticle(ParticleClass type) const;
};

} // namespace game
