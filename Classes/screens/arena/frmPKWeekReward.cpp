/*
 * Shows the amounts and the rank of the week reward kept in the online state, and reports to the
 * opener when the player accepts it.
 */
#include "screens/arena/frmPKWeekReward.h"

#include "core/audio/MusicInfo.h"
#include "core/world/ZGame.h"
#include "online/OnlineState.h"
#include "screens/arena/PlayerWidgets.h"

namespace game {

bool frmPKWeekReward::init()
{
    takeLayout(Layout::PKWeekReward);
    onClick("BTN_RECEIVE", &frmPKWeekReward::BTN_RECEIVE_Click);
    return true;
}

void frmPKWeekReward::initForm(const FormArgument&)
{
    // The week reward must be set before this form opens.
    const NetReward& reward = *world().online->weekReward;
    find("BTN_TOP")->setEnabled(true);
    find("ATL_REWARD_MONEY")->setNumber(reward.Money);
    find("ATL_REWARD_DIAMOND")->setNumber(reward.Diamond);
    find("ATL_REWARD_EXPLOIT")->setNumber(reward.Exploit);
    showRank(*find("DIALOG"), kBadgeRank, reward.weekRank);
    // BTN_TOP is enabled just for the length of the opening animation.
    playAnimation(Layout::PKWeekReward, kOpening, [this] { find("BTN_TOP")->setEnabled(false); });
}

void frmPKWeekReward::BTN_RECEIVE_Click()
{
    playEffect(Sound::Click);
    onCallBack(FormResult::Yes);
    dismiss();
}

} // namespace game
