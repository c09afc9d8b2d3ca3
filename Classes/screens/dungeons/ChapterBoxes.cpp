/*
 * Moves the hero's story boxes from locked to ready to taken. checkRewardUnlockState readies them
 * from the results of the story dungeons, and claimChapterBox pays one out. The latter does not
 * look at the state, so its caller must ask isChapterBoxReady first.
 */
#include "screens/dungeons/ChapterBoxes.h"

#include "actors/hero/ZHero.h"
#include "core/data/DuplicateInfos.h"
#include "core/items/GoodsBase.h"
#include "core/items/Weapon.h"
#include "core/tables/RewardRecords.h"
#include "core/world/ZGame.h"
#include "screens/dungeons/DungeonRules.h"

namespace game {
namespace {

void makeReady(int chapter, int index)
{
    DuplicateReward* box = chapterBox(chapter, index);
    // Only a locked box moves on, so repeated checks never bring back one that was taken.
    if (box && box->State == ClaimState::Locked)
        box->State = ClaimState::Ready;
}

} // namespace

DuplicateReward* chapterBox(int chapter, int box)
{
    // The table is flat with four boxes to a chapter: box 3 of chapter 2 is row 11.
    return rowAt(world().hero->chapterBoxes, chapter * kBoxesPerChapter + box);
}

bool isChapterBoxReady(int chapter, int box)
{
    const DuplicateReward* found = chapterBox(chapter, box);
    return found && found->State == ClaimState::Ready;
}

void checkRewardUnlockState()
{
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        int dungeons = 0;
        int cleared = 0;
        int perfect = 0;
        for (const DuplicateInfos* dungeon : world().dungeonLists[DungeonMode::Story]) {
            // The dungeons count their chapters from 1.
            if (dungeon->chapter != chapter + 1)
                continue;
            ++dungeons;
            cleared += dungeon->finished;
            // Only the rating at the first difficulty matters.
            perfect += dungeon->bestRatings.front() >= toInt(Grade::SS);
        }
        // Without the first test, a chapter with no dungeons would pass as 0 == 0.
        if (dungeons > 0 && cleared == dungeons)
            makeReady(chapter, kClearBox);
        if (dungeons > 0 && perfect == dungeons)
            makeReady(chapter, kPerfectBox);
    }
}

void claimChapterBox(DuplicateReward& box)
{
    ZHero& hero = *world().hero;
    box.State = ClaimState::Taken;
    grant(hero, RunReward{box.experience, box.money, box.diamonds});
    for (const RewardItem& item : box.rewardList)
        grant(hero, item);
}

} // namespace game
