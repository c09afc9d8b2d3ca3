/*
 * Runs a showcase as three armature movements: coming in, hovering, leaving. setActived builds the
 * armature, and animationEvent moves on when a movement reports anything but its start. A request
 * to deactivate only starts the leaving movement; the base class deactivates the actor once that
 * ends. m_armature doubles as the sign that there is something to animate: after Clean has dropped
 * it, paint and late events do nothing.
 */
#include "actors/stage/ZWeaponEXP117.h"

#include "core/items/WeaponSystem.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

constexpr ActorState kComingIn = ActorState::FirstOwn;
constexpr ActorState kLeaving = ActorState::FirstOwn + 1;

enum Movement { kComeIn, kHover, kLeave };

// Values of `ScriptVar::ShowcaseWeapon`.
constexpr int kShowAdvised = 0;
constexpr int kShowLegend = 1;
constexpr int kHero0Legend = 334;
constexpr int kHero1Legend = 335;

int shownWeaponId()
{
    const ZGame& game = world();
    switch (game.scriptVar(ScriptVar::ShowcaseWeapon)) {
    case kShowAdvised:
        return game.getNeedAdviceEquipMent(game.levelMode);
    case kShowLegend:
        return game.heroID == kHero0Row ? kHero0Legend : kHero1Legend;
    default:
        return 0;
    }
}

} // namespace

void ZWeaponEXP117::Clean()
{
    // First, so that the deactivation starts no animation.
    m_armature.reset();
    ZObject::Clean();
}

void ZWeaponEXP117::setActived()
{
    // Read before the base call sets the flag, so that a second activation does not build a new
    // armature and start the entrance again.
    const bool wasActive = hasFlag(ActorFlag::Active);
    ZObject::setActived();
    if (!wasActive)
        initWeaponState();
}

void ZWeaponEXP117::initWeaponState()
{
    m_armature = Armature::create("WeaponAppear");
    const int id = shownWeaponId();
    // Icon files count from 1: iconId 4 loads WP_5.png. For a negative id or an unknown weapon the
    // armature keeps its own image.
    if (const Weapon* weapon = id >= 0 ? WeaponSystem::sharedWeaponSystem().getAWeaponStencil(id) : nullptr)
        m_armature->setBoneImage("WP_ICON", fmt::format("WP_{}.png", weapon->iconId + 1));
    m_armature->setMovementListener(m_lifetime.guard([this](Armature& armature, platform::MovementEvent event,
                                                            const std::string&) { animationEvent(armature, event); }));
    enter(kComingIn, kComeIn);
}

void ZWeaponEXP117::animationEvent(Armature&, platform::MovementEvent event)
{
    if (event == platform::MovementEvent::Start || !m_armature)
        return;
    // Events during the hover match neither branch, so it lasts until unactivateMyself is called.
    if (state() == kComingIn)
        enter(ActorState::Stand, kHover);
    else if (state() == kLeaving)
        ZObject::unactivateMyself();
}

void ZWeaponEXP117::unactivateMyself()
{
    if (m_armature)
        enter(kLeaving, kLeave);
    else
        ZObject::unactivateMyself();
}

void ZWeaponEXP117::paint()
{
    if (!m_armature)
        return;
    m_armature->setPosition(static_cast<float>(worldX()), static_cast<float>(world().screenY(worldY())));
    world().getRootNode(RootLayer::Actors)->addChild(m_armature, zOrder() + 1);
}

void ZWeaponEXP117::enter(ActorState newState, int movement)
{
    m_armature->playWithIndex(movement);
    setState(newState);
}

} // namespace game
