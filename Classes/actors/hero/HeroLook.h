#pragma once

namespace game {

// The equipment sets of the heroes' rigs.
constexpr int kHero0WeaponSet = 24;
constexpr int kHero1FirstWeaponSet = 6;
constexpr int kHero1SecondWeaponSet = 35;
/// An appearance code holds two looks of two digits each.
constexpr int kLookBase = 100;

} // namespace game
