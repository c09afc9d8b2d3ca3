/*
 * Serialises the live hero's wealth, fighting value and attributes into one JSON text, with the
 * attribute array written by the same function that the arena snapshot uses.
 */
#include "online/PlayerInfo.h"

#include "actors/hero/ZHero.h"
#include "core/io/JsonArchive.h"
#include "core/world/ZGame.h"
#include "online/PlayerSnapshot.h"

namespace game {

void PlayerInfo::updateJson()
{
    // The hero is dereferenced unchecked, so one must exist before this is called.
    const ZHero& hero = *world().hero;
    data = JsonArchive::write([&](JsonArchive& json) {
        json.object("PlayerObject", [&] {
            json.object("BASEValue", [&] {
                json.number("diamond", hero.getDiamond());
                json.number("money", hero.getMoney());
                json.number("exploit", hero.getExploit());
                json.number("FTValue", hero.getFightingValue());
            });
            PlayerSnapshot::writeHeroAttributes(json);
        });
    });
}

} // namespace game
