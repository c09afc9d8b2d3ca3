#include "actors/hero/ZHero.h"
#include "core/graphics/MapDrawer.h"
#include "core/tables/RewardManager.h"
#include "core/world/ZGame.h"

// The one part of the map drawer that knows the running game.

namespace game {

void MapDrawer::paint(Node& back, Node& front, int cameraX, int cameraY)
{
    MapView view{.cameraX = cameraX, .cameraY = cameraY, .dimFront = world().hero && world().hero->fury.on};
    if (const MapExtra* extra = rowAt(RewardManager::sharedRewardManager()->mapExtras, world().curSceneID)) {
        view.parallaxX = extra->parallaxX;
        view.parallaxY = extra->parallaxY;
    }
    paint(back, front, view);
}

} // namespace game
