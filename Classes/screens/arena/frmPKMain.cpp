/*
 * Runs the arena's main screen: the player's card and ranks, rolling news, pending rewards and the
 * buttons that lead on. Opening fills the widgets from the online state and sets two members,
 * m_rewardStep and m_newsDue, that update works through frame by frame. Callbacks of boxes and
 * animations only set these members again, so the next step starts from update. The buttons that
 * leave set their script variables first and then meet in leaveArena.
 */
#include "screens/arena/frmPKMain.h"

#include "actors/hero/ZHero.h"
#include "core/ZTools.h"
#include "core/audio/MusicInfo.h"
#include "core/bridge/TextManager.h"
#include "core/items/MerchantSystem.h"
#include "core/save/GameRecord.h"
#include "core/text/CommonDialog.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "online/OnlineState.h"
#include "platform/ui/Ui.h"
#include "screens/arena/ArenaRules.h"
#include "screens/arena/PlayerWidgets.h"
#include "screens/system/frmGameTips.h"

namespace game {
namespace {

constexpr std::string_view kNewsRolling = "Animation1";
constexpr std::string_view kIdleAnimations[] = {"Animation2", "Animation3"};

std::string anyNews()
{
    // KindCount serves as the exclusive upper bound, so each of the three kinds can be drawn.
    enum Kind { Delay, Victory, WeeklyReset, KindCount };
    switch (ZTools::getRandomValue(0, KindCount)) {
    case Delay:
        return "竞技榜单排名每隔几分钟刷新一次，数据有延迟，谢谢您的耐心等待！";
    case Victory: {
        // The winner is drawn in a statement of its own, and the second name independently, so the
        // two may be equal.
        const std::string winner = RandomAName();
        return fmt::format("[c=2]{}[/c]击败了[c=1]{}[/c]，获得大量功勋值与积分，天梯排名显著上升！", winner,
                           RandomAName());
    }
    default:
        return "重要公告：天梯排名榜将会定期更新，每周清空排名";
    }
}

// Rank 0 means unranked. showRank would display it as the number 0, so the number is hidden again
// afterwards and the label for no rank takes its place.
void showBadge(ui::Widget& badge, int rank)
{
    showRank(badge, kBadgeRank, rank);
    badge.find("LBL_RANK_NONE")->setVisible(rank == 0);
    if (rank == 0)
        badge.find(kBadgeRank.number)->setVisible(false);
}

} // namespace

bool frmPKMain::init()
{
    m_root = takeLayout(Layout::PKMenu);
    m_list = find<ui::ScrollView>("SV_PK");
    onClick("BTN_PK_BACK", &frmPKMain::BTN_PK_BACK_Click);
    onClick("BTN_SACRIFICE", &frmPKMain::BTN_SACRIFICE_Click);
    onClick("BTN_PK_RANDOM", &frmPKMain::BTN_PK_RANDOM_Click);
    onClick("BTN_CM_TOPLIST", [this] { switchList(ArenaList::Score); });
    onClick("BTN_FT_TOPLIST", [this] { switchList(ArenaList::Fighting); });
    onClick("BTN_BACK_TOPLIST", &frmPKMain::BTN_BACK_TOPLIST_Click);
    onClick("BTN_GPS_NEARBYLIST", &frmPKMain::BTN_GPS_NEARBYLIST_Click);
    onClick("BTN_EXPLOIT", &frmPKMain::BTN_EXPLOIT_Click);
    onClick("BTN_BUY_PKCOUNT", &frmPKMain::Prepare_BUY_PKCOUNT);
    onClick("BTN_RULE", &frmPKMain::BTN_RULE_Click);
    onClick("BTN_PLAYER_SICON", [this] { togglePortraitPanel(true); });
    // onClick hands back the widget, so the panel gets its handler and starts hidden in one line.
    // A click on the panel itself closes it.
    showPortraitPanel(*onClick("PNL_PLAYER_ICON", [this] { togglePortraitPanel(false); }), false);
    for (int icon = 0; icon < kPortraitCount; ++icon)
        onClick(portraitButton(icon), [this, icon] { BTN_PLAYER_ICON_Click(icon); });
    return true;
}

void frmPKMain::initForm(const FormArgument&)
{
    find("BTN_SACRIFICE")->setEnabled(world().scriptVar(ScriptVar::ArenaSacrificeButton) == 1);
    // Must run before showCounters, so that a new day's fights and price are already in the first
    // display.
    checkDailyFights(world().online->serverTime);
    // Starts the reward steps anew at each opening; rewards already paid were emptied by
    // cleanData.
    m_rewardStep = RewardStep::Reward;
    showCounters();
    showCard();
    updateRankListWithType(world().online->arenaList);
    showOwnRanks();
    initPKTables();
    m_newsDue = true;
    showNotice();
    playAnimation(Layout::PKMenu, kOpening);
    for (const std::string_view animation : kIdleAnimations)
        playAnimation(Layout::PKMenu, animation);
    scheduleUpdate();
}

void frmPKMain::update(float)
{
    stepRewards();
    // The flag is cleared before the news starts, and the end of the rolling animation sets it
    // again for the next text.
    if (std::exchange(m_newsDue, false))
        updateDefaultScrollDisplay();
    // Refreshed in each update, so a purchase or a reward shows without telling this form.
    showCounters();
}

// ---- The card

void frmPKMain::showCard()
{
    const NetObject& self = *world().online->self;
    showOwnPortrait();
    ui::Widget& card = *find("PNL_CARD");
    card.find("LBL_PLAYER_NAME")->setText(self.nickname);
    showHeroMark(card, world().heroID);
    card.find("ATL_HERO_LEVEL")->setNumber(self.level);
    card.find("ATL_PLAYER_SCORE")->setNumber(self.getScore());
    card.find("ATL_PKMAIN_FIGHTING")->setNumber(world().hero->getFightingValue());
}

void frmPKMain::showCounters()
{
    find("ATL_PK_COUNT")->setNumber(world().getReceivePKCount());
    find("ATL_NEED_DIAMOND")->setNumber(checkBuyPKNeedDiamond());
    find("ATL_PKMAIN_EXPLOIT")->setNumber(world().hero->getExploit());
    find("ATL_HERO_LEVEL")->setNumber(world().hero->level);
}

void frmPKMain::showOwnRanks()
{
    updateObjectCommonRank(world().online->self->CMRank);
    updateObjectFightingRank(world().online->self->FTRank);
}

void frmPKMain::updateObjectCommonRank(int rank)
{
    showBadge(*find("IMG_CMRANK_BG"), rank);
}

void frmPKMain::updateObjectFightingRank(int rank)
{
    showBadge(*find("IMG_FTRANK_BG"), rank);
}

void frmPKMain::showOwnPortrait()
{
    const std::string picture = portraitPicture(world().online->self->icon);
    find("BTN_PLAYER_SICON")->setPictures(picture, picture);
}

void frmPKMain::togglePortraitPanel(bool shown)
{
    playEffect(Sound::Click);
    showPortraitPanel(*find("PNL_PLAYER_ICON"), shown);
}

void frmPKMain::BTN_PLAYER_ICON_Click(int icon)
{
    // Stored first, because showOwnPortrait reads the icon back from the online state.
    world().online->self->icon = icon;
    togglePortraitPanel(false);
    showOwnPortrait();
    GameRecord::sharedGameRecord().saveRMS(record::kNetObject);
}

// ---- News

void frmPKMain::showNotice()
{
    const NetNotice& notice = *world().online->notice;
    find("IMG_NOTICE_BG")->setVisible(notice.needNotice);
    // Without a notice the label keeps its old text, hidden behind the background's visibility.
    if (notice.needNotice)
        find("LBL_SCROLL_NOTICE")->setText(notice.content);
}

void frmPKMain::updateDefaultScrollDisplay()
{
    CommonDialog* news = CommonDialog::create();
    news->init(anyNews());
    TextManager::sharedTextManager().drawTTFLabelWithSignature(*find<ui::Label>("LBL_SCROLL_DISPLAY"),
                                                               news->pageText());
    playAnimation(Layout::PKMenu, kNewsRolling, [this] { m_newsDue = true; });
}

// ---- The server's rewards, one box after the other

void frmPKMain::stepRewards()
{
    // Taking the step leaves Idle behind, so it runs once and the form waits while a box is open.
    // The box's listener sets the next step.
    switch (std::exchange(m_rewardStep, RewardStep::Idle)) {
    case RewardStep::Reward:
        return checkNETReward();
    case RewardStep::WeekReward:
        return checkPKWeekReward();
    case RewardStep::Idle:
    case RewardStep::Done:
        return;
    }
}

void frmPKMain::checkNETReward()
{
    NetReward& reward = *world().online->reward;
    frmBase* box = nullptr;
    if (reward.NeedReward) {
        // The reward is paid and saved before the box appears, so closing the game at the box does
        // not lose it. The data is emptied only after Describe was used, and the form can reopen
        // without paying twice.
        Receive_NETReward(reward);
        box = tell(GbkText::fromUtf8(reward.Describe));
        reward.cleanData();
    }
    continueRewardsAfter(box, RewardStep::WeekReward);
}

void frmPKMain::checkPKWeekReward()
{
    NetReward& reward = *world().online->weekReward;
    frmBase* box = nullptr;
    if (reward.NeedReward) {
        Receive_NETReward(reward);
        // The weekly box is opened before the data behind it is emptied.
        box = showForm(FormId::PKWeekReward);
        reward.cleanData();
    }
    continueRewardsAfter(box, RewardStep::Done);
}

// Goes on when the box is dismissed, or with the next update if there was nothing to show.
void frmPKMain::continueRewardsAfter(frmBase* box, RewardStep next)
{
    if (box)
        box->addListenerCallBack(lifetime().guard([this, next](FormResult) { m_rewardStep = next; }));
    else
        m_rewardStep = next;
}

// ---- Buttons

void frmPKMain::Prepare_BUY_PKCOUNT()
{
    const int price = checkBuyPKNeedDiamond();
    if (!world().hero->isDiamondEnough(price))
        return refuse(formatGbk("钻石不足，购买1次竞技次数需要{}钻", price));
    // The answer's handler captures nothing of this form. buyArenaFight works out the price and
    // checks the diamonds again, because time passes between question and answer.
    ask(formatGbk("是否花费{}钻购买1次竞技次数", price), [](FormResult answer) {
        if (answer == FormResult::Yes)
            buyArenaFight();
    });
}

void frmPKMain::BTN_EXPLOIT_Click()
{
    MusicInfo::sharedMusicInfo().pauseAllEffect();
    playEffect(Sound::Click);
    world().handOver.shopOpenedFromTown = false;
    showForm(FormId::Shopping, MerchantSystem::shardMerchantSystem().merchantAt(MerchantSystem::kExploitMerchant));
}

void frmPKMain::BTN_RULE_Click()
{
    playEffect(Sound::Click);
    showForm(FormId::Rules, RulePage::Arena);
}

void frmPKMain::BTN_PK_BACK_Click()
{
    // Both features can lead here, so the branch picks which script variable reports the
    // departure.
    const bool fromArena = world().online->branch == OnlineBranch::Arena;
    world().setScriptVar(fromArena ? ScriptVar::ArenaLeft : ScriptVar::FriendsLeft, kScriptVarDone);
    leaveArena();
}

void frmPKMain::BTN_SACRIFICE_Click()
{
    // Sets the request as well as the departure, so a script can tell this exit from the plain
    // back button.
    world().setScriptVar(ScriptVar::ArenaSacrificeRequested, kScriptVarDone);
    world().setScriptVar(ScriptVar::ArenaLeft, kScriptVarDone);
    leaveArena();
}

void frmPKMain::leaveArena()
{
    // Fetched before dismiss; from there on only the game and shared objects are used, not the
    // form.
    ZGame& game = world();
    playEffect(Sound::Click);
    exitPKForm();
    closeForm(FormId::PKBackground);
    dismiss();
    // A result means a fight took place and the hero is in an arena level, which leaveArenaLevel
    // handles. Otherwise the level's music, the running state and the normal fight mode are
    // restored here.
    if (game.online->arenaResult != ArenaResult::None)
        return game.hero->leaveArenaLevel();
    MusicInfo::sharedMusicInfo().playMusicWithFadeInAndOut(kLevelMusic);
    game.switchToState(GameState::Run);
    game.fightMode = FightMode::Normal;
}

} // namespace game
