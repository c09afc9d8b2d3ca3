/*
 * Switches the welfare centre between its tabs and runs the daily wage. selectTab first closes the
 * form that the previous tab embedded, then shows a panel of its own or embeds another form at a
 * smaller scale. Where the server's time is needed, askServerTime puts up the waiting form and the
 * handler goes on from takeServerTime. The brightness set by offer is also what the click handlers
 * test, so it decides whether a reward can be taken.
 */
#include "screens/rewards/frmNewReward.h"

#include "core/DailyRule.h"
#include "core/graphics/ArmatureManager.h"
#include "core/items/GoodsBase.h"
#include "core/items/GoodsSystem.h"
#include "core/save/GameRecord.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/overlay/frmPromptTips.h"
#include "online/NetManager.h"
#include "platform/armature/Armature.h"
#include "platform/scene/Actions.h"

namespace game {
namespace {

constexpr std::string_view kEntering = "Animation1";
constexpr std::string_view kIdleAnimations[] = {"Animation2", "Animation3"};
constexpr float kTabSwitchSeconds = 0.5f;
constexpr float kEmbeddedScale = 0.7f;
constexpr Point kAwardsPosition{80, -40};
constexpr Point kSevenDaysPosition{70, -40};
constexpr int kOfferZ = 1000;

constexpr int kWageGoodsClass = toInt(GoodsId::HolySacrifice);
constexpr int kWageMoney = 200;
constexpr int kWageDiamonds = 10;
constexpr int kWageButtonMovement = 1;

DailyWelfare& wage()
{
    return world().rewards->dailyWelfare;
}

} // namespace

bool frmNewReward::init()
{
    takeLayout(Layout::Welfare);
    ArmatureManager::sharedArmatureManager().loadNewReward();
    for (int tab = 0; tab < kTabCount; ++tab) {
        ui::Widget* button = onClick(numbered("BTN_CONTROL", tab), [this, tab] { BTN_CONTROL_Click(Tab{tab}); });
        // Each tab starts with its hint showing; selectTab hides it on the first visit and nothing
        // shows it again.
        button->find("IMG_TIPS")->setVisible(true);
    }
    onClick("BTN_EXIT", &frmNewReward::BTN_EXIT_Click);
    onClick("BTN_RECEIVE", &frmNewReward::BTN_RECEIVE_Click);
    blockInput(true);

    // Drawing and paying the wage both dereference m_wageItem, so the form fails here if it could
    // not be made.
    m_wageItem = GoodsSystem::sharedGoodsSystem().createAGoods(kWageGoodsClass);
    if (!m_wageItem)
        return false;
    m_wageItem->setCount(1);
    return initLottery();
}

void frmNewReward::initForm(const FormArgument&)
{
    selectTab(Tab::Lottery);
    playAnimation(Layout::Welfare, kEntering, [this] {
        blockInput(false);
        // Asked here and not in selectTab, so returning to the lottery tab does not ask for the
        // time again.
        takeLotteryTime();
    });
    for (const std::string_view name : kIdleAnimations)
        playAnimation(Layout::Welfare, name);
}

void frmNewReward::BTN_EXIT_Click()
{
    closeEmbedded();
    dismiss();
}

void frmNewReward::BTN_CONTROL_Click(Tab tab)
{
    using namespace platform::actions;
    if (tab == m_tab)
        return;
    blockInput(true);
    runAction(sequence({delay(kTabSwitchSeconds), call([this] { blockInput(false); })}));
    selectTab(tab);
}

void frmNewReward::selectTab(Tab tab)
{
    // Must come before embed, which overwrites m_embedded and would lose the form that is still
    // open.
    closeEmbedded();
    m_tab = tab;
    for (int i = 0; i < kTabCount; ++i)
        numbered("BTN_CONTROL", i)->setBright(Tab{i} != tab);
    numbered("BTN_CONTROL", toInt(tab))->find("IMG_TIPS")->setVisible(false);
    setPresent(*find("PNL_FREE_REWARD"), tab == Tab::Lottery);
    setPresent(*find("PNL_DAYS_REWARD"), tab == Tab::Wage);

    switch (tab) {
    case Tab::Lottery:
        return selectFirstOpenDay();
    case Tab::ChapterAwards:
        return embed(FormId::ChapterAward, kAwardsPosition);
    case Tab::Wage:
        // Draws the stored state at once; the server's reply may draw it again with a new wage.
        updateDailyWelfareState();
        return askServerTime(&frmNewReward::CheckEnterDaysWageTimeFromServer);
    case Tab::SevenDays:
        world().rewards->dailyEnterTime = ZTools::GetTime();
        // The sign-in form reads the track in its initForm, so it has to be set before the form is
        // shown.
        world().rewards->dailyRewardKind = RewardState::kVipDaily;
        return embed(FormId::DailyReward, kSevenDaysPosition);
    }
}

void frmNewReward::embed(FormId id, Point position)
{
    m_embedded = showForm(id);
    if (!m_embedded)
        return;
    m_embedded->setScale(kEmbeddedScale);
    m_embedded->setPosition(position);
}

void frmNewReward::closeEmbedded()
{
    // The member is emptied before close runs, so a nested call finds nothing to close twice,
    // while the local reference keeps the form alive until close returns.
    if (const RefPtr<frmBase> form = std::exchange(m_embedded, nullptr))
        form->close();
}

void frmNewReward::askServerTime(TimeHandler handler)
{
    showForm(FormId::Waiting);
    net().getServerTimeWithForbid({this, handler}, TimedFeature::Welfare);
}

std::optional<std::int64_t> frmNewReward::takeServerTime(const platform::HttpResponse& reply)
{
    closeForm(FormId::Waiting);
    if (const std::optional<std::int64_t> now = replySeconds(reply))
        return now;
    tell("服务器好挤呀，咱们休息一会儿再来吧"_gbk);
    return std::nullopt;
}

void frmNewReward::offer(ui::Widget& button, bool available, int movement)
{
    // Removes the earlier animation first, otherwise repeated calls would pile up copies on the
    // button.
    button.removeAllNodes();
    button.setBright(available);
    if (available)
        decorate(button, playArmature("DynamicButton", movement), kOfferZ);
}

void frmNewReward::CheckEnterDaysWageTimeFromServer(const platform::HttpResponse& reply)
{
    const std::optional<std::int64_t> now = takeServerTime(reply);
    // A failed reply stores 0 and leaves the wage's count as it was.
    wage().serverTime = now.value_or(0);
    if (now)
        checkDailyWelfare(*now);
}

void frmNewReward::checkDailyWelfare(std::int64_t now)
{
    if (turnDay(wage().plastDailyWelfare, now)) {
        // Sets the count instead of adding to it, so missed days do not accumulate: after five
        // days away there is still one wage.
        wage().setCount(1);
        GameRecord::sharedGameRecord().saveRMS(record::kWelfare);
    }
    updateDailyWelfareState();
}

void frmNewReward::updateDailyWelfareState()
{
    const bool available = wage().getCount() >= 1;
    find("IMG_RECIVE")->setVisible(available);
    offer(*find("BTN_RECEIVE"), available, kWageButtonMovement);
    displayGoodsBase(*m_wageItem, *find("BTN_ITEMS"));
    find("ATL_WAGE_MONEY")->setNumber(kWageMoney);
    find("ATL_WAGE_DIAMOND")->setNumber(kWageDiamonds);
}

void frmNewReward::BTN_RECEIVE_Click(ui::Widget& button)
{
    if (!button.isBright())
        return;
    prompt("恭喜你获得每日工资奖励"_gbk, frmPromptTips::kRed);
    // Used up before the redraw, which then dims the button, so a second press ends at the
    // brightness test above.
    wage().addCount(-1);
    updateDailyWelfareState();
    // The wage is entered straight into the journal, without the grant calls that the sign-in and
    // the lottery use. All entries have to be made before commitWithJournal.
    MessageInfo& journal = GameRecord::sharedGameRecord().journal;
    journal.addAGoods(*m_wageItem, m_wageItem->getCount());
    journal.addMoney(kWageMoney);
    journal.addDiamond(kWageDiamonds);
    commitWithJournal(record::kWelfare);
}

} // namespace game
