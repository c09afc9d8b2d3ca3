/*
 * Runs two marks on the ground, both drawn as aura rings that start clear and fade in. The warning
 * waits for its ring's actions to end, then has the caster release a particle or a summon. The
 * zone compares the hero's place with a fixed box in each turn, and gives or takes a sheltering
 * buff as the hero crosses the edge.
 */
#include "actors/hazards/ZGroundMarks.h"

#include "actors/SpawnRecords.h"
#include "actors/ZAuraMatrix.h"
#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffSystem.h"
#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/world/ZGame.h"
#include "platform/scene/Actions.h"

#include <algorithm>

namespace game {
namespace {

using namespace platform::actions;

constexpr int kZoneLifeTicks = 200;
constexpr int kZoneFadeOutTicks = 10;
constexpr int kShelterLevel = 9;
// The picture is drawn wider than the zone, whose edge lies within its glow.
constexpr float kZonePictureScaleX = 2;
constexpr float kZoneScaleX = 1.5f;
constexpr float kZoneScaleY = 0.4f;

float secondsOf(int ticks)
{
    // Durations are counted in ticks here, but the actions take seconds.
    return static_cast<float>(ticks) / kTicksPerSecond;
}

float fractionOf(int percent)
{
    return static_cast<float>(percent) / ZTools::kPercent;
}

ZAuraMatrix& addClearRing(ZObject& mark, std::string_view picture)
{
    ZAuraMatrix* ring = ZAuraMatrix::create(picture);
    ring->setOpacity(0);
    // `action` finds the ring through this list, to wait for its fade or to start one.
    mark.auras.own.emplace_back(ring);
    return *ring;
}

} // namespace

void ZEnemy92::initWarning(int fadeTicks, int scaleXPercent, int scaleYPercent, int planeScaleYPercent)
{
    auraNode().setScale(1, fractionOf(planeScaleYPercent));
    ZAuraMatrix& ring = addClearRing(*this, "pic/warning.png");
    ring.setScale(fractionOf(scaleXPercent), fractionOf(scaleYPercent));
    // The fades run one after the other, so the release comes after twice `fadeTicks`: 15 gives
    // about 30 ticks of warning.
    ring.runAction(sequence({fadeIn(secondsOf(fadeTicks)), fadeOut(secondsOf(fadeTicks))}));
    setState(ActorState::Stand);
}

void ZEnemy92::action()
{
    const auto isFading = [](const ZAuraMatrix* ring) { return ring->runningActionCount() > 0; };
    // For an empty list this is true as well, so a mark without a ring goes on waiting.
    if (std::ranges::all_of(auras.own, isFading))
        return;
    if (warning)
        releaseSpawn();
    world().removeZObject(this);
}

void ZEnemy92::releaseSpawn()
{
    if (warningSoundId != 0)
        playEffect(warningSoundId);
    // A copy of the caster, so what it summons escapes the caster's caps and does not die with it.
    ZObject& caster = *getSpellcaster();
    caster.setRelativer(getRelativer());
    // Particles are looked up by facing too, and any other kind is taken as a summon. An id
    // without a record releases nothing, and the mark still goes away.
    if (warning->kind == SpawnKind::Particle) {
        if (const auto items = world().getParticlesItems(warning->id, warning->facing))
            caster.createParticle(*items, warning->id);
    } else if (const auto items = world().getSummonItems(warning->id)) {
        caster.createZSummon(*items, warning->id);
    }
}

ZEnemy93::ZEnemy93() : m_lifeTicks(kZoneLifeTicks) {}
ZEnemy93::~ZEnemy93() = default;

void ZEnemy93::initWarning(int fadeTicks, int, int, int)
{
    auraNode().setScale(kZonePictureScaleX, kZoneScaleY);
    ZAuraMatrix& ring = addClearRing(*this, "pic/disperseMatrix.png");
    ring.runAction(fadeIn(secondsOf(fadeTicks)));

    // The size comes from the unscaled picture: 200 by 200 gives a zone of 300 by 80, under a
    // picture drawn 400 wide.
    const int width = static_cast<int>(ring.contentSize().width * kZoneScaleX);
    const int height = static_cast<int>(ring.contentSize().height * kZoneScaleY);
    // Centred on the mark's position at this moment, so the mark must be in place before the call.
    // At x 500 a width of 300 spans 350 to 650.
    m_zone = {worldX() - width / 2, worldY() - height / 2, width, height};
    // Kept for the whole life of the zone, because the hero may leave and come back, and a
    // produced buff would otherwise end with the frame.
    m_shelter = BuffSystem::produceBuff(BuffId::DisperseMatrix, kShelterLevel);
}

void ZEnemy93::action()
{
    ZHero& hero = *world().hero;
    const bool inside = m_zone.contains(hero.worldX(), hero.groundY());
    // The hero's status flag tells whether the shelter is on, so nothing is done while the hero
    // stays on one side of the edge.
    if (hero.status.disperseMatrix && !inside)
        hero.removeABuffInfo(BuffId::DisperseMatrix);
    else if (!hero.status.disperseMatrix && inside && m_shelter)
        m_shelter->affectObject(hero);

    // Tested before the countdown, so it holds just once: from 200, the fade starts in turn 191
    // and the zone goes in turn 200.
    if (m_lifeTicks == kZoneFadeOutTicks) {
        for (ZAuraMatrix* ring : auras.own)
            ring->runAction(fadeOut(secondsOf(kZoneFadeOutTicks)));
    }
    if (--m_lifeTicks <= 0) {
        // A hero still inside would otherwise keep the shelter, as no later turn of this zone
        // could take it off.
        hero.removeABuffInfo(BuffId::DisperseMatrix);
        world().removeZObject(this);
    }
}

} // namespace game
