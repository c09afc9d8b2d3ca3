/*
 * Hands out a short series of equipment awards, each due a set number of days after the first.
 * Once the opening animation ends, the form obtains the current time, either locally for the first
 * award or from the server for later ones, and passes it to checkReceiveAwardChapter. That method
 * grants what is due, repaints the rows and saves. The awards' states and the shared progress in
 * RewardState decide what is shown.
 */
#include "screens/rewards/frmAward.h"

#include "core/DailyRule.h"
#include "core/audio/MusicInfo.h"
#include "core/bridge/SMSInfo.h"
#include "core/ids/RecordName.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "core/tables/RewardManager.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "online/NetManager.h"

namespace game {
namespace {

constexpr int kAwardCount = 4;
constexpr int kDayCount = 3;
constexpr std::string_view kIdle = "Animation1";
constexpr std::string_view kEmbeddedOpening = "Animation2";

const Table<AwardChapter>& awards()
{
    return RewardManager::sharedRewardManager()->chapterAwards;
}

AwardChapterObject& progress()
{
    return world().rewards->chapterAward;
}

// The row must exist in the awards table, which init checks. The stencil serves for display; the
// piece the hero gets is made by grantEquipment.
Weapon* stencilOf(int row)
{
    return WeaponSystem::sharedWeaponSystem().getAWeaponStencil(awards()[row]->equipmentId);
}

} // namespace

bool frmAward::init()
{
    takeLayout(Layout::ChapterAward);
    onClick("BTN_BACKGROUND", [this] { DismissWeaponDisplayAttribe(); });
    onClick("BTN_EXIT", &frmAward::close);
    for (int row = 0; row < kAwardCount; ++row)
        onClick(numbered("BTN_ITEMS", row), [this, row] { BTN_ITEMS_Click(row); });
    // Fails when the table has fewer than four awards, since the other methods index it by row
    // without checking.
    return std::ssize(awards()) >= kAwardCount;
}

void frmAward::initForm(const FormArgument&)
{
    for (int row = 0; row < kAwardCount; ++row)
        displayEquipMent(stencilOf(row), *numbered("BTN_ITEMS", row));
    updateDefaultRewardReceiveState();
    updateCurrentBrightDays();
    blockInput(true);
    showOwnFrame();
    playAnimation(Layout::ChapterAward, isEmbedded() ? kEmbeddedOpening : kOpening, &frmAward::EnterActionFinished);
    playAnimation(Layout::ChapterAward, kIdle);
}

void frmAward::EnterActionFinished()
{
    blockInput(false);
    // While the first award is still Ready, the local time is used and no request is made.
    // Afterwards a connection is needed, and the waiting form stays up until the reply arrives.
    if (awards().front()->state == ClaimState::Ready) {
        checkReceiveAwardChapter(ZTools::GetTime());
    } else if (SMSInfo::sharedSMSInfo().isNetWorkConnected()) {
        showForm(FormId::Waiting);
        net().getServerTimeWithForbid({this, &frmAward::CheckEnterAwardChapterTimeFromServer},
                                      TimedFeature::ChapterAward);
    } else {
        tell("嗯……联系不到女神耶，试试把网络打开吧"_gbk);
    }
}

void frmAward::CheckEnterAwardChapterTimeFromServer(const platform::HttpResponse& reply)
{
    closeForm(FormId::Waiting);
    if (const std::optional<std::int64_t> now = replySeconds(reply))
        checkReceiveAwardChapter(*now);
    else
        tell("连接服务器超时，请关闭页面稍等几分钟后再尝试一次。"_gbk);
}

void frmAward::checkReceiveAwardChapter(std::int64_t now)
{
    bool all = true;
    for (AwardChapter* award : awards()) {
        // Before the first claim beginReceiveTime is 0, so the difference is the whole clock value
        // and the first award passes. Later, 90000 seconds after the start, an award with days 1
        // passes (86400) and one with days 2 does not (172800). After a long absence several can
        // be granted in one visit.
        if (award->state == ClaimState::Ready && now - progress().beginReceiveTime >= award->days * kSecondsPerDay) {
            // Set once, at the first claim. Later awards count from the value of startOfGameDay,
            // not from the moment of claiming.
            if (progress().beginReceiveTime == 0)
                progress().beginReceiveTime = startOfGameDay(now);
            award->state = ClaimState::Taken;
            grantEquipment(award->equipmentId);
            progress().receiveDays = award->days;
        }
        // Ends up true only if each award has been taken, including those taken just now.
        all = all && award->state == ClaimState::Taken;
    }
    updateDefaultRewardReceiveState();
    updateCurrentBrightDays();
    progress().bFinished = all;
    commitWithJournal(record::kChapterAward);
}

void frmAward::updateDefaultRewardReceiveState()
{
    for (int row = 0; row < kAwardCount; ++row) {
        const AwardChapter& award = *awards()[row];
        numbered("BTN_RECEIVE", row)->setEnabled(award.state == ClaimState::Taken);
        numbered("IMG_CONDITION", row)->setVisible(true);
        // An award with days 3 has 2 left when receiveDays is 1, so its 2-day image is shown.
        // Other values, and awards that are not Ready, show neither image.
        const int daysLeft = award.state == ClaimState::Ready ? award.days - progress().receiveDays : 0;
        for (const int days : {1, 2})
            find(fmt::format("IMG_REWARD{}_REMAIN_{}DAYS", row, days))->setVisible(days == daysLeft);
    }
}

void frmAward::updateCurrentBrightDays()
{
    // Exactly the button equal to receiveDays is bright. A value of 3 or more leaves all three
    // dim.
    for (int day = 0; day < kDayCount; ++day)
        numbered("BTN_DAYS", day)->setBright(day == progress().receiveDays);
}

void frmAward::BTN_ITEMS_Click(int row)
{
    playEffect(Sound::Click);
    EnterEquipDisplayWithAction(stencilOf(row), {kDetailOrigin.x * scaleX(), kDetailOrigin.y * scaleX()}, kDetailScale);
}

void frmAward::close()
{
    DismissWeaponDisplayAttribe();
    playEffect(Sound::Click);
    ExitFormCheckPause();
    world().setScriptVar(ScriptVar::OpenChapterAward, kScriptVarDone);
}

} // namespace game
