#pragma once

#include "core/Engine.h"
#include "core/ids/ClassId.h"

#include <vector>

namespace game {

class ZObject;

/// Whom a projectile or a pooled summon may hurt in this tick: the hero's hurt every enemy, all others the hero.
std::vector<RefPtr<ZObject>> opponentsOf(ClassId side);

/// One of them by chance; none of an empty list.
ZObject* anyOf(const std::vector<ZObject*>& actors);

inline Point pointAt(int x, int y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace game
