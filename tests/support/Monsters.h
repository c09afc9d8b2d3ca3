#pragma once

#include "actors/hero/ZHero.h"
#include "core/world/ZGame.h"

namespace game {

/// A goblin for a test. As it stands it notices nobody, so it only takes hits.
struct TestMonster {
    ClassId classId = ClassId::Enemy30;
    int aheadOfHero = 90;
    /// Nearer the viewer, on the map's y.
    int belowHero = 0;
    int health = 100'000;
    int viewDistance = 0;
    int reach = 70;
    int escapeDistance = 0;
    std::array<int, 4> attackWeights{100, 0, 0, 0};
    int dropRate = 0;
};

/// Puts the monster, awake, into a spare slot of the running level, or into the given one.
inline ZObject& spawn(const TestMonster& wanted = {}, int slot = kNoSlot)
{
    constexpr int kGoblinRow = 2;
    constexpr int kGruntRole = 2;
    ZGame& game = world();
    if (slot == kNoSlot)
        slot = game.getAvailableExtendActor();
    const RefPtr<ZObject> monster = game.objectTable[slot] = ZGame::produceActor(wanted.classId);
    monster->initBaseInfo(
        std::array{toInt(wanted.classId), kGoblinRow, slot, 0, game.hero->baseInfo[BaseInfo::DrawLayer], 0,
                   game.hero->worldX() + wanted.aheadOfHero, game.hero->groundY() + wanted.belowHero});

    const auto [first, second, third, fourth] = wanted.attackWeights;
    std::vector<int> values{wanted.reach, wanted.viewDistance, 2000, 2, 4, 10, 20, first, second, third, fourth};
    // No chained attack, no arena; role and rank; lying and preparing times; no warning link; level; rest.
    values.insert(values.end(), {0, 0, 0, 0, 0, kNoSlot, 0, kGruntRole, 1, 10, 10, 4, kNoSlot, 1, 0, 5});
    if (wanted.classId == ClassId::Enemy30)
        values.insert(values.end(), {kNoSlot, 0, -1});
    else
        values.insert(values.end(), {wanted.escapeDistance, 2, 0, -1, kNoSlot});
    values.insert(values.end(), {4, wanted.dropRate, 0, 0, -1});
    monster->initProperty(values);

    monster->bornProperties[Attribute::MaxHP] = wanted.health;
    monster->updateAllAttribute();
    monster->setAllAttribute(Attribute::HP, wanted.health);
    monster->initAnimation();
    monster->activateMyself();
    return *monster;
}

} // namespace game
