/*
 * Keeps the auras that cover the whole screen and spreads them to monsters and bosses. An aura
 * joins screenAuras once, and its count tells how many holders keep it up. EffectObjWithBuff
 * applies the listed auras to the actors, and the clean methods take holders away until the aura
 * leaves the list. The separate godsCreation buff bypasses that list and goes to the hero alone.
 */
#include "core/world/ZGame.h"

#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffInfo.h"
#include "actors/hero/ZHero.h"

#include <algorithm>

namespace game {
namespace {

// In the order in which they are applied.
constexpr BuffId kScreenAuraIds[] = {BuffId::Phantom, BuffId::Polacanthus, BuffId::Dusk, BuffId::IceRidge,
                                     BuffId::Dawn};

bool takesAuras(const ZObject& object)
{
    return isOneOf(object.kind, ActorKind::Monster, ActorKind::Boss);
}

} // namespace

void ZGame::addWithScreenBuff(BuffBase* aura)
{
    if (std::ranges::count(kScreenAuraIds, aura->buffID) == 0)
        return;
    // Compared by pointer, so adding the same buff again only raises its count.
    if (std::ranges::count(screenAuras, aura, &RefPtr<BuffBase>::get) == 0)
        screenAuras.emplace_back(aura);
    ++aura->count;
}

BuffBase* ZGame::getScreenBuff(BuffId id) const
{
    // Searched from the back, so the latest of several auras with one id wins.
    for (BuffBase* aura : screenAuras | std::views::reverse) {
        if (aura->buffID == id)
            return aura;
    }
    return nullptr;
}

int ZGame::checkScreenBuffLevel(BuffId id) const
{
    const BuffBase* aura = getScreenBuff(id);
    return aura ? aura->count : 0;
}

void ZGame::cleanWithScreenBuff(BuffId id)
{
    if (BuffBase* aura = getScreenBuff(id))
        cleanWithScreenBuff(aura);
}

void ZGame::cleanWithScreenBuff(BuffBase* aura)
{
    if (aura->count <= 1) {
        removeABuffAffectZobject(aura->buffID);
        // Done before the erase, which may release the last reference to the aura.
        aura->count = 0;
        std::erase(screenAuras, aura);
    } else {
        // The next tick applies the aura again, one holder weaker.
        cleanABuffAffectZObject(aura->buffID);
        --aura->count;
    }
}

void ZGame::cleanAllWithScreenBuff(BuffId id)
{
    // The count is read once, before the passes lower it: 3 holders take three passes, and the
    // last one erases the aura.
    for (int holders = checkScreenBuffLevel(id); holders > 0; --holders)
        cleanWithScreenBuff(id);
}

void ZGame::cleanAllWithScreenBuffExcept()
{
    // Walks a copy, because cleaning erases entries from screenAuras; the copy also keeps the
    // auras alive meanwhile.
    for (const BuffBase* aura : std::vector(screenAuras))
        cleanAllWithScreenBuff(aura->buffID);
}

void ZGame::EffectObjWithBuff()
{
    if (screenAuras.empty())
        return;
    for (ZObject* object : actorList) {
        if (takesAuras(*object) && object->canAttachBuff()) {
            for (BuffId id : kScreenAuraIds)
                checkWithScreenBuff(*object, id);
        }
    }
}

void ZGame::checkWithScreenBuff(ZObject& object, BuffId id)
{
    // Holds a reference, because the clean below may erase the aura from the list.
    const RefPtr<BuffBase> aura = getScreenBuff(id);
    if (!aura)
        return;
    // An object whose laminate is behind the count is affected again; if that fails, the aura
    // loses one holder.
    const BuffInfo* held = object.checkExsitBuff(id);
    if (!held)
        aura->affectObject(object);
    else if (held->laminate < aura->count && !aura->affectObject(object))
        cleanWithScreenBuff(aura);
}

void ZGame::removeABuffAffectZobject(BuffId id)
{
    for (ZObject* object : objectTable) {
        if (object && takesAuras(*object))
            object->removeABuffInfo(id);
    }
}

void ZGame::cleanABuffAffectZObject(BuffId id)
{
    for (ZObject* object : objectTable) {
        if (object && (takesAuras(*object) || object->kind == ActorKind::Hero))
            object->removeABuffInfo(id);
    }
}

void ZGame::addBuffGODSCREATION(BuffBase* buff)
{
    godsCreation = buff;
    // An invincible hero is left unaffected though the buff stays stored; the count rises only
    // when the buff took effect.
    if (!hero->isInvincible() && buff->affectObject(*hero))
        ++buff->count;
}

void ZGame::cleanBuffGODSCREATION(BuffId id)
{
    if (hero)
        hero->removeABuffInfo(id);
    if (godsCreation)
        godsCreation->count = 0;
    godsCreation.reset();
}

} // namespace game
