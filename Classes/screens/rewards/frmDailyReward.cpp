/*
 * Runs the sign-in list: it builds a row for each day, marks the day that can be claimed and pays
 * it. The track holds the progress: KeepDay counts the claimed days of the cycle and so is also
 * the index of the next one, STATE says what each row offers, and LastTime is the game day of the
 * last claim. A press on a row's button leads to claim, on the common track by way of the server's
 * time after the first day. claim then pays, moves the track on, redraws the rows and saves.
 */
#include "screens/rewards/frmDailyReward.h"

#include "core/DailyRule.h"
#include "core/audio/MusicInfo.h"
#include "core/ids/RecordName.h"
#include "core/items/GoodsBase.h"
#include "core/items/Weapon.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/hud/frmShelter.h"
#include "forms/overlay/frmPromptTips.h"
#include "online/NetManager.h"
#include "platform/ui/ScrollView.h"
#include "screens/system/frmGameTips.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kDays = DailyRewardObject::kDays;
// The reward table holds three blocks of kDays rows. With seven days, rows 0 to 6 are the common
// track's first cycle, 7 to 13 the other track, and 14 to 20 the common track's later cycles.
constexpr int kVipBase = kDays;
constexpr int kLaterCycleBase = 2 * kDays;
constexpr int kCellsPerDay = 3;
// Packs a day and a cell into one tag: cell 2 of day 3 gets 302, which BTN_ITEMS_Click splits
// again by division and remainder. It must stay larger than kCellsPerDay.
constexpr int kTagsPerDay = 100;
constexpr float kListWidth = 715;
constexpr Point kFirstRowPosition{15, 10};
constexpr float kRowStep = 100;
constexpr std::string_view kIdle = "Animation1";
constexpr std::string_view kArrowsBob = "Animation5";
/// A day with fewer gifts than cells shows them at full size, this far apart (points).
constexpr float kRoomyCellScale = 1;
constexpr float kRoomyCellStep = 88;
/// The caption hangs under a cell, so the pair of them is centred a little above the cell's own middle.
constexpr float kCaptionLift = 8;

ui::Widget& cellOf(ui::Widget& row, int index)
{
    return *row.find(fmt::format("BTN_ITEMS{}", index));
}

} // namespace

bool frmDailyReward::init()
{
    initDynamicIPHone6s(*takeLayout(Layout::DailyReward));
    m_list = find<ui::ScrollView>("SV_REWARD");
    m_list->onScroll(lifetime().guard([this] { DismissWeaponDisplayAttribe(); }));
    onClick(m_list, &frmDailyReward::clickAwayDetail);
    onClick("BTN_BACKGROUND", [this] { DismissWeaponDisplayAttribe(); });
    onClick("BTN_EXIT", &frmDailyReward::close);
    onClick("BTN_TURN_LEFT", [this] { checkSVPercent(0); });
    onClick("BTN_TURN_RIGHT", [this] { checkSVPercent(1); });
    onClick("BTN_SACRIFICE", &frmDailyReward::BTN_SACRIFICE_Click);
    blockInput(true);
    // rewardOf indexes the table without a check, up to the last row of the third block, so a
    // shorter table makes the form fail here.
    return std::ssize(world().rewards->dailyRewards) >= kLaterCycleBase + kDays;
}

void frmDailyReward::initForm(const FormArgument&)
{
    // Comes first, because track(), rewardOf() and isCommonTrack() all depend on m_kind. Below,
    // the rows must exist before they are filled, and today's state must be set before
    // checkReceiveState reads it.
    m_kind = world().rewards->dailyRewardKind;
    rewardOldPlayer();
    initDailyType();
    checkNewRewardDayWithLocalTime();
    initRewardTables();
    updateRewardTables();
    checkReceiveState();
    // Today's row must not be out of sight.
    checkSVPercent(track().KeepDay > kDays / 2 ? 1 : 0);
    playAnimation(Layout::DailyReward, kOpening, [this] {
        blockInput(false);
        playAnimation(Layout::DailyReward, kIdle);
    });
    playAnimation(Layout::DailyReward, kArrowsBob);
}

