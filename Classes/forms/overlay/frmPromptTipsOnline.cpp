/*
 * Leads the player into the arena and tower modes, on to the next tower floor, and sends queued
 * feedback. Entry normally asks for the server's time behind the waiting form; takeServerTime then
 * turns the reply into seconds or a failure message, and only seconds lead on to the dungeon.
 * Under the matching guide scenario the request is skipped and ZTools::GetTime supplies the time.
 * The chosen tower is kept in the world's pendingDungeonMode between request and reply.
 */
#include "forms/overlay/frmPromptTips.h"

#include "actors/hero/ZHero.h"
#include "core/ZTools.h"
#include "core/bridge/SMSInfo.h"
#include "core/data/DuplicateInfos.h"
#include "core/ids/GuideScenario.h"
#include "core/ids/RecordName.h"
#include "core/save/GameRecord.h"
#include "core/world/TowerFloors.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "online/NetManager.h"
#include "online/OnlineState.h"
#include "platform/base/Http.h"

#include <algorithm>

namespace game {
namespace {

/// `ScriptVar::Results` when the floor's script is to send the hero upstairs.
constexpr int kClimbOn = 1001;

// The floor counts from 1 and is named only in online runs. Every mode but GodTower gets the
// second tower's wording.
GbkText nextFloorQuestion(int floor)
{
    if (!world().onlineRun)
        return "是否进入下一层？"_gbk;
    if (world().curDuplicateMode == DungeonMode::GodTower)
        return formatGbk("恭喜您开启弑神塔第{}层，是否进入？", floor);
    return formatGbk("恭喜您开启试炼塔第{}层，是否进入？", floor);
}

} // namespace

// The guide enters these two modes without the server.
void frmPromptTips::prepareCompete()
{
    if (world().scriptVar(ScriptVar::Guide) != guide_scenario::kCompete)
        return askServerTime(TimedFeature::Compete, &frmPromptTips::CheckEnterCPTimeFromServer);
    // No reply comes on this path, so the Yes that takeServerTime would give is given here,
    // likewise before entering.
    onCallBack(FormResult::Yes);
    EnterCPWithCheckNetwork(true, ZTools::GetTime());
}

void frmPromptTips::prepareTower(DungeonMode tower)
{
    // Set ahead of the branch because EnterTowerWithCheckNetwork reads it on both paths, on one of
    // them only after the reply.
    world().pendingDungeonMode = tower;
    if (world().scriptVar(ScriptVar::Guide) != guide_scenario::kTower)
        return askServerTime(TimedFeature::Tower, &frmPromptTips::CheckEnterTowerTimeFromServer);
    onCallBack(FormResult::Yes);
    EnterTowerWithCheckNetwork(true, ZTools::GetTime());
}

void frmPromptTips::askServerTime(TimedFeature feature, void (frmPromptTips::*onReply)(const platform::HttpResponse&))
{
    // takeServerTime closes this form again, so a reply handler has to go through it.
    showForm(FormId::Waiting);
    net().getServerTimeWithForbid({this, onReply}, feature);
}

// The shared first half of both reply handlers. An empty result means that the player has been
// told of the failure and nothing may be entered.
std::optional<std::int64_t> frmPromptTips::takeServerTime(const platform::HttpResponse& reply)
{
    closeForm(FormId::Waiting);
    const std::optional<std::int64_t> now = replySeconds(reply);
    if (!now) {
        onCallBack(FormResult::No);
        tell("无法连接服务器，网络不可用或服务器维护，请确认网络或稍后重试。"_gbk);
        return std::nullopt;
    }
    onCallBack(FormResult::Yes);
    return now;
}

void frmPromptTips::CheckEnterCPTimeFromServer(const platform::HttpResponse& reply)
{
    // The test is whether there is a value, so a time of 0 would still enter.
    if (const auto seconds = takeServerTime(reply))
        EnterCPWithCheckNetwork(true, *seconds);
}

void frmPromptTips::CheckEnterTowerTimeFromServer(const platform::HttpResponse& reply)
{
    if (const auto seconds = takeServerTime(reply))
        EnterTowerWithCheckNetwork(true, *seconds);
}

void frmPromptTips::EnterCPWithCheckNetwork(bool online, std::int64_t seconds)
{
    ZGame& game = world();
    game.onlineRun = online;
    // An offline entry is marked by 0, whatever `seconds` holds.
    game.hero->competeEntryTime = online ? seconds : 0;
    game.PrepareToDuplicate(DungeonMode::Compete, false);
}

void frmPromptTips::EnterTowerWithCheckNetwork(bool online, std::int64_t seconds)
{
    ZGame& game = world();
    game.onlineRun = online;
    game.hero->towerEntryTime = seconds;
    game.PrepareToTower(game.pendingDungeonMode, false);
}

// Gives the index, from 0, of the floor after the present one. On the last of 10 floors that is
// 10, one past the end, so it must be compared with the size before use. Without a list, or when
// the dungeon is not in it, the result is 0, the first floor.
int frmPromptTips::getNextTower()
{
    const ZGame::Dungeons* floors = world().getCurrentLevelList();
    if (!floors)
        return 0;
    const auto current = std::find(floors->begin(), floors->end(), world().enteredDuplicate);
    return current == floors->end() ? 0 : static_cast<int>(current - floors->begin()) + 1;
}

void frmPromptTips::Prepare2NextTower()
{
    // Turns the index into a floor number: index 3 is asked about as floor 4.
    ask(nextFloorQuestion(getNextTower() + 1), &frmPromptTips::Prepare2NextTower_CallBack);
}

void frmPromptTips::Prepare2NextTower_CallBack(FormResult result)
{
    ZGame& game = world();
    const ZGame::Dungeons* floors = game.getCurrentLevelList();
    const int next = getNextTower();
    // On the last floor `next` equals the size, and a Yes then counts like a No.
    const bool climbs = result == FormResult::Yes && floors && next < std::ssize(*floors);
    game.setScriptVar(ScriptVar::Results, climbs ? kClimbOn : kScriptVarDone);
    if (climbs)
        game.EnterDuplicate((*floors)[next].get());

    // The floor was cleared, whatever the answer.
    if (game.onlineRun)
        ++towerLevel(game.curDuplicateMode);
}

void frmPromptTips::updateNetComplain()
{
    const NetComplain& queue = *world().online->complaints;
    // The queue is left untouched by the sending, so after a failed upload a later call sends the
    // same entries again.
    if (queue.bNeedUpdate && SMSInfo::sharedSMSInfo().isNetWorkConnected())
        net().updateComplain({this, &frmPromptTips::updateComplainCallBack}, queue);
}

void frmPromptTips::updateComplainCallBack(const platform::HttpResponse& reply)
{
    // Only the code alone says that the texts were stored: an error page that begins with it does not.
    if (!isReplyCode(reply, net_code::kDone))
        return;
    world().online->complaints->cleanComplain();
    // Saved after the clearing, so that the record holds the emptied queue.
    GameRecord::sharedGameRecord().saveRMS(record::kFeedback);
}

} // namespace game
