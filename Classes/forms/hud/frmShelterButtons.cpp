/*
 * Answers taps on the shelter HUD by opening menus, town services and dungeon modes. One table
 * ties button names to handlers, and a handler that can refuse does so before it pauses the game
 * or opens its feature. Script variables decide which features are open, while the small helpers
 * at the top keep click sounds, the guide arrow and the game state in step. The time-limited boss
 * may have to wait for a server reply, so its entry is split between a request and a callback.
 */
#include "forms/hud/frmShelter.h"

#include "actors/hero/ZHero.h"
#include "core/ZTools.h"
#include "core/audio/MusicInfo.h"
#include "core/bridge/SMSInfo.h"
#include "core/input/KeyCondition.h"
#include "core/items/MerchantSystem.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/overlay/frmPromptTips.h"
#include "online/NetManager.h"
#include "online/OnlineState.h"
#include "platform/base/Http.h"

#include <cstdlib>

namespace game {
namespace {

constexpr int kOrdinaryRewardList = 0;
constexpr int kVipRewardList = 1;

// The text is dropped when there is no tips overlay, so callers need no check of their own.
void prompt(const GbkText& text)
{
    if (frmPromptTips* overlay = frmPromptTips::mInstance)
        overlay->showText(text);
}

void explainInPrompt(const GbkText& text)
{
    playEffect(Sound::Click);
    prompt(text);
}

// Unlike prompt(), this does not depend on the tips overlay, since the text goes to a form of its
// own.
void explainInBox(const GbkText& text)
{
    playEffect(Sound::Click);
    showForm(FormId::MessageBox, text);
}

void endGuideStep(GuideStep step)
{
    world().keyCondition->hitKeyConditionsEnd(step);
}

void pauseArrow()
{
    if (frmPromptTips* overlay = frmPromptTips::mInstance)
        overlay->pauseArrow();
}

// The level's sounds are paused first, or the click would be paused with them.
void silenceAndClick()
{
    MusicInfo::sharedMusicInfo().pauseAllEffect();
    playEffect(Sound::Click);
}

// Only silences the level and sets the state. The caller must open its form or send the hero on
// afterwards, as BTN_PAUSE_Click() and BTN_PK_Click() do.
void pauseGame()
{
    silenceAndClick();
    world().switchToState(GameState::Pause);
}

// Both reward buttons share this path and differ only in `list`, which must be one of the two
// constants above.
void openDailyReward(int list)
{
    pauseArrow();
    silenceAndClick();
    world().prepareEnterDailyReward(list);
}

} // namespace

// Each name must match a widget of the layout. The handlers in this table take no arguments; the
// attack, skill and quick-use buttons need the touch phase or the widget itself, so initControls()
// binds them instead.
void frmShelter::bindButtons()
{
    // "BTN_ASSISTANT" is only there to be seen.
    constexpr std::pair<std::string_view, void (frmShelter::*)()> kHandlers[] = {
        {"BTN_ENTER_UI", &frmShelter::BTN_ENTER_UI_Click},
        {"BTN_PAUSE", &frmShelter::BTN_PAUSE_Click},
        {"BTN_MISSION", &frmShelter::BTN_ENTER_MISSION_Click},
        {"BTN_SACRIFICE", &frmShelter::BTN_ENTER_SACRIFICE_Click},
        {"BTN_TITLE_ICON", &frmShelter::BTN_MILITARY_TITLE_Click},
        {"BTN_PK", &frmShelter::BTN_PK_Click},
        {"BTN_FRIENDS_SYSTEM", &frmShelter::BTN_FRIENDS_SYSTEM_Click},
        {"BTN_PKSHOP", &frmShelter::BTN_PKSHOP_Click},
        {"BTN_CHAPTER_REWARD", &frmShelter::BTN_CHAPTER_REWARD_Click},
        {"BTN_NM7REWARD", &frmShelter::BTN_NM7REWARD_Click},
        {"BTN_VIP7REWARD", &frmShelter::BTN_VIP7REWARD_Click},
        {"BTN_COMMON_DUP", &frmShelter::BTN_COMMON_DUP_Click},
        {"BTN_COMPETE_DUP", &frmShelter::BTN_COMPETE_DUP_Click},
        {"BTN_GROUND_DUP", &frmShelter::BTN_GROUND_DUP_Click},
        {"BTN_TOWER_DUP", &frmShelter::BTN_TOWER_DUP_Click},
        {"BTN_ACT_DUP", &frmShelter::BTN_ACT_DUP_Click},
        {"BTN_MISSION_TRACE", &frmShelter::BTN_MISSION_TRACE_Click},
        {"BTN_NPC_TALK", &frmShelter::BTN_NPC_TALK_Click},
        {"BTN_NEWITEMS", &frmShelter::BTN_NEWITEMS_Click},
    };
    for (const auto& [name, handler] : kHandlers)
        onClick(name, handler);
}

// ---- The hero menu and the pause

void frmShelter::BTN_ENTER_UI_Click()
{
    // A dead hero is turned away before the guide is told anything, so a refused tap does not end
    // a guide step.
    if (!world().hero->isAlive())
        return prompt("暂时不能进入"_gbk);
    // Two guide steps can be answered by this one button. The handler does not look at which of
    // them is waiting and reports both.
    endGuideStep(GuideStep::OpenHeroMenu);
    endGuideStep(GuideStep::OpenMenuForSkills);
    world().PrepareToUI(MenuTab::Attributes, true);
}

void frmShelter::BTN_ENTER_MISSION_Click()
{
    world().addATalkingData("查看任务");
    world().PrepareToUI(MenuTab::Missions, true);
}

void frmShelter::BTN_ENTER_SACRIFICE_Click()
{
    world().addATalkingData("获得神器");
    endGuideStep(GuideStep::SacrificeButton);
    world().PrepareToUI(MenuTab::Sacrifice, true);
}

void frmShelter::BTN_NEWITEMS_Click()
{
    // Despite its name, this call withdraws the hint: it hides the button and clears the script
    // variable, so the hint does not come back by itself after the menu closes.
    ExistNearestEquipmentHint();
    // Raised before the menu is prepared, so the request is already in place when the equipment
    // tab opens.
    world().handOver.wearBestRequested = true;
    world().PrepareToUI(MenuTab::Equipment, true);
}

void frmShelter::BTN_PAUSE_Click()
{
    // The hero decides whether the game may be paused now. On a refusal neither the sounds nor the
    // state have been touched.
    if (!world().hero->isAbleBackMainTown())
        return prompt("暂时不能进入"_gbk);
    world().addATalkingData("游戏暂停");
    pauseGame();
    showForm(FormId::Pause);
}

// ---- The town's services

void frmShelter::BTN_MILITARY_TITLE_Click()
{
    // The tutorial check comes before any pausing, so the early return leaves the arrow and the
    // game as they were.
    if (world().tutorialMode)
        return prompt("功能暂未开启"_gbk);
    pauseArrow();
    pauseGame();
    showForm(FormId::MilitaryTitle);
}

void frmShelter::BTN_PK_Click()
{
    // Only the value 1 counts as open. Any other value leads to the message box, which tells the
    // player what unlocks the arena.
    if (world().scriptVar(ScriptVar::ArenaOpen) != 1)
        return explainInBox("第三章第3副本过关后开启。挑战玩家，争夺排名，赢取奖励。"_gbk);
    // Each visit through this button starts counting from 0. The reset has to come before
    // intoPK(), or the visit would begin with the count of the last one.
    world().online->opponentCacheUses = 0;
    endGuideStep(GuideStep::ArenaButton);
    pauseArrow();
    pauseGame();
    world().hero->intoPK();
}

void frmShelter::BTN_FRIENDS_SYSTEM_Click()
{
    if (world().scriptVar(ScriptVar::FriendsOpen) != 1)
        return explainInBox("第二章第3副本过关后开启。结识好友，互赠礼品，切磋一较高下！"_gbk);
    pauseArrow();
    endGuideStep(GuideStep::FriendsButton);
    pauseGame();
    world().hero->intoFriendSystem();
}

void frmShelter::BTN_PKSHOP_Click()
{
    silenceAndClick();
    // Set before the form is shown, so the flag already stands when the shop opens. The game then
    // goes to the Shopping state and not to Pause.
    world().handOver.shopOpenedFromTown = true;
    showForm(FormId::Shopping, MerchantSystem::shardMerchantSystem().merchantAt(MerchantSystem::kExploitMerchant));
    world().switchToState(GameState::Shopping);
}

void frmShelter::BTN_CHAPTER_REWARD_Click()
{
    playEffect(Sound::Click);
    world().switchToState(GameState::Pause);
    showForm(FormId::ChapterAward);
}

void frmShelter::BTN_NM7REWARD_Click()
{
    openDailyReward(kOrdinaryRewardList);
}

void frmShelter::BTN_VIP7REWARD_Click()
{
    openDailyReward(kVipRewardList);
}

void frmShelter::BTN_MISSION_TRACE_Click()
{
    world().addATalkingData("任务追踪");
    // The event above is recorded before this check, so refused taps are counted as well.
    if (world().scriptVar(ScriptVar::TraceAvailable) != 1)
        return prompt("任务追踪暂不可用"_gbk);
    // This is only a request: the handler sets the variable and returns without moving the hero
    // itself.
    world().setScriptVar(ScriptVar::TraceRequested, 1);
}

void frmShelter::BTN_NPC_TALK_Click()
{
    playEffect(Sound::Click);
    // The tap only raises a flag on the hero; no dialog is opened here.
    world().hero->setFlag(ActorFlag::TalkRequest);
    world().addATalkingData("与NPC对话");
}

// ---- The dungeon modes

void frmShelter::BTN_COMMON_DUP_Click()
{
    world().PrepareToDuplicate(DungeonMode::Story, true);
    world().addATalkingData("剧情副本");
}

void frmShelter::BTN_COMPETE_DUP_Click()
{
    // This is a progress value, not a switch: 0 is refused, while 1, 2 and above pass.
    // checkAllDuplicateMode() shows the button by another variable, so a visible button can still
    // refuse.
    if (world().scriptVar(ScriptVar::CompeteProgress) < 1)
        return explainInPrompt("第三章第1副本完成后开启,可快速升级"_gbk);
    endGuideStep(GuideStep::CompeteButton);
    playEffect(Sound::Click);
    world().addATalkingData("竞技副本");
    // Stored before the choice form is shown, because the form is opened without being told the
    // mode.
    world().pendingDungeonMode = DungeonMode::Compete;
    showForm(FormId::ModeChoice);
}

void frmShelter::BTN_GROUND_DUP_Click()
{
    if (world().scriptVar(ScriptVar::EpicProgress) < 1)
        return explainInPrompt("第五章第3副本完成后开启,恐怖迷宫等着你"_gbk);
    endGuideStep(GuideStep::EpicButton);
    world().PrepareToDuplicate(DungeonMode::Epic, true);
    world().addATalkingData("史诗副本");
}

void frmShelter::BTN_TOWER_DUP_Click()
{
    if (world().scriptVar(ScriptVar::GodTowerProgress) < 1)
        return explainInPrompt("第四章第2副本完成后开启，可刷青色武器"_gbk);
    endGuideStep(GuideStep::TowerButton);
    playEffect(Sound::Click);
    // The tower is not entered directly as the story and epic modes are; a form comes first, so no
    // dungeon is prepared here.
    showForm(FormId::TowerMode);
}

void frmShelter::BTN_ACT_DUP_Click()
{
    if (world().scriptVar(ScriptVar::TimeLimitedOpen) != 1)
        return explainInPrompt("第一章第3副本过关后开启，推荐使用限定武器决斗双首领战！"_gbk);
    enterTimeLimitedBoss();
    world().addATalkingData("限时首领");
}

// There are three ways through: the first entry starts at once with the time from ZTools, later
// entries ask the server for the time, and without a network the player just gets a message.
void frmShelter::enterTimeLimitedBoss()
{
    RewardState& rewards = *world().rewards;
    // The exchange reads the flag and clears it in one step, so this branch is taken once until
    // something sets the flag again.
    if (std::exchange(rewards.bFirstEnterACTDup, false)) {
        rewards.activityTime = ZTools::GetTime();
        world().PrepareToDuplicate(DungeonMode::TimeLimited, true);
    } else if (SMSInfo::sharedSMSInfo().isNetWorkConnected()) {
        // The waiting form stays up until CheckEnterACTTimeFromServer() closes it, so the two
        // calls belong together.
        showForm(FormId::Waiting);
        net().getServerTimeWithForbid({this, &frmShelter::CheckEnterACTTimeFromServer}, TimedFeature::TimeLimitedBoss);
    } else {
        tell("嗯……联系不到女神耶，试试把网络打开吧"_gbk);
    }
}

void frmShelter::CheckEnterACTTimeFromServer(const platform::HttpResponse& reply)
{
    // Closed before the reply is read, so that the failing path does not leave the waiting form on
    // the screen.
    closeForm(FormId::Waiting);
    const std::optional<std::int64_t> now = replySeconds(reply);
    if (!now) {
        tell("服务器好挤呀，咱们休息一会儿再来吧"_gbk);
        return;
    }
    // Written only after the reply gave a time. A failed reply returns earlier and leaves the
    // previous `activityTime` in place.
    world().rewards->activityTime = *now;
    world().PrepareToDuplicate(DungeonMode::TimeLimited, false);
}

} // namespace game