bool frmDailyReward::isCommonTrack() const
{
    return m_kind == RewardState::kCommonDaily;
}

DailyRewardObject& frmDailyReward::track() const
{
    return world().rewards->dailyRow(m_kind);
}

// The common track changes its block once a cycle has been completed, when checkRewardFinished
// raises RewardReceiveCount. The other track repeats the same block.
int frmDailyReward::rewardBaseCount() const
{
    if (!isCommonTrack())
        return kVipBase;
    return track().RewardReceiveCount > 0 ? kLaterCycleBase : 0;
}

const DailyReward& frmDailyReward::rewardOf(int day) const
{
    return *world().rewards->dailyRewards[rewardBaseCount() + day];
}

void frmDailyReward::rewardOldPlayer()
{
    // The exchange sets the flag in the same step that tests it, so the gift is made once. On the
    // other track the first test ends the condition and the flag is left alone.
    if (!isCommonTrack() || std::exchange(world().rewards->newPlayer, true))
        return;
    prompt("新版本更新，登陆奖励更加丰厚。老玩家已签到天数的新奖励，将直接赠送以作回馈。"_gbk, frmPromptTips::kRed);
    // Covers the days already claimed: a KeepDay of 3 goes through days 0, 1 and 2. Only equipment
    // is handed over, not the money, diamonds or goods of those days.
    for (int day = 0; day < std::min(track().KeepDay, kDays); ++day) {
        for (const RewardItem& item : rewardOf(day).rewardList) {
            if (item.weapon)
                grantEquipment(item.weapon->id);
        }
    }
    commitWithJournal(record::kDailyReward);
}

void frmDailyReward::initDailyType()
{
    showOwnFrame();
    setPresent(*find("PNL_7DAYS"), isCommonTrack());
    setPresent(*find("PNL_VIPDAYS"), !isCommonTrack());
}

void frmDailyReward::checkNewRewardDayWithLocalTime()
{
    DailyRewardObject& days = track();
    // The device's clock decides here only what is offered; most claims compare the day again. The
    // range test keeps KeepDay a valid index into STATE.
    if (days.bOpen && isNewDay(days.LastTime, ZTools::GetTime()) && isWithin(days.KeepDay, 0, kDays - 1))
        days.STATE[days.KeepDay] = ClaimState::Ready;
}

void frmDailyReward::initRewardTables()
{
    m_list->removeAllWidgets();
    // The inner width is never less than the visible width, so the overflow that checkSVPercent
    // computes cannot be negative.
    m_list->setInnerSize({std::max(m_list->contentSize().width, kListWidth), m_list->innerSize().height});
    for (int day = 0; day < kDays; ++day) {
        ui::Widget* row = find("PNL_REWARD_STENCIL")->clone();
        row->setName(fmt::format("PNL_REWARD_DAY{}", day));
        // The row's tag is its day, and updateRewardTables and checkReceiveState find the day
        // through it.
        row->setTag(day);
        row->setVisible(true);
        row->setPosition({kFirstRowPosition.x + kRowStep * static_cast<float>(day), kFirstRowPosition.y});
        for (int i = 0; i < kCellsPerDay; ++i)
            onClick(&cellOf(*row, i), &frmDailyReward::BTN_ITEMS_Click)->setTag(kTagsPerDay * day + i);
        onClick(row->find("BTN_RECEIVE"), &frmDailyReward::BTN_RECEIVE_Click)->setTag(day);
        m_list->addWidget(row);
    }
}

