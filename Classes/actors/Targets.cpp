/*
 * Finds a side's opponents in the world's actor list and draws a random actor from a list.
 */
#include "actors/Targets.h"

#include "actors/ZObject.h"
#include "core/world/ZGame.h"

namespace game {

std::vector<RefPtr<ZObject>> opponentsOf(ClassId side)
{
    std::vector<RefPtr<ZObject>> opponents;
    for (ZObject* actor : world().actorList) {
        // isHero also compares the row, so another actor of class Hero is left out.
        if (side == ClassId::Hero ? actor->isEnemy() : actor->isHero())
            opponents.emplace_back(actor);
    }
    return opponents;
}

ZObject* anyOf(const std::vector<ZObject*>& actors)
{
    return actors.empty() ? nullptr : actors[ZTools::getRandomValue(0, static_cast<int>(actors.size()))];
}

} // namespace game
