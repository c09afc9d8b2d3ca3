#pragma once

namespace game {

// The rows of the animation index that the code names. A hero's row is also its hero id.
constexpr int kHero0Row = 0;
constexpr int kHero1Row = 1;
constexpr int kHitBoxRow = 43;
constexpr int kNumberRow = 44;
constexpr int kNpcMarkerRow = 95;
constexpr int kRival0Row = 96;
constexpr int kRival1Row = 97;
constexpr int kAppearanceRow = 98;
constexpr int kChestRow = 99;

constexpr int kHeroCount = 2;

} // namespace game
