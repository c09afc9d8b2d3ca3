// The hero before and after an arena fight.

#include "actors/hero/ZHero.h"

#include "core/items/Skill.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardManager.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/hud/frmShelter.h"
#include "online/NetManager.h"
#include "online/OnlineState.h"

#include <cmath>

namespace game {
namespace {

/// A lead of this many points means odds of ten to one.
constexpr float kEloScale = 400;
constexpr double kEloOdds = 10;
/// For a fight whose win was worth the whole K.
constexpr float kFullExploit = 200;

// Both ends of a row's range count, and the first matching row wins. A score outside every row
// gives 0, and with it the fight changes neither score nor exploit.
int kFactorOf(int score)
{
    for (const PKKValue* row : RewardManager::sharedRewardManager()->pkKValues) {
        if (row->lowScore <= score && score <= row->highScore)
            return row->k;
    }
    return 0;
}

} // namespace

void ZHero::RecoveryFromPK()
{
    // intoPKResult ignores a fall while a result is set, so this must be None again before another
    // fight can be decided.
    world().online->arenaResult = ArenaResult::None;
    resetStateForPK();
    clearFlag(ActorFlag::Removed);
    clearFlag(ActorFlag::Finished);
    initZObjectHP();
    addfullHP(true);
    updateAllAttribute();
    setState(ActorState::Stand);
}

void ZHero::resetStateForPK()
{
    resetGoodsCoolDown();
    for (Skill* skill : activeSkills) {
        if (skill->coolDownTicks > 0) {
            skill->cooling = true;
            skill->coolDownCount = skill->getCoolDown();
        }
    }
    addfullHP(true);
    addfullMP();
    setSPValue(-kMaxFury);
    // The HUD may not exist, for instance when no shelter form is open.
    if (frmShelter* hud = frmShelter::Instance)
        hud->hideFuryEFF();
}

// Gives the size of the score change, never its sign; the caller negates a loss. With own 1000,
// other 1400 and K 32, the lead is 400 and the odds are 10: a win is worth 32 * (1 - 1/11), cut to
// 29. A loss turns the lead round, the odds become 0.1, and the cost is 2. Equal scores give 16
// either way.
int ZHero::computePKScore(int own, int other, ArenaResult result, int K)
{
    // The other's score comes from a stranger, so the difference may not fit an int.
    const std::int64_t lead = std::int64_t{other} - own;
    const float exponent = static_cast<float>(result == ArenaResult::Won ? lead : -lead) / kEloScale;
    const auto odds = static_cast<float>(std::pow(kEloOdds, static_cast<double>(exponent)));
    return static_cast<int>(static_cast<float>(K) * (1.0f - 1.0f / (odds + 1.0f)));
}

void ZHero::endArenaFight(ArenaResult result)
{
    if (world().online->friendFight)
        intoFriendPKResult(ArenaResult::Lost);
    else
        intoPKResult(result);
}

void ZHero::intoPKResult(ArenaResult result)
{
    ZGame& game = world();
    // Both fighters may fall; the first fall decides.
    if (game.online->arenaResult != ArenaResult::None)
        return;
    CleanMySelf();
    game.online->arenaResult = result;
    showForm(FormId::Waiting);

    NetObject& self = *game.online->self;
    // Both scores and K are read before addScore, so the win and the exploit rest on the standing
    // before the fight.
    const int own = self.getScore();
    const int other = game.online->opponent->getScore();
    const int K = kFactorOf(own);
    // Worked out after a loss too, because the exploit gain depends on what a win would have
    // brought.
    const int win = computePKScore(own, other, ArenaResult::Won, K);
    self.addScore(result == ArenaResult::Won ? win : -computePKScore(own, other, ArenaResult::Lost, K));

    // The loser gains as much as the winner: a win worth 29 of K 32 gives 29 / 32 * 200, cut to
    // 181. The test for 0 keeps the division defined.
    const int gain = K == 0 ? 0 : static_cast<int>(static_cast<float>(win) / static_cast<float>(K) * kFullExploit);
    // The record is first set to the hero's exploit from before the gain, so that its addExploit
    // remembers the right previous value and step for the result screens.
    self.setExploit(getExploit());
    addExploit(gain);
    self.addExploit(gain);

    resetGoodsCoolDown();
    game.checkAchieveExploit(getExploit());
    game.checkAchievePKResult(toInt(result));
    // Rewrites the snapshot text from the live hero, so it must come before the save and the
    // upload that use this record.
    self.updateMYInfos();
    // Saving comes before the upload, so the local save does not wait for the server's answer.
    GameRecord::sharedGameRecord().saveRMS({record::kArenaGoods, record::kNetObject});
    net().updateInfo({this, &ZHero::UploadDataCallBack}, self);
}

void ZHero::UploadDataCallBack(const platform::HttpResponse& reply)
{
    closeForm(FormId::Waiting);
    // The reply does not carry the outcome, so it is taken from the state that intoPKResult set.
    // After it has been reset to None, a successful reply opens no result form.
    const ArenaResult result = world().online->arenaResult;
    if (!reply.succeeded())
        showForm(FormId::Question, "上传数据失败,是否重试"_gbk)
            ->addListenerCallBack(this, &ZHero::RetryUploadDataCallBack);
    else if (result != ArenaResult::None)
        showForm(result == ArenaResult::Won ? FormId::PKWin : FormId::PKLose);
}

void ZHero::RetryUploadDataCallBack(FormResult answer)
{
    if (answer != FormResult::Yes)
        return leaveArenaLevel();
    showForm(FormId::Waiting);
    // Sends the record as it already stands. The score and exploit were changed once in
    // intoPKResult, and a retry must not add them again.
    net().updateInfo({this, &ZHero::UploadDataCallBack}, *world().online->self);
}

void ZHero::leaveArenaLevel()
{
    ZGame& game = world();
    BackToTown();
    game.send(kTownLevel);
    game.fightMode = FightMode::Normal;
    // Clears the decided result, so that the next arena fight can be settled and a late upload
    // reply shows no result form.
    game.online->arenaResult = ArenaResult::None;
}

} // namespace game
