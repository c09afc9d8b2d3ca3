/*
 * Shows what a chapter's box holds and lets the player claim it when it is ready. initForm takes
 * the box from its argument and its index from openedChapterBox; the index picks the title and
 * both animations. While world().newChapter is set, the dialog also closes by itself after a few
 * seconds. The exit button and that timeout share PrepareExitForm, which plays the closing
 * animation before the form goes.
 */
#include "screens/dungeons/frmLevelReward.h"

#include "core/audio/MusicInfo.h"
#include "core/ids/RecordName.h"
#include "core/items/Weapon.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardRecords.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "screens/dungeons/ChapterBoxes.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 3> kStateImages{"IMG_LOCKED", "IMG_UNLOCKED", "IMG_RECEIVED"};
constexpr std::array<std::string_view, kBoxesPerChapter> kTitles{"LBL_BOX_EZ", "LBL_BOX_NM", "LBL_BOX_HD",
                                                                 "LBL_BOX_SS"};
constexpr int kCellCount = 3;
/// How long the box of a newly reached chapter shows itself.
constexpr int kPreviewTicks = 8 * kTicksPerSecond;

} // namespace

bool frmLevelReward::init()
{
    m_root = takeLayout(Layout::LevelReward);
    onClick("BTN_RECEIVE", &frmLevelReward::BTN_RECEIVE_Click);
    onClick("BTN_BACKGROUND", [this] { DismissWeaponDisplayAttribe(); });
    onClick("BTN_EXIT", [this] {
        playEffect(Sound::Click);
        PrepareExitForm();
    });
    blockInput(true);
    return true;
}

void frmLevelReward::initForm(const FormArgument& argument)
{
    m_box = argument.object<DuplicateReward>();
    m_boxIndex = world().rewards->openedChapterBox;
    showState();
    showOnly(kTitles, m_boxIndex);
    showItems();
    displayAmounts(*m_box, *m_root);
    playAnimation(Layout::LevelReward, fmt::format("Animation{}", m_boxIndex), [this] { blockInput(false); });
    scheduleUpdate();
}

void frmLevelReward::showState()
{
    // The state's number is the index of its image, so kStateImages must keep the order of
    // ClaimState.
    showOnly(kStateImages, toInt(m_box->State));
    find("BTN_RECEIVE")->setEnabled(m_box->State == ClaimState::Ready);
}

void frmLevelReward::showItems()
{
    // Refreshes rewardList, which the loop below reads.
    m_box->updateRewardList();
    for (int i = 0; i < kCellCount; ++i) {
        ui::Widget* cell = find(fmt::format("BTN_ITEMS{}", i));
        // Two rewards leave the third cell disabled; rewards past the third are not shown.
        cell->setEnabled(i < std::ssize(m_box->rewardList));
        if (!cell->isEnabled())
            continue;
        const RewardItem& item = m_box->rewardList[i];
        displayItem(item, *cell);
        onClick(cell, [this, weapon = item.weapon] { inspect(weapon); });
    }
}

void frmLevelReward::update(float)
{
    // Ticks count only while newChapter is set. PrepareExitForm clears it, so the timeout cannot
    // start the exit twice.
    if (world().newChapter && ++m_idleTicks >= kPreviewTicks)
        PrepareExitForm();
}

void frmLevelReward::BTN_RECEIVE_Click()
{
    playEffect(Sound::GoldGained);
    prompt("已领取所有奖励"_gbk, kWhite);
    claimChapterBox(*m_box);
    // Runs after the claim so that the image and the button follow the new state.
    showState();
    onCallBack(FormResult::Yes);
    GameRecord::sharedGameRecord().saveRMS(record::kGameData);
}

void frmLevelReward::PrepareExitForm()
{
    DismissWeaponDisplayAttribe();
    world().newChapter = false;
    // Keeps the exit button from being tapped again during the closing animation.
    blockInput(true);
    // Closing animations are numbered after the opening ones: with four boxes per chapter, box 1
    // opens with Animation1 and closes with Animation5.
    playAnimation(Layout::LevelReward, fmt::format("Animation{}", m_boxIndex + kBoxesPerChapter), [this] {
        blockInput(false);
        dismiss();
    });
}

} // namespace game
