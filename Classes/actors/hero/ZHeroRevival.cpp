/*
 * Brings a fallen hero back, either on the spot or in town, and manages the buffs tied to a
 * dungeon. The player's answer goes through ReviveCallBack to Revive or unRevive, and both paths
 * reach restoreAfterFall, which cleans buffs, clears the fall flags and refills the bars. Buffs
 * meant to last after the revival must therefore be given after that call. The dungeon's
 * limitation buffs depend on worn equipment and are added or removed whenever checkLimitionBuff
 * runs.
 */
#include "actors/hero/ZHero.h"

#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffSystem.h"
#include "core/audio/MusicInfo.h"
#include "core/data/DuplicateInfos.h"
#include "core/items/Weapon.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/overlay/frmPromptTips.h"
#include "online/OnlineState.h"

namespace game {
namespace {

constexpr int kReviveBlessingTicks = 800;
constexpr int kMaxBlessingTicks = 12000;
constexpr int kBlessingParticle = 922;
constexpr int kLimitationBuffLevel = 10;

// Copies animation fields alone, so health and other values of the target stay as they are. The
// two methods for the UI use it in opposite directions.
void copyAnimationState(const ZObject& from, ZObject& to)
{
    to.animationId = from.animationId;
    to.animation = from.animation;
    to.baseInfo = from.baseInfo;
    to.frameState = from.frameState;
    to.poses = from.poses;
    to.frameCounter = from.frameCounter;
}

} // namespace

bool ZHero::isUpdateLimitionOK()
{
    const ZGame& game = world();
    // The last term also promises callers a dungeon that they can read without a null test.
    return game.fightMode == FightMode::Normal && game.curSceneID != game.townLevel && game.enteredDuplicate;
}

bool ZHero::checkDuplicateLimition() const
{
    if (!isUpdateLimitionOK() || world().enteredDuplicate->limitationBuffs.empty())
        return false;
    const std::vector<int>& keys = world().enteredDuplicate->limitationEquipment;
    // An empty equipment list makes the buffs apply without condition. Otherwise one worn piece
    // with a listed id is enough; empty slots are passed over.
    return keys.empty() || std::ranges::any_of(worn, [&](const Weapon* piece) {
               return piece && std::ranges::count(keys, piece->id) > 0;
           });
}

void ZHero::checkLimitionBuff()
{
    if (!isUpdateLimitionOK())
        return;
    const bool applies = checkDuplicateLimition();
    for (int number : world().enteredDuplicate->limitationBuffs) {
        const BuffId id{number};
        if (!applies) {
            // Calling again after an equipment change takes the buffs away when the condition no
            // longer holds. The test below keeps a present buff from being applied twice.
            removeABuffInfo(id);
        } else if (!checkExsitBuff(id)) {
            if (BuffBase* buff = BuffSystem::produceBuff(id, kLimitationBuffLevel))
                buff->affectObject(*this);
        }
    }
}

void ZHero::ReviveTips()
{
    showForm(FormId::Question, "是否继续游戏"_gbk)->addListenerCallBack(this, &ZHero::ReviveCallBack);
}

void ZHero::ReviveCallBack(FormResult answer)
{
    if (answer == FormResult::Yes)
        Revive();
    else
        unRevive();
}

void ZHero::Revive()
{
    // restoreAfterFall clears this flag, so a repeated answer does not extend the blessing again.
    if (!hasFlag(ActorFlag::Removed))
        return;
    if (blessing.bHasStrengthAttribute) {
        int& ticksLeft = blessing.mStrengthAttributeCount;
        // A running blessing is extended up to the cap: 11500 ticks left plus 800 gives 12000, not
        // 12300.
        ticksLeft = std::min(ticksLeft + kReviveBlessingTicks, kMaxBlessingTicks);
    } else {
        playEffect(Sound::FuryReady);
        fireParticle(kBlessingParticle);
        intoStrengthenAttribute(false, kReviveBlessingTicks);
    }
    playEffect(Sound::Revive);
    // Cleans buffs, so the revive buff and the limitation buffs have to follow it.
    restoreAfterFall();

    frmPromptTips::mInstance->ReviveEffect();
    m_reviveBuff->affectObject(*this);
    checkLimitionBuff();
}

void ZHero::unRevive()
{
    // Reads the current dungeon mode, so it comes before the hero is sent to town.
    reduceDUPModeCount();
    BackToTown();
    world().send(world().townLevel);
}

void ZHero::BackToTown()
{
    resetGoodsCoolDown();
    restoreAfterFall();
}

void ZHero::updateEndlessCarryBuff()
{
    for (const RefPtr<BuffBase>& buff : world().online->endless->carriedBuffs) {
        // Adds without looking for duplicates, so each call should be paired with
        // cleanEndlessCarryBuff, which erases all entries equal to the endless run's buffs and
        // leaves others in place.
        if (buff)
            carriedBuffs.push_back(buff);
    }
}

void ZHero::cleanEndlessCarryBuff()
{
    for (const RefPtr<BuffBase>& buff : world().online->endless->carriedBuffs)
        std::erase(carriedBuffs, buff);
}

void ZHero::restoreAfterFall()
{
    world().setScriptVar(ScriptVar::HeroDead, 0);
    cleanAllBuff(BuffCleaning::GodsCreation);
    resetSkillCoolDown();
    clearFlag(ActorFlag::Removed);
    clearFlag(ActorFlag::Finished);
    initZObjectHP();
    addfullHP(true);
    addfullMP();
    addfullSP();
    updateAllAttribute();
    // The state changes last, once the flags, health and attributes are restored.
    setState(ActorState::Stand);
}

void ZHero::reduceDUPModeCount()
{
    const ZGame& game = world();
    // Runs that are not online use up no attempts. The two tower counts are kept in progress, the
    // Compete count on the dungeon itself.
    if (!game.onlineRun)
        return;
    if (game.curDuplicateMode == DungeonMode::TrialTower)
        --progress.mTowerGroundCount;
    else if (game.curDuplicateMode == DungeonMode::GodTower)
        --progress.mTowerBossRushCount;
    else if (game.curDuplicateMode == DungeonMode::Compete && game.enteredDuplicate)
        game.enteredDuplicate->addCurExcuteCount(-1);
}

bool ZHero::isAbleBackMainTown() const
{
    return !launch && !pushBack;
}

void ZHero::specialSaveForUI(ZObject& store) const
{
    copyAnimationState(*this, store);
}

void ZHero::specialRestoreForUI(const ZObject& store)
{
    copyAnimationState(store, *this);
}

} // namespace game
