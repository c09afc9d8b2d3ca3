// The welfare centre's lottery.

#include "core/DailyRule.h"
#include "core/items/GoodsBase.h"
#include "core/items/GoodsSystem.h"
#include "core/items/Weapon.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardManager.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "platform/armature/Armature.h"
#include "platform/scene/Actions.h"
#include "screens/rewards/frmNewReward.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kSpin = "Animation0";
// The search for an open day covers days 0 to 2; the last day is reached only through its own
// button.
constexpr int kLastPreselectedDay = 2;
constexpr int kDrawButtonMovement = 0;
constexpr float kPrizeScale = 0.7f;
/// How long the marker rests on each position before it moves on.
constexpr float kRestSeconds[ChouJiangGroup::kPositions - 1] = {0.8f, 0.8f, 0.9f, 0.9f, 0.9f, 1, 1};
constexpr float kLastRestSeconds = 1;

const Table<ChouJiangGroup>& wheels()
{
    return RewardManager::sharedRewardManager()->lotteryWheels;
}

// Gives none when the wheel names a row that the table lacks; callers test for that and leave the
// place empty or pay nothing.
const ChouJiangSetting* prizeAt(const ChouJiangGroup& wheel, int position)
{
    return rowAt(RewardManager::sharedRewardManager()->lotteryPrizes, wheel.prizeRows[position]);
}

int rollStopPosition(const ChouJiangGroup& wheel)
{
    const int roll = ZTools::getRandomValueContainMax(0, ZTools::kPerTenThousand);
    // Each stop owns a range as wide as its weight. With weights 3000 and 5000 first, stop 0
    // covers 0 to 2999 and stop 1 covers 3000 to 7999, so a roll of 4200 gives the second stop's
    // position. The loop's step adds the weight of the stop just tested before moving on.
    for (int stop = 0, sum = 0; stop < ChouJiangGroup::kStops; sum += wheel.stopWeights[stop++]) {
        if (sum <= roll && roll < sum + wheel.stopWeights[stop])
            return wheel.stopPositions[stop];
    }
    // A roll at or above the sum of the weights falls in no range and takes the first stop.
    return wheel.stopPositions.front();
}

} // namespace

bool frmNewReward::initLottery()
{
    for (int day = 0; day < kLotteryDays; ++day) {
        onClick(numbered("BTN_DAY", day), [this, day] {
            if (day != m_day)
                selectDay(day);
        });
    }
    onClick("BTN_CHOUJIANG", &frmNewReward::BTN_CHOUJIANG_Click);
    // The wheels are indexed by day without a check from here on, so a table with fewer wheels
    // than days makes init fail.
    return std::ssize(wheels()) >= kLotteryDays;
}

ChouJiangGroup& frmNewReward::wheel() const
{
    return *wheels()[m_day];
}

void frmNewReward::selectFirstOpenDay()
{
    int day = 0;
    // With states Taken, Taken, Ready this stops at day 2. If the first three are all Taken it
    // runs to 3, and day 0 is selected instead.
    while (day <= kLastPreselectedDay && wheels()[day]->state == ClaimState::Taken)
        ++day;
    selectDay(day <= kLastPreselectedDay ? day : 0);
}

void frmNewReward::selectDay(int day)
{
    m_day = day;
    updateRewardAnimation();
}

void frmNewReward::updateRewardAnimation()
{
    for (int day = 0; day < kLotteryDays; ++day) {
        numbered("BTN_DAY", day)->setBright(day != m_day);
        numbered("PNL_CONTROL_DAY", day)->setVisible(day == m_day);
    }
    for (int position = 0; position < ChouJiangGroup::kPositions; ++position) {
        ui::Widget& holder = *numbered("IMG_POSITION", position);
        holder.removeAllNodes();
        if (const ChouJiangSetting* prize = prizeAt(wheel(), position)) {
            // Icons count from 1 and the picture's movements from 0, so icon 3 plays movement 2.
            Armature* picture = playArmature("NewReward", prize->icon - 1);
            picture->setScale(kPrizeScale);
            decorate(holder, picture);
        }
    }
    find("IMG_CHOOSETIPS")->setVisible(false);
    updateChoujiangState();
}

void frmNewReward::updateChoujiangState()
{
    // Only a Ready wheel can be drawn; Locked and Taken both dim the button, and the day's own
    // mark tells Taken apart.
    offer(*find("BTN_CHOUJIANG"), wheel().state == ClaimState::Ready, kDrawButtonMovement);
    for (int day = 0; day < kLotteryDays; ++day)
        numbered("BTN_DAY", day)->find("IMG_LEN")->setVisible(wheels()[day]->state == ClaimState::Taken);
}

