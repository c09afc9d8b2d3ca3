#include "core/ids/ActorRow.h"
#include "levels/Stage.h"

#include <algorithm>
#include <set>

namespace content::levels {
namespace {

constexpr int kMillisecondsPerTick = 25;

/// How far a mover has come when the remainder of its even steps is paid off first, a point a tick.
int travelled(int distance, int duration, int elapsed)
{
    const int remainder = distance % duration;
    return distance / duration * elapsed + std::min(elapsed, std::abs(remainder)) * (remainder < 0 ? -1 : 1);
}

/// The game moves by whole steps and jumps the rest at the next key. These keys in between leave no rest.
void addEveningKeys(std::vector<TrackKey>& keys, const TrackKey& next)
{
    const TrackKey last = keys.back();
    const int duration = next.tick - last.tick;
    const int dx = next.x - last.x;
    const int dy = next.y - last.y;
    for (const int elapsed : std::set{std::abs(dx % duration), std::abs(dy % duration)}) {
        if (elapsed > 0 && !last.entersState)
            keys.push_back({last.tick + elapsed, last.column, last.x + travelled(dx, duration, elapsed),
                            last.y + travelled(dy, duration, elapsed)});
    }
}

std::vector<TrackKey> readKeys(const Level& level, const Object& actor, const Yaml& list)
{
    std::vector<TrackKey> keys;
    for (const Yaml& source : list.items(1, Yaml::kMaxInt)) {
        source.allowKeys({"time", "at", "play", "state"});
        const bool first = keys.empty();
        TrackKey key = first ? TrackKey{} : keys.back();
        key.tick = readMilliseconds(source["time"]) / kMillisecondsPerTick;
        if (first ? key.tick != 0 : key.tick <= keys.back().tick)
            source["time"].fail("the first key stands at 0, and each other at least a tick after the one before");
        if (first || source.has("at")) {
            const Spot spot = level.spot(source["at"]);
            key.x = spot.x;
            key.y = spot.y;
        }
        key.entersState = source.has("state");
        if (key.entersState || source.has("play") || (first && actor.row != kBlankRow))
            key.column = level.column(actor.row, source[key.entersState ? "state" : "play"]);
        if (!first)
            addEveningKeys(keys, key);
        // A key that enters a state no longer places the actor, so it arrives a tick before.
        if (!first && key.entersState && !keys.back().entersState)
            keys.push_back({key.tick++, keys.back().column, key.x, key.y});
        keys.push_back(key);
    }
    return keys;
}

} // namespace

void compileCutScenes(Level& level)
{
    const Object* camera = nullptr;
    for (const auto& [sceneName, scene] : level.source["cutscenes"].entries()) {
        Track& track = level.tracks.emplace_back();
        for (const auto& [name, keys] : scene.entries()) {
            if (name == "camera" && !camera)
                camera = &level.add({.classId = ClassId::CameraAnchor, .source = keys});
            const Object& actor = name == "camera" ? *camera : level.object(keys.key());
            // A track addresses the table itself, where each hero has a slot of its own.
            const int slotCount = actor.classId == ClassId::Hero ? game::kHeroCount : 1;
            for (int slot = actor.slot; slot < actor.slot + slotCount; ++slot)
                track.emplace_back(slot, readKeys(level, level.objects[slot], keys));
        }
        if (track.empty())
            scene.fail("moves nobody");
    }
}

} // namespace content::levels
