#include "screens/towers/frmSelectTower.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/data/DuplicateInfos.h"
#include "core/ids/GuideScenario.h"
#include "core/ids/RecordName.h"
#include "core/input/KeyCondition.h"
#include "core/items/GoodsBase.h"
#include "core/items/MerchantSystem.h"
#include "core/items/Weapon.h"
#include "core/save/GameRecord.h"
#include "core/tables/ProgressRecords.h"
#include "core/world/RewardState.h"
#include "core/world/TowerFloors.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/overlay/frmPromptTips.h"
#include "online/NetManager.h"
#include "platform/armature/Armature.h"
#include "platform/base/Http.h"
#include "platform/ui/ScrollView.h"
#include "screens/dungeons/DungeonRules.h"
#include "screens/towers/TowerRules.h"

namespace game {
namespace {

constexpr int kTryPriceDiamonds = 10;
constexpr int kToExtremeMovement = 1;
constexpr int kToNormalMovement = 3;
constexpr Point kModeSignPlace{400, 300};

} // namespace

frmSelectTower::frmSelectTower()
    : DungeonForm(FormId::SelectTower, LayerClass::Dialog), m_mode(world().curDuplicateMode)
{
}

frmSelectTower::~frmSelectTower() = default;

bool frmSelectTower::init()
{
    takeLayout(Layout::Tower)->find("IMG_BACKGROUND")->setPicture("icon/jpg_bg/Mota_BG.jpg");
    m_list = find<ui::ScrollView>("SV_TOWER");
    m_towerValue = find("ATL_TOWERVALUE");

    onClick("BTN_BACKGROUND", [this] { DismissWeaponDisplayAttribe(); });
    onClick("BTN_EXIT", &frmSelectTower::BTN_EXIT_Click);
    onClick("BTN_START_GAME", &frmSelectTower::BTN_START_GAME_Click);
    onClick("BTN_BUY_DUPCOUNT", &frmSelectTower::BTN_BUY_DUPCOUNT_Click);
    onClick("BTN_RECEIVE", &frmSelectTower::BTN_RECEIVE_Click);
    onClick("BTN_REWARDBOX", &frmSelectTower::BTN_REWARDBOX_Click);
    onClick("BTN_TOWER_SHOP", &frmSelectTower::BTN_TOWER_SHOP_Click);
    onAction("BTN_TYPE_NET", &frmSelectTower::BTN_TYPE_NET_Click);
    onAction("BTN_TYPE_NONE", &frmSelectTower::BTN_TYPE_NONE_Click);
    onAction("BTN_SWEEP_TOWER", &frmSelectTower::BTN_SWEEP_TOWER_Click);
    onClick("BTN_FIRSTREWARD", [this] { inspectInTower(m_firstReward.weapon, kItemDetailOrigin); });
    for (int i = 0; i < std::ssize(m_drops); ++i)
        onClick(fmt::format("BTN_ITEMS{}", i), [this, i] { inspectInTower(m_drops[i], kItemDetailOrigin); });

    blockInput(false);
    find("BTN_SWEEP_TOWER")->setEnabled(false);
    return true;
}

void frmSelectTower::onAction(std::string_view name, void (frmSelectTower::*action)())
{
    onClick(name, [this, action] {
        DismissWeaponDisplayAttribe();
        playEffect(Sound::Click);
        (this->*action)();
    });
}

void frmSelectTower::initForm(const FormArgument&)
{
    loadTower();
    initTowerTable();
    playAnimation(Layout::Tower, "Animation2");
}

void frmSelectTower::loadTower()
{
    checkRecieveTWCount(world().hero->towerEntryTime);
    checkTowerSet();
    initTitle();
}

void frmSelectTower::onEnter()
{
    DungeonForm::onEnter();
    checkLinkNetwork();
    checkFitTower();
    checkTowerSetTeaching();
    m_towerValue->setNumber(world().hero->getTowerValue());
    scheduleUpdate();
}

void frmSelectTower::update(float)
{
    m_towerValue->setNumber(world().hero->getTowerValue());
    if (!std::exchange(world().rewards->sweepDone, false))
        return;
    checkSweepAll();
    updateTowerTable();
    checkFitTower();
}

void frmSelectTower::checkLinkNetwork()
{
    const bool online = world().onlineRun;
    find("BTN_TYPE_NONE")->setBright(online);
    find("BTN_TYPE_NET")->setBright(!online);
    find("PNL_NETWORK")->setEnabled(!online);
    checkSweepAll();
    prompt(online ? "当前处于：极限模式"_gbk : "当前处于：普通模式"_gbk, frmPromptTips::kRed);
    if (!online && world().scriptVar(ScriptVar::Guide) != guide_scenario::kTower)
        tell("您目前处于普通模式，建议在联网并进入极限模式，可以获得更多的奖励收益。"_gbk);
}

void frmSelectTower::checkSweepAll()
{
    // Offline the button is there to explain itself.
    find("BTN_SWEEP_TOWER")->setEnabled(!world().onlineRun || world().checkSweepRewardList(m_mode));
}

void frmSelectTower::checkTowerSetTeaching()
{
    ZGame& game = world();
    if (game.scriptVar(ScriptVar::Guide) != guide_scenario::kTower)
        return;
    tell(game.onlineRun
             ? "每日刷一下断罪塔，必定掉落武器装备，更有神装等你来拿。"_gbk
             : "您处于断网状态的普通模式，将无法获得太多奖励收益。建议开启网络连接，可以获得大量奖励收益。"_gbk);
    game.setScriptVar(ScriptVar::Guide, guide_scenario::kNone);
}

void frmSelectTower::BTN_TYPE_NET_Click()
{
    if (world().onlineRun)
        return;
    showForm(FormId::Waiting);
    net().getServerTimeWithForbid({this, &frmSelectTower::CheckEnterTowerTimeFromServer}, TimedFeature::Tower);
}

void frmSelectTower::CheckEnterTowerTimeFromServer(const platform::HttpResponse& reply)
{
    closeForm(FormId::Waiting);
    const std::optional<std::int64_t> now = replySeconds(reply);
    if (!now) {
        tell("模式切换失败，请检查网络后重试"_gbk);
        return;
    }
    world().hero->towerEntryTime = *now;
    changeMode(true);
}

void frmSelectTower::BTN_TYPE_NONE_Click()
{
    if (world().onlineRun)
        changeMode(false);
}

void frmSelectTower::changeMode(bool online)
{
    world().onlineRun = online;
    loadTower();
    checkLinkNetwork();
    checkFitTower();
    updateTowerTable();
    tipsNetworkChanged(online ? kToExtremeMovement : kToNormalMovement);
}

void frmSelectTower::tipsNetworkChanged(int movement)
{
    blockInput(true);
    Armature* sign = playArmature("ChangeNetWorkMode", movement);
    sign->setPosition(kModeSignPlace);
    // The sign belongs to the overlay, so it must go even if this form has gone first.
    sign->setMovementListener([unblock = lifetime().guard([this] { blockInput(false); })](
                                  Armature& self, platform::MovementEvent event, const std::string&) {
        if (event == platform::MovementEvent::Start)
            return;
        unblock();
        self.removeFromParent();
    });
    frmPromptTips::mInstance->addNode(sign);
}

void frmSelectTower::BTN_START_GAME_Click()
{
    playEffect(Sound::Click);
    const Floor* floor = selectedFloor();
    if (floor && floor->set->bossFloor)
        showForm(FormId::BossCaution)->addListenerCallBack(this, &frmSelectTower::STARTGAME_CallBack);
    else
        STARTGAME_CallBack(FormResult::Yes);
}

void frmSelectTower::STARTGAME_CallBack(FormResult result)
{
    if (result != FormResult::Yes || !selectedFloor())
        return;
    ZGame& game = world();
    DuplicateInfos& dungeon = *selectedFloor()->dungeon;
    game.setScriptVar(ScriptVar::TowerStarted, 1);
    game.keyCondition->hitKeyConditionsEnd(GuideStep::StartFloor);
    game.EnterDuplicate(&dungeon);
    ExitForm();
    dismiss();
    game.hero->addfullHP(false);
    game.hero->addfullMP();
    game.hero->resetSkillCoolDown();
    dungeon.newTips = false;
    game.checkCurDuplicateWithNewTips();
    game.send(dungeon.levelId);
}

void frmSelectTower::BTN_BUY_DUPCOUNT_Click()
{
    playEffect(Sound::Click);
    if (world().hero->isDiamondEnough(kTryPriceDiamonds))
        ask("是否花费10钻石继续挑战"_gbk, &frmSelectTower::BUYReviveCount_CallBack);
    else
        prompt("钻石不足"_gbk, frmPromptTips::kRed);
}

void frmSelectTower::BUYReviveCount_CallBack(FormResult result)
{
    if (result != FormResult::Yes)
        return;
    towerTries(m_mode) = 1;
    RefreshTowerDisplay();
    world().hero->addDiamond(-kTryPriceDiamonds, false);
    GameRecord::sharedGameRecord().saveRMS(record::kGameData);
}

void frmSelectTower::BTN_RECEIVE_Click()
{
    playEffect(Sound::Click);
    if (!selectedFloor())
        return;
    ZHero& hero = *world().hero;
    TowerSet& set = *selectedFloor()->set;
    hero.addMoney(set.firstClearMoney, false);
    hero.addDiamond(set.firstClearDiamonds, false);
    grant(hero, m_firstReward);
    set.firstRewardState = ClaimState::Taken;
    find("IMG_RECEIVED_FIRST")->setVisible(true);
    find("BTN_RECEIVE")->setEnabled(false);
    GameRecord::sharedGameRecord().saveRMS(record::kGameData);
    tell("恭喜你获得首次通关奖励"_gbk);
}

void frmSelectTower::BTN_REWARDBOX_Click()
{
    if (const Floor* floor = selectedFloor())
        showForm(FormId::TowerReward, floor->set.get());
}

void frmSelectTower::BTN_SWEEP_TOWER_Click()
{
    startSweep();
}

void frmSelectTower::BTN_TOWER_SHOP_Click()
{
    DismissWeaponDisplayAttribe();
    MusicInfo::sharedMusicInfo().pauseAllEffect();
    playEffect(Sound::Click);
    world().handOver.shopOpenedFromTown = false;
    showForm(FormId::Shopping, MerchantSystem::shardMerchantSystem().merchantAt(MerchantSystem::kTowerMerchant));
}

void frmSelectTower::BTN_EXIT_Click()
{
    ZGame& game = world();
    game.addATalkingData("退出断罪塔");
    playEffect(Sound::Click);
    ExitForm();
    if (game.curSceneID != kTownLevel)
        game.send(kTownLevel);
    else
        game.switchToState(game.prevState);
    dismiss();
}

void frmSelectTower::ExitForm()
{
    DismissWeaponDisplayAttribe();
    m_list->removeAllWidgets();
    m_rows.clear();
    m_selected = kNoFloor;
}

} // namespace game