void frmDailyReward::updateRewardTables()
{
    for (ui::Widget* row : m_list->widgets()) {
        const DailyReward& reward = rewardOf(row->tag());
        row->find("ATL_CURRENT_DAYS")->setNumber(row->tag() + 1);
        row->find("ATL_REWARD_DIAMOND")->setNumber(reward.diamonds);
        row->find("ATL_REWARD_MONEY")->setNumber(reward.money);
        for (int i = 0; i < kCellsPerDay; ++i) {
            ui::Widget& cell = cellOf(*row, i);
            // BTN_ITEMS_Click indexes rewardList with the cell's number, so only cells that have a
            // gift stay enabled.
            cell.setEnabled(i < std::ssize(reward.rewardList));
            if (cell.isEnabled())
                displayItem(reward.rewardList[i], cell);
        }
        // Gifts beyond the third have no cell, yet receiveDailyRewardOK still pays them.
        arrangeCells(*row, static_cast<int>(std::min<size_t>(reward.rewardList.size(), kCellsPerDay)));
    }
}

void frmDailyReward::arrangeCells(ui::Widget& row, int count)
{
    // The template's column holds three small cells; fewer stand larger in the middle of the same height.
    ui::Widget& stencil = *find("PNL_REWARD_STENCIL");
    const bool full = count >= kCellsPerDay;
    // Measured on the template and not on the row, because an earlier call may have moved and
    // scaled the row's own cells. The same holds for laidOut below.
    const float middle = (cellOf(stencil, 0).position().y + cellOf(stencil, kCellsPerDay - 1).position().y) / 2;
    for (int i = 0; i < kCellsPerDay; ++i) {
        const ui::Widget& laidOut = cellOf(stencil, i);
        ui::Widget& cell = cellOf(row, i);
        cell.setScale(full ? laidOut.scaleX() : kRoomyCellScale);
        // Spreads the cells evenly around the middle: one gift gets 0, two get 44 and -44, so that
        // cell 0 has the larger y. With the caption lift, two cells stand at 52 and -36 from the
        // middle.
        const float spread = (static_cast<float>(count - 1) / 2 - static_cast<float>(i)) * kRoomyCellStep;
        cell.setPosition(full ? laidOut.position() : Point{laidOut.position().x, middle + kCaptionLift + spread});
    }
}

void frmDailyReward::checkReceiveState()
{
    for (ui::Widget* row : m_list->widgets()) {
        const ClaimState state = track().STATE[row->tag()];
        // A Ready row shows the button and other rows show the mark, bright for Locked and dim for
        // Taken. A track that is not open shows neither.
        row->find("BTN_RECEIVE")->setEnabled(track().bOpen && state == ClaimState::Ready);
        ui::Widget* mark = row->find("BTN_NEXTTIPS");
        mark->setEnabled(track().bOpen && state != ClaimState::Ready);
        mark->setBright(state == ClaimState::Locked);
    }
}

void frmDailyReward::checkSVPercent(float fraction)
{
    const float overflow = m_list->innerSize().width - m_list->contentSize().width;
    // The content moves to the left, hence the minus. An inner width of 1000 in a view of 715
    // gives 0 for fraction 0 and -285 for fraction 1.
    m_list->setInnerPosition({std::trunc(-std::trunc(overflow) * fraction), 0});
}

void frmDailyReward::clickAwayDetail()
{
    DismissWeaponDisplayAttribe();
    playEffect(Sound::Click);
}

void frmDailyReward::BTN_ITEMS_Click(ui::Widget& cell)
{
    clickAwayDetail();
    // Goods carry no weapon, so a press on them only closes the detail that was open.
    if (Weapon* weapon = rewardOf(cell.tag() / kTagsPerDay).rewardList[cell.tag() % kTagsPerDay].weapon)
        EnterEquipDisplayWithAction(weapon, kDetailOrigin, kDetailScale);
}

void frmDailyReward::BTN_SACRIFICE_Click()
{
    playEffect(Sound::Click);
    showForm(FormId::Rules, RulePage::Draws);
}

