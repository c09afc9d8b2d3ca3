/*
 * Answers from the level's property list, with kNoSlot and kTownLevel as the values given for a
 * missing arena or town.
 */
#include "actors/stage/ZLevel.h"

#include "core/world/ZGame.h"

namespace game {
namespace {

enum Property { kFirstArena, kScreenStart, kTown };

} // namespace

void ZLevel::initBattle()
{
    enableArena(property(kFirstArena, kNoSlot));
}

int ZLevel::checkScreenStartState() const
{
    return property(kScreenStart);
}

void ZLevel::checkMainCastle() const
{
    world().townLevel = property(kTown, kTownLevel);
}

} // namespace game
