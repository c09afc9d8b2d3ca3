#pragma once

namespace game {

// The levels that the code names. All others are known only to the content.
constexpr int kNoLevel = -1;
constexpr int kTownLevel = 0;
constexpr int kFirstArenaLevel = 75;
constexpr int kArenaLevelCount = 5;
constexpr int kTutorialLevel = 82;
constexpr int kSecondTutorialLevel = 84;
constexpr int kWideHitTutorialLevel = 85;
/// An open field with no monsters and no scripts, for tests and benchmarks.
constexpr int kTestFieldLevel = 249;
constexpr int kEndlessRestLevel = 250;
constexpr int kFirstEndlessLevel = 251;
constexpr int kEndlessLevelCount = 6;

} // namespace game
