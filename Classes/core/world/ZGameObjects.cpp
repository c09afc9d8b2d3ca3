/*
 * Manages the level's objects in a table of fixed slots, where the level file fills the lower part
 * and spawned actors the rest. Two lists serve the frame: actorList for taking turns and drawList
 * for painting, and updateDynamicList empties both before the objects check their appearance
 * again. The draw list is sorted on insertion, and its searches rely on that order. Logic and
 * painting both pick out the objects of one game state.
 */
#include "core/world/ZGame.h"

#include "actors/hero/ZHero.h"
#include "actors/particles/ParticleGroup.h"
#include "actors/summons/MZSummon.h"

#include <algorithm>

namespace game {
namespace {

// Leaves room above each actor for its health bar and its marker.
constexpr int kActorZStep = 3;

ZObject* findTemplate(const ZGame& game, BaseInfo key, int value)
{
    // Spawned actors are left out of the search, so that a template is an object from the level
    // file.
    for (ZObject* object : std::span(game.objectTable).first(kFirstSpawnSlot)) {
        if (object && object->baseInfo[key] == value)
            return object;
    }
    return nullptr;
}

} // namespace

ZObject* ZGame::getZObject(int slot) const
{
    // Slot 0 stands for the hero, whatever the table holds, and gives null without a warning if
    // there is none.
    if (slot == 0)
        return hero;
    ZObject* object = isWithin(slot, 0, kObjectSlotCount - 1) ? objectTable[slot].get() : nullptr;
    if (!object)
        logWarning("obj:{} is invalid", slot);
    return object;
}

int ZGame::getAvailableExtendActor() const
{
    // Takes the lowest free slot; kNoSlot means the spawn part is full, and callers must check for
    // it before indexing.
    for (int slot = kFirstSpawnSlot; slot < kObjectSlotCount; ++slot) {
        if (!objectTable[slot])
            return slot;
    }
    return kNoSlot;
}

ZObject* ZGame::getObjStencilWithAI(ClassId classId) const
{
    return findTemplate(*this, BaseInfo::ClassId, toInt(classId));
}

ZObject* ZGame::getObjStencilWithAni(int row) const
{
    return findTemplate(*this, BaseInfo::Row, row);
}

std::vector<ZObject*> ZGame::getRandomPoint() const
{
    std::vector<ZObject*> points;
    for (ZObject* object : objectTable) {
        if (object && object->classId() == ClassId::SpawnPoint)
            points.push_back(object);
    }
    // Occupied points are dropped unless all are taken: of three points with one occupied two
    // remain, but with three occupied all three are returned.
    if (!std::ranges::all_of(points, &ZObject::occupied))
        std::erase_if(points, [](const ZObject* point) { return point->occupied; });
    return points;
}

void ZGame::removeZObject(ZObject* object)
{
    // Actors remove themselves and go on running.
    platform::parkUntilFrameEnd(object);
    // Done before the slot lookup, so an object without a slot also leaves the draw list.
    remove2DrawList(object);
    auto* const slot = std::ranges::find(objectTable, object, &RefPtr<ZObject>::get);
    // The null test matters because a null object would match the first empty slot.
    if (!object || slot == objectTable.end())
        return;
    slot->reset();
    // These are plain pointers that do not keep the object alive, so any that point to it must be
    // cleared. A new pointer of this kind belongs in the list.
    for (ZObject** watcher : {&cameraTarget, &trailerCamera, &pkRival, &endlessController}) {
        if (*watcher == object)
            *watcher = nullptr;
    }
    // The object is still valid after its slot was reset, because it was parked until the end of
    // the frame.
    object->removeFromParent();
    object->Clean();
}

void ZGame::initBattle()
{
    for (ZObject* object : objectTable) {
        if (object)
            object->initBattle();
    }
}

void ZGame::updateDynamicList()
{
    initActorShell();
    for (int slot = kObjectSlotCount - 1; slot >= 0; --slot) {
        if (ZObject* object = objectTable[slot])
            object->checkAppearanceStyle();
    }
    EffectObjWithBuff();
}

void ZGame::initActorShell()
{
    actorList.clear();
    drawList.clear();
    drawnCount = 0;
}

void ZGame::cleanActorShell()
{
    initActorShell();
}

void ZGame::add2ActorShell(ZObject* object)
{
    actorList.emplace_back(object);
}

void ZGame::add2DrawList(ZObject* object)
{
    if (!object->hasFlag(ActorFlag::Visible))
        return;
    drawList.emplace(getActorDrawListIndex(*object), object);
    ++drawnCount;
}

void ZGame::remove2DrawList(ZObject* object)
{
    // Counts what was really erased, so removing an absent object leaves the number right.
    drawnCount -= static_cast<int>(std::erase(drawList, object));
}

// The draw list runs from the highest draw layer to the lowest, and inside a layer from the back to the front.
std::ranges::subrange<ZGame::Objects::const_iterator> ZGame::getSameLayerList(int layer) const
{
    // Layers run downwards, hence std::greater. For a layer with no objects the range is empty but
    // lies where that layer belongs, so an insertion there keeps the order.
    return std::ranges::equal_range(drawList, layer, std::greater(),
                                    [](const ZObject* object) { return object->baseInfo[BaseInfo::DrawLayer]; });
}

ZGame::Objects::const_iterator ZGame::getActorDrawListIndex(const ZObject& object) const
{
    // An equal groundY places the newcomer after its peers: among 100, 200, 200 another 200 goes
    // to the end and is painted last.
    return std::ranges::upper_bound(getSameLayerList(object.baseInfo[BaseInfo::DrawLayer]), object.groundY(), {},
                                    &ZObject::groundY);
}

void ZGame::logicObjWithState(GameState state)
{
    if (isNeedStaticZObject())
        return;
    // By index, because a turn can change the list.
    for (std::size_t i = 0; i < actorList.size(); ++i) { // NOLINT(modernize-loop-convert)
        // Holds a reference for the whole turn, since the actor may be removed from the lists
        // during it.
        const RefPtr<ZObject> object = actorList[i];
        if (object->gameState != state || checkKillAllZObject(*object) || object->hasFlag(ActorFlag::Removed))
            continue;
        // Hidden actors skip the animation but still act.
        if (object->hasFlag(ActorFlag::Visible))
            object->updateAnimation();
        object->action();
    }
}

void ZGame::paintObjWithState(GameState state, Node& parent)
{
    int z = 1;
    for (ZObject* object : drawList) {
        if (object->gameState == state && object->hasFlag(ActorFlag::Visible)) {
            object->drawAllAuraMatrix();
            object->setZOrder(z);
            object->paint();
            parent.addChild(object);
        }
        // Raised for skipped actors too, so the z depends on the place in the list alone: 1, 4, 7.
        // The health bar of the first then sits at 2.
        z += kActorZStep;
    }
}

void ZGame::cleanSkillExhibition()
{
    // Clears just what belongs to the UI state, so the particles and summons of the running level
    // remain.
    ParticleGroup::sharedParticleGroup().cleanParticleWithState(GameState::UI);
    MZSummon::sharedMZSummon().cleanAllSummonWithState(GameState::UI);
}

} // namespace game
