/*
 * Creates the actors that another actor brings in, and keeps the ties between them. createZSummon
 * takes a pooled or a newly made actor, enrols it in the world's table and places it. The variants
 * with a warning put down a marker that carries the spawn to come. A summon and its parent refer
 * to each other, so cleanSummonParent and postSummonList undo both ends. A spellcaster is kept as
 * a snapshot, not as the live actor.
 */
#include "actors/ZObject.h"

#include "actors/SpawnRecords.h"
#include "actors/Targets.h"
#include "actors/hero/ZHero.h"
#include "actors/summons/MZSummon.h"
#include "actors/summons/ZSummon.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kDisperseFadeTicks = 10;

int forward(const ZObject& actor, int distance)
{
    return actor.facesLeft() ? -distance : distance;
}

bool hasRoomFor(const ZObject* stencil)
{
    // Reserves nothing: enrol asks for the slot again, so no other actor may be enrolled in
    // between.
    return stencil && world().getAvailableExtendActor() != kNoSlot;
}

/// Puts the actor into a spare slot, with the template's identity and place. Ask `hasRoomFor` first.
void enrol(ZObject& actor, const ZObject& stencil)
{
    const int slot = world().getAvailableExtendActor();
    world().objectTable[slot] = &actor;
    actor.initBaseInfo(stencil.baseInfo);
    // Written after initBaseInfo, which is given the template's values and could otherwise leave
    // the template's slot here.
    actor.baseInfo[BaseInfo::Slot] = slot;
}

ZObject* spawnPooled(int row, const ZObject& host)
{
    const ZObject* stencil = world().getObjStencilWithAni(row);
    // Room is checked first, so no pooled actor is taken when there is no slot for it.
    ZSummon* summon = hasRoomFor(stencil) ? MZSummon::sharedMZSummon().get() : nullptr;
    if (!summon)
        return nullptr;
    enrol(*summon, *stencil);
    summon->initProperty(stencil->properties);
    summon->initSpecial(row, host);
    summon->activateMyself();
    return summon;
}

ZObject* spawnOfClass(const SummonItems& items, ZObject& host)
{
    if (host.checkSummonList(items.classId) || items.classId == ClassId::Clone)
        return nullptr;
    const ZObject* stencil = world().getObjStencilWithAni(items.row);
    if (!hasRoomFor(stencil))
        return nullptr;
    const RefPtr<ZObject> summon = ZGame::produceActor(items.classId);
    enrol(*summon, *stencil);
    summon->initProperty(stencil->properties);
    summon->initAnimation();
    summon->activateMyself();
    // The caster is set before initState, so the first state can already use it; pooled summons
    // get theirs in createZSummon.
    summon->setSpellcaster(&host);
    summon->initState();
    return summon;
}

/// A marker or a zone, not yet active.
ZObject* spawnHazard(ClassId classId)
{
    const ZObject* stencil = world().getObjStencilWithAI(classId);
    if (!hasRoomFor(stencil))
        return nullptr;
    const RefPtr<ZObject> hazard = ZGame::produceActor(classId);
    enrol(*hazard, *stencil);
    hazard->initAnimation();
    return hazard;
}

void place(ZObject& summon, const SummonItems& items, const ZObject& summoner)
{
    // Uses the anchor's ground line, so a jump of the anchor does not lift the summon.
    const auto beside = [&](const ZObject& anchor, int offsetX) {
        summon.setWorldX(anchor.worldX() + offsetX);
        summon.setWorldY(anchor.groundY() + items.offsetY);
    };
    switch (items.placement) {
    case SummonPlacement::Summoner:
        // The offset follows the summoner's facing: 40 from x = 300 gives 340 to the right and 260
        // to the left. Beside the hero it is not mirrored.
        beside(summoner, forward(summoner, items.offsetX));
        break;
    case SummonPlacement::Hero:
    case SummonPlacement::HeroToo:
        beside(*world().hero, items.offsetX);
        break;
    case SummonPlacement::SpawnPoint:
        if (ZObject* point = summoner.getRelativer() ? summoner.getRelativer() : anyOf(world().getRandomPoint()))
            summon.setXYRelativeOBJ(*point);
        break;
    }
}

/// Puts a marker at the caster or at a spawn point. When it has faded, the spawn comes at the same anchor.
void warn(ZObject& caster, ZObject* anchor, const WarningShape& shape, int offsetX, const ObjWarning& spawn)
{
    // Without an anchor, a template or a free slot the warning is dropped, and the spawn with it.
    ZObject* marker = anchor ? spawnHazard(ClassId::Warning) : nullptr;
    if (!marker)
        return;
    marker->setXYRelativeOBJ(*anchor);
    // Comes after setXYRelativeOBJ so that this x is the one that stays. With the anchor at 500,
    // no offset, a shift of 20 and a width of 200, the sum is 620, less half the screen width.
    marker->setWorldX(anchor->worldX() + offsetX + shape.shiftX + shape.width / 2 - kScreenWidth / 2);
    marker->warning = std::make_unique<ObjWarning>(spawn);
    // Only a particle keeps the sound of the frame that warned of it; a summon comes in silence.
    if (spawn.kind == SpawnKind::Particle)
        marker->warningSoundId = caster.warningSoundId;
    marker->setSpellcaster(&caster);
    marker->initWarning(shape.fadeTicks, shape.width, shape.height, shape.planeHeight);
    marker->activateMyself();
}

} // namespace

