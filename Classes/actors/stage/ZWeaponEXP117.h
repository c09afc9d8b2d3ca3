#pragma once

#include "actors/stage/StageObject.h"
#include "platform/armature/Armature.h"
#include "platform/base/Lifetime.h"

namespace game {

/// Shows off a weapon, which `ScriptVar::ShowcaseWeapon` picks, until a script sends it away.
class ZWeaponEXP117 : public StageObject {
public:
    ZWeaponEXP117() { kind = ActorKind::Interactive; }

    void Clean() override;
    void setActived() override;
    /// Plays the leaving animation first.
    void unactivateMyself() override;
    void paint() override;

    void initWeaponState();
    void animationEvent(Armature& armature, platform::MovementEvent event);
    const Armature* armature() const { return m_armature; }

protected:
    void wake() override {}

private:
    void enter(ActorState newState, int movement);

    RefPtr<Armature> m_armature;
    platform::Lifetime m_lifetime;
};

} // namespace game
