/*
 * Pays out the results of a sweep as the window opens and lists them one row per reward entry.
 * initForm fills the rows, grants every entry to the hero, closes the sweep in the world and
 * saves, all before the opening animation. The button therefore grants nothing: it clears the
 * list, sets sweepDone and dismisses the form.
 */
#include "screens/towers/frmSweepFinished.h"

#include "core/audio/MusicInfo.h"
#include "core/ids/RecordName.h"
#include "core/items/Weapon.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardRecords.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "screens/dungeons/DungeonRules.h"
#include "screens/towers/TowerRules.h"

namespace game {
namespace {

void grantSweep(const SweepReward& reward)
{
    ZGame& game = world();
    grant(*game.hero, RunReward{.experience = reward.experience, .money = reward.money});
    for (const RewardItem& item : reward.rewardList) {
        grant(*game.hero, item);
        // Weapons are also announced through displayADropWeapon; goods are granted without it.
        if (item.weapon)
            game.displayADropWeapon(*item.weapon, 1);
    }
}

} // namespace

bool frmSweepFinished::init()
{
    takeList(Layout::SweepFinished, "SV_SWEEP");
    onClick("BTN_YES", &frmSweepFinished::BTN_YES_Click);
    return true;
}

void frmSweepFinished::initForm(const FormArgument&)
{
    ZGame& game = world();
    const Table<SweepReward>& rewards = game.rewards->sweepRewards;
    listRows(static_cast<int>(rewards.size()), [&](ui::Widget& row, int index) { fillRow(row, *rewards[index]); });
    for (const SweepReward* reward : rewards)
        grantSweep(*reward);
    game.AccomplishedSweepRewardList(game.curDuplicateMode);
    // The save comes after the grants and after AccomplishedSweepRewardList, so that it is not
    // written with only part of the payout done.
    GameRecord::sharedGameRecord().saveRMS(record::kGameData);
    playOpening();
}

void frmSweepFinished::fillRow(ui::Widget& row, const SweepReward& reward)
{
    ui::Widget* name = row.find("LBL_DUP_NAME");
    setText(name, reward.dungeonName);
    name->setVisible(!reward.dungeonName.empty());
    ui::Widget* floor = row.find("IMG_DUP_NAME");
    // Name and picture are independent: an empty name or a picture number of 0 hides its own
    // widget only.
    floor->setVisible(reward.floorPicture != 0);
    if (reward.floorPicture != 0)
        floor->setPicture(floorNamePicture(reward.floorPicture));
    row.find("ATL_REWARD_EXP")->setNumber(reward.experience);
    row.find("ATL_REWARD_MONEY")->setNumber(reward.money);
    addItemCells(row, reward.rewardList);
}

void frmSweepFinished::BTN_YES_Click()
{
    playEffect(Sound::Click);
    clearList();
    world().rewards->sweepDone = true;
    dismiss();
}

} // namespace game