void ZObject::createZSummon(const SummonItems& items, int)
{
    ZObject* summon = items.isPooled() ? spawnPooled(items.row, *this) : spawnOfClass(items, *this);
    if (!summon)
        return;
    if (items.isPooled())
        summon->setSpellcaster(this);
    summon->setSummonParent(this);
    summons.emplace_back(summon);
    summon->gameState = world().curState == GameState::UI ? GameState::UI : GameState::Run;
    // Placed before createAApear, as the effect takes the summon for its host.
    place(*summon, items, *this);
    if (world().fightMode == FightMode::Endless && !items.isPooled() && !checkSummonList(items.classId))
        summon->createAApear();
}

void ZObject::createZSummonWithWarn(const SummonItems& items, int id)
{
    if (!isOneOf(items.placement, SummonPlacement::Summoner, SummonPlacement::SpawnPoint))
        return;
    ZObject* anchor = items.placement == SummonPlacement::Summoner ? this : anyOf(world().getRandomPoint());
    warn(*this, anchor, items.warning, 0, {SpawnKind::Summon, id, facing()});
}

void ZObject::createParticleWithWarn(const ParticleItems& items, int id)
{
    if (!isOneOf(items.placement, ParticlePlacement::Self, ParticlePlacement::SpawnPoint))
        return;
    ZObject* anchor = items.placement == ParticlePlacement::Self ? this : anyOf(world().getRandomPoint());
    // A particle's offset moves its marker, mirrored by facing, while createZSummonWithWarn passes
    // 0 and leaves the offset out.
    warn(*this, anchor, items.warning, forward(*this, items.offsetX), {SpawnKind::Particle, id, facing()});
}

void ZObject::createAApear()
{
    if (ZObject* effect = spawnPooled(kAppearanceRow, *this))
        effect->gameState = gameState;
}

void ZObject::createADispersematrix()
{
    const ZObject* point = anyOf(world().getRandomPoint());
    ZObject* zone = point ? spawnHazard(ClassId::DisperseZone) : nullptr;
    if (!zone)
        return;
    zone->setWorldX(point->worldX());
    zone->setWorldY(point->worldY());
    zone->initWarning(kDisperseFadeTicks, 0, 0, 0);
    zone->activateMyself();
}

void ZObject::setSpellcaster(const ZObject* caster)
{
    RefPtr<ZObject> snapshot;
    // The snapshot keeps the values of this moment, so later changes to the caster's attributes or
    // level do not reach it. It is built before the old one is replaced, so the actor's present
    // spellcaster may be passed in.
    if (caster) {
        snapshot = makeRef<ZObject>();
        snapshot->copyFromHost(*caster);
    }
    spellcaster = snapshot;
}

ZObject* ZObject::getSpellcaster()
{
    return spellcaster ? spellcaster.get() : this;
}

void ZObject::copyFromHost(const ZObject& host)
{
    attributes = host.attributes;
    baseInfo = host.baseInfo;
    // Buffs are appended while the other values are replaced, so a second copy into the same
    // object would double them.
    std::ranges::copy(host.carriedBuffs, std::back_inserter(carriedBuffs));
    std::ranges::copy(host.skillBuffs, std::back_inserter(skillBuffs));
    attackStyle = host.attackStyle;
    attackElement = host.attackElement;
    defenceElement = host.defenceElement;
    level = host.level;
    currentSkill = host.currentSkill;
    status.absoluteDamage = host.status.absoluteDamage;
}

void ZObject::setSummonParent(ZObject* parent)
{
    summonParent = parent;
    isSummon = parent != nullptr;
}

void ZObject::cleanSummonParent()
{
    // The parent's list may be the last owner of this actor.
    const RefPtr<ZObject> self = this;
    // Taking the pointer out first makes a second call do nothing. isSummon keeps its value.
    if (const RefPtr<ZObject> parent = std::exchange(summonParent, nullptr))
        std::erase(parent->summons, self);
}

void ZObject::postSummonList()
{
    // A summon may be the last owner of this actor.
    const RefPtr<ZObject> self = this;
    // The pointers are reset directly, because cleanSummonParent would erase from the list being
    // walked. Clearing comes last, as the summons are reached through that list.
    for (ZObject* summon : summons)
        summon->summonParent.reset();
    cleanSummonList();
}

void ZObject::cleanSummonList()
{
    summons.clear();
}

} // namespace game
