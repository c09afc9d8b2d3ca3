/*
 * Loads and plays the cut-scenes of a level. Each track lists actors by object slot, with keys
 * that say at which tick an actor stands where and what it plays. initTrailer picks a track and
 * its camera and enters the trailer state, logicTrailer moves the actors by one tick per call, and
 * exitTrailer lets go of the track and gives the camera back to the hero. Keys have to be in
 * rising order of ticks, since both the duration and the search for the current key rely on it.
 */
#include "core/world/ZGame.h"

#include "actors/hero/ZHero.h"
#include "core/io/DataInputStream.h"
#include "core/world/GameTrailer.h"

namespace game {
namespace {

using Key = GameTrailer::Key;

constexpr std::size_t kInt = DataInputStream::kIntBytes;
constexpr int kIntsPerKey = 7;
// The mode of a key holds, in its hundred thousands, whether the key enters a state.
constexpr int kStateModeUnit = 100000;

// A key is 7 integers, and the fields of the braced list are read in the order written. The fifth
// and seventh are read only to move past them.
Key readKey(DataInputStream& stream)
{
    Key key{.tick = stream.readInt(), .column = stream.readInt(), .x = stream.readInt(), .y = stream.readInt()};
    stream.readInt();
    // A mode of 100003 gives 1 and enters a state; 99999 gives 0 and does not.
    key.entersState = stream.readInt() / kStateModeUnit == 1;
    stream.readInt();
    return key;
}

void dealTrailerTime(GameTrailer& track)
{
    for (const GameTrailer::Actor& actor : track.actors) {
        if (!actor.keys.empty())
            track.duration = std::max(track.duration, actor.keys.back().tick);
    }
}

/// A track may name empty slots: the other hero's always is one.
ZObject* objectOf(const GameTrailer::Actor& actor)
{
    return isWithin(actor.slot, 0, kObjectSlotCount - 1) ? world().objectTable[actor.slot].get() : nullptr;
}

void startKey(ZObject& object, const Key& key)
{
    // The column means two things: an animation of the Action state for a plain key, and the id of
    // a state for a key that enters one. An id the object does not know leaves its state
    // unchanged.
    if (!key.entersState) {
        object.setBoolConditions(kConditionFollowsTrack);
        return object.setStateWithAnimation(ActorState::Action, key.column);
    }
    object.clearBoolConditions(kConditionFollowsTrack);
    if (const int state = object.getStateIndexBystid(key.column); state >= 0)
        object.setState(ActorState{state});
}

// `keys` must not be empty, or the first index would wrap around; logicTrailer checks this.
void followKeys(ZObject& object, const std::vector<Key>& keys, int clock)
{
    std::size_t index = keys.size() - 1;
    // Finds the last key already reached: with keys at ticks 0, 10 and 25, clock 12 gives the one
    // at 10.
    while (index > 0 && keys[index].tick > clock)
        --index;
    const Key& key = keys[index];
    // Equality starts a key once, as the clock passes it. Later ticks only move the actor.
    if (key.tick == clock)
        startKey(object, key);

    int x = key.x;
    int y = key.y;
    // The test for a later tick also keeps `span` above zero for the divisions below.
    if (index + 1 < keys.size() && keys[index + 1].tick > key.tick) {
        // The step is a whole number, so the actor catches up with a jump at the next key.
        const Key& next = keys[index + 1];
        const int span = next.tick - key.tick;
        // From x 0 to 25 in 10 ticks the step is 2, so tick 9 reaches 18 and the next key sets 25.
        x += (clock - key.tick) * ((next.x - key.x) / span);
        y += (clock - key.tick) * ((next.y - key.y) / span);
    }
    if (object.isUsingTrailerStep()) {
        object.setWorldX(x);
        object.setWorldY(y);
    }
}

} // namespace

void ZGame::loadTrailers(DataInputStream& stream)
{
    // Each readCount is given the least size of one entry: one integer for a track, two for an
    // actor, seven for a key.
    for (int tracksLeft = stream.readCount(kInt); tracksLeft > 0; --tracksLeft) {
        const RefPtr<GameTrailer> track = makeRef<GameTrailer>();
        track->actors.resize(stream.readCount(2 * kInt));
        for (GameTrailer::Actor& actor : track->actors) {
            actor.slot = stream.readInt();
            actor.keys.resize(stream.readCount(kIntsPerKey * kInt));
            for (Key& key : actor.keys)
                key = readKey(stream);
        }
        dealTrailerTime(*track);
        trailers.push_back(track);
    }
}

void ZGame::initTrailer(int index)
{
    if (!isWithin<std::ptrdiff_t>(index, 0, std::ssize(trailers) - 1))
        return logError("level {} has no cut-scene {}", curSceneID, index);
    trailerClock = 0;
    trailerCamera = nullptr;
    curTrailer = trailers[index];
    for (const GameTrailer::Actor& actor : curTrailer->actors) {
        // The first camera anchor in the track becomes the camera. Without one, trailerCamera
        // stays null and is passed on as such.
        ZObject* object = objectOf(actor);
        if (object && object->classId() == ClassId::CameraAnchor) {
            trailerCamera = object;
            object->setActived();
            break;
        }
    }
    cameraFollowBy(trailerCamera);
    switchToState(GameState::TrailerRun);
}

void ZGame::logicTrailer()
{
    if (!curTrailer) {
        // Another state cut the track short, and leaving it ended the track: the state before is that one, so
        // going back to it would never end.
        switchToState(GameState::Run);
    } else if (curTrailer->duration < trailerClock) {
        // The tick equal to the duration is still played: a track of 50 shows ticks 0 to 50 and
        // ends on the call after.
        switchToState(prevState);
    } else {
        for (const GameTrailer::Actor& actor : curTrailer->actors) {
            if (ZObject* object = objectOf(actor); object && !actor.keys.empty())
                followKeys(*object, actor.keys, trailerClock);
        }
    }
    ++trailerClock;
}

void ZGame::exitTrailer()
{
    // The track is taken out of curTrailer first, so a second call finds nothing to end, and the
    // local reference keeps it alive for the loop.
    if (const RefPtr<GameTrailer> track = std::exchange(curTrailer, nullptr)) {
        for (const GameTrailer::Actor& actor : track->actors) {
            ZObject* object = objectOf(actor);
            // Only these actors are put back to standing, and only if still in the Action state
            // that a plain key set. One that a key sent into another state stays in it.
            if (object && isOneOf(object->classId(), ClassId::Hero, ClassId::Enemy30, ClassId::Enemy31) &&
                object->hasFlag(ActorFlag::Active) && object->state() == ActorState::Action)
                object->setState(ActorState::Stand);
        }
    }
    trailerClock = 0;
    trailerCamera = nullptr;
    cameraFollowBy(hero);
}

void ZGame::cleanTrailers()
{
    trailers.clear();
}

} // namespace game
