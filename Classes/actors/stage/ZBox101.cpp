/*
 * Plays a dropped chest as a small state machine. initState rolls the content, takes the look from
 * it and starts the entrance; action() then calls one handler per tick for the present phase.
 * Touching the chest starts the opening, and the item is handed over when that animation ends,
 * just before the chest leaves the world.
 */
#include "actors/stage/ZBox101.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/data/DuplicateInfos.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "core/tables/RewardRolls.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

constexpr std::array kLookByColor{0, 1, 1, 2, 2, 3, 3, 3};
constexpr int kLookCount = 4;
// In front of the place where the monster fell.
constexpr int kDropOffsetY = 5;

} // namespace

void ZBox101::initState()
{
    // The roll sets m_look, which enter() needs to work out the state.
    createDropGoods();
    enter(Phase::ComingIn);
    if (spellcaster) {
        setWorldX(spellcaster->worldX());
        setWorldY(spellcaster->groundY() + kDropOffsetY);
    }
}

void ZBox101::createDropGoods()
{
    const ZGame& game = world();
    // Without an entered duplicate the chest stays empty; it can still be opened, but pickBox
    // gives nothing.
    if (!game.enteredDuplicate)
        return;
    m_content = rollDrop(chestId, game.enteredDuplicate->getLevel(game.levelMode), equipmentLevel);
    if (m_content && m_content->kind == PrizeKind::Equipment) {
        const Weapon* piece = WeaponSystem::sharedWeaponSystem().getAWeaponStencil(m_content->id);
        const auto color = static_cast<std::size_t>(piece->color);
        // Colour 3 gives look 2. A colour outside the table, also a negative one, which the cast
        // makes huge, gives look 0.
        m_look = color < kLookByColor.size() ? kLookByColor[color] : 0;
    }
}

void ZBox101::enter(Phase phase)
{
    // Look 2 in the phase Standing is own state 2 * 4 + 1 = 9, and action() gets the phase back as
    // 9 % 4 = 1.
    setState(ActorState::FirstOwn + (m_look * toInt(Phase::Count) + toInt(phase)));
}

void ZBox101::checkAppearanceStyle()
{
    ZObject::checkAppearanceStyle();
    joinListsIfActive();
}

void ZBox101::action()
{
    ZObject::action();
    const int own = toInt(state()) - toInt(ActorState::FirstOwn);
    if (own < 0 || own >= kLookCount * toInt(Phase::Count))
        return;
    // The handlers must stand in the order of Phase, because the remainder is used as the index.
    constexpr std::array kHandlers{&ZBox101::doBox_In, &ZBox101::doBox_Stand, &ZBox101::doBox_Pick,
                                   &ZBox101::doBox_Out};
    (this->*kHandlers[own % toInt(Phase::Count)])();
}

void ZBox101::doBox_In()
{
    if (isActionOver())
        enter(Phase::Standing);
}

void ZBox101::doBox_Stand()
{
    openIfTouched();
}

void ZBox101::doBox_Pick()
{
    // This phase does not test for a touch, so a hero who stays on the chest cannot open it twice.
    if (isActionOver()) {
        pickBox();
        vanish();
    }
}

void ZBox101::doBox_Out()
{
    if (isActionOver())
        vanish();
    else
        openIfTouched();
}

bool ZBox101::isCollisionWithHero() const
{
    // The hero's ground point has to be in the box; overlapping bodies are not enough.
    return collisionBox.contains(world().hero->worldX(), world().hero->groundY());
}

void ZBox101::openIfTouched()
{
    if (isCollisionWithHero()) {
        playEffect(Sound::PickUp);
        enter(Phase::Opening);
    }
}

void ZBox101::pickBox() const
{
    if (!m_content)
        return;
    ZGame& game = world();
    if (m_content->kind == PrizeKind::Equipment) {
        // Nothing is displayed when the hero gets no piece, and the same holds for goods below.
        if (Weapon* piece = game.hero->createAWeapon(m_content->id))
            game.displayADropWeapon(*piece, 1);
    } else if (const GoodsBase* goods = game.hero->addAGoods(m_content->id, 1)) {
        game.displayADropGoods(*goods, 1);
    }
}

void ZBox101::vanish()
{
    unactivateMyself();
    world().removeZObject(this);
}

} // namespace game
