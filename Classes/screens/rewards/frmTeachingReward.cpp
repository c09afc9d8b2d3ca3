/*
 * Shows the tutorial's reward and reports that the player accepted it. The amounts come from
 * tutorialReward and are only displayed; this form pays nothing itself.
 */
#include "screens/rewards/frmTeachingReward.h"

#include "actors/hero/TutorialReward.h"
#include "core/audio/MusicInfo.h"
#include "core/world/ZGame.h"

namespace game {

bool frmTeachingReward::init()
{
    takeLayout(Layout::TeachingReward);
    onClick("BTN_RECEIVE", &frmTeachingReward::BTN_RECEIVE_Click);
    // Lifted when the opening animation ends, by which time checkReward has filled in the amounts.
    blockInput(true);
    return true;
}

void frmTeachingReward::initForm(const FormArgument&)
{
    checkReward();
    playAnimation(Layout::TeachingReward, kOpening, [this] { blockInput(false); });
}

void frmTeachingReward::checkReward()
{
    const TutorialReward reward = tutorialReward(world().oldUser);
    find("ATL_REWARD_MONEY")->setNumber(reward.money);
    find("ATL_REWARD_DIAMOND")->setNumber(reward.diamonds);
    // Both cells show the same number, since the reward has one count for its potions.
    for (const std::string_view cell : {"BTN_ITEMS0", "BTN_ITEMS1"})
        find(cell)->find("ATL_ITEMS_COUNT")->setNumber(reward.potions);
}

void frmTeachingReward::BTN_RECEIVE_Click()
{
    // The answer goes out before the form is dismissed.
    onCallBack(FormResult::Yes);
    playEffect(Sound::GoldGained);
    dismiss();
}

} // namespace game
