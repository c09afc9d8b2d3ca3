#pragma once

/// The guide scenarios that code starts or looks for in `ScriptVar::Guide`. KeyCondition.cpp lists the steps of all.
namespace game::guide_scenario {

/// While no scenario runs.
constexpr int kNone = 0;
constexpr int kSmelt = 9;
constexpr int kFirstDraw = 10;
constexpr int kBlessing = 16;
constexpr int kTitle = 18;
constexpr int kLevelSelection = 19;
constexpr int kCompete = 20;
constexpr int kTower = 21;
constexpr int kFirstPotions = 22;
constexpr int kOracleDraw = 23;
constexpr int kHealthPotion = 24;
constexpr int kGirlyStone = 25;
constexpr int kHolyPotion = 26;
constexpr int kRevive = 28;
constexpr int kGiveUpRegistering = 30;

} // namespace game::guide_scenario
