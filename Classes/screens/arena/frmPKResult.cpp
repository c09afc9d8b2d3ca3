/*
 * Shows what an arena fight has changed and leads back to the ranking. Victory and defeat differ
 * only in the Look that their constructors pass on; the shared base does the rest. initForm fills
 * in the numbers from the online player, update wakes the button after a delay, and a click
 * fetches a new ranking. Once that has been read, the closing animation plays and ends in
 * backToArena.
 */
#include "screens/arena/frmPKResult.h"

#include "core/audio/MusicInfo.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "online/NetManager.h"
#include "online/OnlineState.h"

namespace game {
namespace {

constexpr Color kGain{0, 255, 0};
constexpr Color kLoss{255, 0, 0};
/// A finger that is still attacking must not skip the result.
constexpr int kContinueDelayTicks = 120;

} // namespace

frmPKWin::frmPKWin()
    : frmPKResult({FormId::PKWin, Layout::PKWin, ArenaResult::Won, Sound::ArenaWon, "ATL_PK_SCORE_ADD", kGain})
{
}

frmPKLose::frmPKLose()
    : frmPKResult({FormId::PKLose, Layout::PKLose, ArenaResult::Lost, Sound::ArenaLost, "ATL_PK_SCORE_SUB", kLoss})
{
}

bool frmPKResult::init()
{
    takeLayout(m_look.layout);
    m_continue = onClick("BTN_CONTINUE", &frmPKResult::BTN_CONTINUE_Click);
    return true;
}

void frmPKResult::initForm(const FormArgument&)
{
    world().online->arenaResult = m_look.result;
    MusicInfo::sharedMusicInfo().stopMusic();
    playEffect(m_look.sound);

    const auto show = [this](std::string_view name, int number) {
        ui::Widget* label = find(name);
        label->setNumber(number);
        return label;
    };
    const NetObject& self = *world().online->self;
    show("ATL_PK_SCORE", self.getPreScore());
    show(m_look.changeLabel, self.getChangeScore())->setColor(m_look.color);
    show("ATL_PK_PRERANK", self.previousCMRank);
    show("ATL_PK_CURRANK", self.CMRank)->setColor(m_look.color);
    show("ATL_PK_EXPLOIT", self.getPreExploit());
    // Exploit counts as a gain after a defeat too, so its colour does not come from the look.
    show("ATL_PK_EXPLOIT_ADD", self.getChangeExploit())->setColor(kGain);

    playAnimation(m_look.layout, kOpening);
    m_continue->setEnabled(false);
    scheduleUpdate();
}

void frmPKResult::update(float)
{
    // The count stops at 120, so the button is enabled here once and stays disabled when the
    // closing animation disables it later.
    if (m_ticks < kContinueDelayTicks && ++m_ticks == kContinueDelayTicks)
        m_continue->setEnabled(true);
}

void frmPKResult::BTN_CONTINUE_Click()
{
    playEffect(Sound::Click);
    showForm(FormId::Waiting);
    // Whichever list was open before the fight, the arena comes back with the score list. The type
    // must be set before the reply is parsed.
    world().online->arenaList = ArenaList::Score;
    net().getTopList({this, &frmPKResult::getTopListCallBack}, *world().online->self);
}

void frmPKResult::getTopListCallBack(const platform::HttpResponse& reply)
{
    closeForm(FormId::Waiting);
    const std::optional<std::string> list = wholeReply(reply);
    if (!list || !world().parsePKList(*list, true)) {
        // The form stays open with its button enabled, so the player can try again.
        tell("排行榜数据加载失败,请检查网络后重试"_gbk);
        return;
    }
    // A second tap during the closing animation would send another request.
    m_continue->setEnabled(false);
    playAnimation(m_look.layout, kClosing, &frmPKResult::backToArena);
}

void frmPKResult::backToArena()
{
    m_continue->setEnabled(true);
    MusicInfo::sharedMusicInfo().playMusicWithFadeInAndOut(kLevelMusic);
    closeForm(FormId::Hud);
    dismiss();
    showForm(FormId::PKBackground);
    showForm(FormId::PKMain);
}

} // namespace game