void frmDailyReward::BTN_RECEIVE_Click(ui::Widget& button)
{
    clickAwayDetail();
    // Kept in a member because the server's reply arrives later and knows nothing of the button.
    m_claimedDay = button.tag();
    // The other track checks the day against the device's clock. On the common track the first day
    // of a cycle is claimed with no further day check, and later days wait for the server's time.
    if (!isCommonTrack()) {
        claimIfNewDay(ZTools::GetTime());
    } else if (track().KeepDay == 0) {
        claim(ZTools::GetTime());
    } else {
        net().getDailyReward({this, &frmDailyReward::checkReceiveTimeFromServer});
        showForm(FormId::Waiting);
    }
}

void frmDailyReward::checkReceiveTimeFromServer(const platform::HttpResponse& reply)
{
    // Closed before the reply is examined, so a failed request does not leave the waiting form up.
    closeForm(FormId::Waiting);
    if (const std::optional<std::int64_t> now = replySeconds(reply))
        claimIfNewDay(*now);
    else
        tell("领取失败,请联网后重试"_gbk);
}

void frmDailyReward::claimIfNewDay(std::int64_t now)
{
    if (isNewDay(track().LastTime, now))
        claim(now);
    else
        tell("时间校验不正确,暂时不能领取"_gbk);
}

void frmDailyReward::claim(std::int64_t now)
{
    recordReceiveRewardLastTime(now);
    // The payment must come before checkRewardFinished, which can switch rewardOf to another block
    // of the table.
    receiveDailyRewardOK();
    ++track().KeepDay;
    // Also has to precede checkRewardFinished: after the last day that call locks all rows, and a
    // Taken written later would stay in the new cycle.
    track().STATE[m_claimedDay] = ClaimState::Taken;
    checkRewardFinished();
    // The end of a cycle changes what the days hold.
    updateRewardTables();
    checkReceiveState();
    commitWithJournal(record::kDailyReward);
}

void frmDailyReward::recordReceiveRewardLastTime(std::int64_t now)
{
    if (track().bOpen)
        track().LastTime = startOfGameDay(now);
}

void frmDailyReward::receiveDailyRewardOK()
{
    playEffect(Sound::GoldGained);
    prompt("已领取所有奖励"_gbk, kWhite);
    const DailyReward& reward = rewardOf(m_claimedDay);
    for (const RewardItem& item : reward.rewardList) {
        if (item.weapon) {
            grantEquipment(item.weapon->id);
        } else {
            grantGoods(item.goods->classId, item.goods->getCount());
            world().displayADropGoods(*item.goods, item.goods->getCount());
        }
    }
    grantMoney(reward.money);
    world().displayADropProperties(DropKind::Money, reward.money);
    grantDiamonds(reward.diamonds);
    world().displayADropProperties(DropKind::Diamond, reward.diamonds);
}

void frmDailyReward::checkRewardFinished()
{
    DailyRewardObject& days = track();
    // The seventh claim raises KeepDay from 6 to 7, which gets past this test and returns to 0
    // below. KeepDay is therefore a valid day again when claim redraws.
    if (days.KeepDay < kDays)
        return;
    // The common track keeps LastTime, and the first day of its next cycle is measured against it.
    if (!isCommonTrack())
        days.LastTime = 0;
    ++days.RewardReceiveCount;
    days.bFinished = false;
    days.KeepDay = 0;
    days.STATE.fill(ClaimState::Locked);
    world().updateDefaultDailyReward(!isCommonTrack());
}

void frmDailyReward::close()
{
    if (frmPromptTips::mInstance)
        frmPromptTips::mInstance->resumeArrow();
    clickAwayDetail();
    if (frmShelter::Instance)
        frmShelter::Instance->checkDailyReward();
    // Set on closing whether or not anything was claimed, and it tells the script which track was
    // shown.
    world().setScriptVar(ScriptVar::DailyReward, m_kind + kScriptVarDone);
    m_list->removeAllWidgets();
    ExitFormCheckPause();
}

} // namespace game
