/*
 * Collects the ready chapter boxes, lists their contents and claims them in one pass while the
 * form opens. initForm gathers the boxes, draws one row for each, then claims them and saves once
 * at the end. The button plays no part in the claiming: it reports the result, empties the list
 * and closes the form.
 */
#include "screens/dungeons/frmReceiveAllCR.h"

#include "core/audio/MusicInfo.h"
#include "core/ids/RecordName.h"
#include "core/items/Weapon.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardRecords.h"
#include "core/world/ZGame.h"
#include "screens/dungeons/ChapterBoxes.h"

namespace game {
namespace {

std::vector<DuplicateReward*> readyBoxes()
{
    std::vector<DuplicateReward*> boxes;
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        for (const int box : kOfferedBoxes) {
            // emplace_back returns the stored pointer, so the box's rewardList is updated here,
            // before initForm draws it and reads it again after the claim.
            if (isChapterBoxReady(chapter, box))
                boxes.emplace_back(chapterBox(chapter, box))->updateRewardList();
        }
    }
    return boxes;
}

} // namespace

bool frmReceiveAllCR::init()
{
    takeList(Layout::ReceiveAll, "SV_RECEIVE");
    onClick("BTN_YES", &frmReceiveAllCR::BTN_YES_Click);
    return true;
}

void frmReceiveAllCR::initForm(const FormArgument&)
{
    const std::vector<DuplicateReward*> boxes = readyBoxes();
    listRows(static_cast<int>(boxes.size()), [&](ui::Widget& row, int index) {
        setText(row.find("LBL_DUP_NAME"), boxes[index]->text);
        displayAmounts(*boxes[index], row);
        addItemCells(row, boxes[index]->rewardList);
    });
    for (DuplicateReward* box : boxes) {
        claimChapterBox(*box);
        for (const RewardItem& item : box->rewardList) {
            if (item.weapon)
                world().displayADropWeapon(*item.weapon, 1);
        }
    }
    // One save after the loop covers all the boxes claimed above.
    GameRecord::sharedGameRecord().saveRMS(record::kGameData);
    playOpening();
}

void frmReceiveAllCR::BTN_YES_Click()
{
    playEffect(Sound::Click);
    onCallBack(FormResult::Yes);
    clearList();
    dismiss();
}

} // namespace game