void frmNewReward::takeLotteryTime()
{
    // Wheels are unlocked in table order, so a Locked first wheel means that none has been opened
    // yet. In that case the device's clock is used; later days need the server's time.
    if (wheels().front()->state != ClaimState::Locked)
        return askServerTime(&frmNewReward::CheckEnterDaysChouJiangTimeFromServer);
    world().rewards->lotteryTime = ZTools::GetTime();
    checkNewRewardUnlockState(world().rewards->lotteryTime);
}

void frmNewReward::CheckEnterDaysChouJiangTimeFromServer(const platform::HttpResponse& reply)
{
    const std::optional<std::int64_t> now = takeServerTime(reply);
    // On failure the time becomes 0 and the wheels keep their states, so a wheel that was Ready
    // can still be drawn.
    world().rewards->lotteryTime = now.value_or(0);
    if (now)
        checkNewRewardUnlockState(*now);
}

void frmNewReward::checkNewRewardUnlockState(std::int64_t now)
{
    if (turnDay(world().rewards->lastNewRewardReceiveTime, now)) {
        // A new day opens one wheel, the first that is Locked. Taken, Ready, Locked, Locked
        // becomes Taken, Ready, Ready, Locked, so an unused draw is not lost. When no wheel is
        // Locked, only the save takes place.
        const auto locked = std::ranges::find(wheels(), ClaimState::Locked, &ChouJiangGroup::state);
        if (locked != wheels().end())
            (*locked)->state = ClaimState::Ready;
        GameRecord::sharedGameRecord().saveRMS(record::kWelfare);
    }
    updateChoujiangState();
}

void frmNewReward::BTN_CHOUJIANG_Click(ui::Widget& button)
{
    if (!button.isBright())
        return;
    // Input stays blocked through the spin and the marker's run, so the day cannot be changed
    // while wheel() is still needed for the roll and the prize.
    blockInput(true);
    find("IMG_CHOOSETIPS")->setVisible(true);
    offer(button, false, kDrawButtonMovement);
    playAnimation(Layout::Welfare, kSpin, [this] { runMarkerTo(rollStopPosition(wheel())); });
}

void frmNewReward::runMarkerTo(int position)
{
    using namespace platform::actions;
    // The position comes from the table. One outside the wheel would overrun kRestSeconds, so the
    // run ends here, with no prize and the wheel's state unchanged.
    if (!isWithin(position, 0, ChouJiangGroup::kPositions - 1))
        return blockInput(false);

    std::vector<RefPtr<platform::Action>> steps;
    // Each step waits and then moves the marker. For position 3 it rests 0.8, 0.8 and 0.9 seconds,
    // then one more second on the prize, 3.5 in all. Position 0 adds no moves and leaves just the
    // last rest.
    for (int next = 1; next <= position; ++next) {
        steps.push_back(delay(kRestSeconds[next - 1]));
        steps.push_back(
            call([this, next] { find("IMG_CHOOSETIPS")->setPosition(numbered("IMG_POSITION", next)->position()); }));
    }
    steps.push_back(delay(kLastRestSeconds));
    steps.push_back(call([this, position] {
        blockInput(false);
        showRewardTips(position);
    }));
    runAction(sequence(std::move(steps)));
}

void frmNewReward::showRewardTips(int position)
{
    // The draw is used up even if the position has no prize. State and prize are both set before
    // the single commit below.
    wheel().state = ClaimState::Taken;
    if (const ChouJiangSetting* prize = prizeAt(wheel(), position))
        grantPrize(*prize);
    updateChoujiangState();
    commitWithJournal(record::kWelfare);
}

void frmNewReward::grantPrize(const ChouJiangSetting& prize)
{
    using Kind = ChouJiangSetting::Kind;
    switch (prize.kind) {
    case Kind::Money:
        tell(formatGbk("恭喜获得:{}金币", prize.amount));
        return grantMoney(prize.amount);
    case Kind::Diamonds:
        tell(formatGbk("恭喜获得:{}钻石", prize.amount));
        return grantDiamonds(prize.amount);
    case Kind::Goods:
        // Looked up before granting, so an unknown item gives neither goods nor a message.
        if (const GoodsBase* goods = GoodsSystem::sharedGoodsSystem().getAGoodsStencil(prize.itemId)) {
            grantGoods(prize.itemId, prize.amount);
            tell(formatGbk("恭喜获得:{}X{}", goods->name, prize.amount));
        }
        return;
    case Kind::Equipment:
        // Here the grant comes first, because the message takes its name from the piece that was
        // handed out.
        if (const Weapon* piece = grantEquipment(prize.itemId))
            tell(formatGbk("恭喜获得:{}", piece->name));
        return;
    case Kind::None:
        return;
    }
}

} // namespace game
