#pragma once

#include <array>

// The story's reward boxes. Chapters count from 0 here.
namespace game {

struct DuplicateReward;

constexpr int kChapterCount = 8;
constexpr int kBoxesPerChapter = 4;
/// For clearing every dungeon of a chapter.
constexpr int kClearBox = 0;
/// For an SS in each of them.
constexpr int kPerfectBox = 3;
/// The two boxes between them are never offered.
inline constexpr std::array kOfferedBoxes{kClearBox, kPerfectBox};

/// The hero's copy; none when the table is too short.
DuplicateReward* chapterBox(int chapter, int box);
bool isChapterBoxReady(int chapter, int box);
/// Readies the boxes that the hero has earned.
void checkRewardUnlockState();
/// Marks the box as taken and gives the hero its contents. Its reward list must be up to date.
void claimChapterBox(DuplicateReward& box);

} // namespace game
