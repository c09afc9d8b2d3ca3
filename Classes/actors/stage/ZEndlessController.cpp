/*
 * Drives the endless mode as a state machine that takes one step per tick. After the wait it
 * clones a wave, goes through the wave's groups and, within a group, summons monsters one at a
 * time; when no group is left, it waits for the result. The clones carry the running counts, so
 * the tables stay unchanged for later waves. A form then reports success or failure, and its
 * callback sends the hero to the rest level or back to town.
 */
#include "actors/stage/ZEndlessController.h"

#include "actors/SpawnRecords.h"
#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/tables/RewardManager.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"

namespace game {
namespace {

constexpr int kWaitSecondsProperty = 0;
constexpr int kGroupLeadInTicks = 120;

/// Takes a tick off. True, and nothing taken, when none is left.
bool hasRunOut(int& ticks)
{
    // A count of 2 gives false twice and true at the third call, and then stays true until it is
    // set again.
    if (ticks <= 0)
        return true;
    --ticks;
    return false;
}

/// 0 keeps the template's rank.
int rollRank(const MonsterGroup& group)
{
    // One draw for all, so a rank gets only what its chance exceeds those before it by.
    const int roll = ZTools::getRandomValueContainMax(0, ZTools::kPercent);
    // With chances of 10 for rank 5, 30 for rank 3 and 20 for rank 4, rolls 0 to 9 give rank 5,
    // rolls 10 to 29 give rank 3, and rank 4 is never reached.
    for (const auto& [rank, chance] :
         {std::pair{5, group.rank5}, {3, group.rank3}, {4, group.rank4}, {2, group.rank2}}) {
        if (chance.enabled && roll < chance.percent)
            return rank;
    }
    return 0;
}

} // namespace

void ZEndlessController::initProperty(const std::vector<int>& values)
{
    ZObject::initProperty(values);
    m_waitTicks = property(kWaitSecondsProperty) * kTicksPerSecond;
    m_phase = Phase::Wait;
    setState(ActorState::Stand);
}

void ZEndlessController::action()
{
    // A dead hero or a failed run stops the phases and the clock alike.
    if (!world().hero->isAlive() || m_failed)
        return;
    dealControllerBase();
    updateControllerLimitation();
}

void ZEndlessController::updateControllerLimitation()
{
    // The clock runs in each phase once a wave is loaded, but it is judged in the phase Result
    // alone.
    if (m_wave)
        --m_wave->timeLimitTicks;
}

void ZEndlessController::dealControllerBase()
{
    switch (m_phase) {
    case Phase::Wait:
        return dealControllerWait();
    case Phase::Wave:
        return dealControllerBo();
    case Phase::Group:
        return dealControllerGroup();
    case Phase::Spawn:
        return dealControllerSingle();
    case Phase::Result:
        return dealControllerResult();
    }
}

void ZEndlessController::dealControllerWait()
{
    const Table<MonsterBo>& waves = RewardManager::sharedRewardManager()->monsterWaves;
    if (!hasRunOut(m_waitTicks) || waves.empty())
        return;
    // The waves repeat: with 5 rows, wave 7 takes row 2. An empty table has been turned away
    // above, so the remainder is defined.
    m_wave = waves[world().endlessWave % waves.size()]->clone();
    m_groupIndex = 0;
    m_phase = Phase::Wave;
}

void ZEndlessController::dealControllerBo()
{
    if (m_groupIndex >= std::ssize(m_wave->groups)) {
        m_phase = Phase::Result;
        return;
    }
    const int groupRow = m_wave->groups[m_groupIndex];
    const MonsterGroup* group = rowAt(RewardManager::sharedRewardManager()->monsterGroups, groupRow);
    if (!group) {
        // The index has to move on here too, or the same unknown group would come up again at each
        // tick.
        ++m_groupIndex;
        return logError("an endless wave names the unknown group {}", groupRow);
    }
    m_group = group->clone();
    // The lead-in replaces the rest before the first monster; restTicks is used after the last
    // one.
    m_group->restCountdown = kGroupLeadInTicks;
    m_phase = Phase::Group;
}

void ZEndlessController::dealControllerGroup()
{
    if (!hasRunOut(m_group->restCountdown))
        return;
    // This phase is passed twice per group: first with monsters left to summon, then, after the
    // rest, with none, which leads to the next group.
    if (nextSpawn()) {
        m_phase = Phase::Spawn;
    } else {
        ++m_groupIndex;
        m_phase = Phase::Wave;
    }
}

void ZEndlessController::dealControllerSingle()
{
    MonsterGroup::Spawn* spawn = nextSpawn();
    if (!spawn) {
        m_group->restCountdown = m_group->restTicks;
        m_phase = Phase::Group;
        return;
    }
    if (!hasRunOut(m_group->spawnCountdown))
        return;
    // The rank is handed over through the world and cleared right after the summon, so that it is
    // there for this one monster only.
    world().endlessSummon = {.pending = true, .rank = rollRank(*m_group)};
    // The count falls even if the id turns out to be unknown, so such an entry cannot hold up the
    // group.
    --spawn->count;
    createASingleMonster(spawn->summonId);
    world().endlessSummon = {};
    m_group->spawnCountdown = m_group->spawnIntervalTicks;
}

MonsterGroup::Spawn* ZEndlessController::nextSpawn() const
{
    // Entries are used up in their order: counts of 2 and 1 give the first kind twice and then the
    // second. The pointer leads into m_group and is good while that clone is kept.
    auto* const found = std::ranges::find_if(m_group->spawns, [](const auto& spawn) { return spawn.count > 0; });
    return found == m_group->spawns.end() ? nullptr : &*found;
}

void ZEndlessController::createASingleMonster(int summonId)
{
    if (const std::optional<SummonItems> items = world().getSummonItems(summonId))
        createZSummon(*items, summonId);
}

bool ZEndlessController::checkKillAllMonsterPerBo() const
{
    // The last group may be over while its monsters still live, so the summons must be gone as
    // well.
    return m_wave && m_groupIndex >= std::ssize(m_wave->groups) && summons.empty();
}

void ZEndlessController::dealControllerResult()
{
    // Time is tested first, so a wave that is cleared when its time is already up counts as
    // failed.
    if (m_wave->timeLimitTicks < 1) {
        m_failed = true;
        announce("挑战失败"_gbk, &ZEndlessController::frmEndlessFailed);
    } else if (checkKillAllMonsterPerBo()) {
        announce("进入休息区测试"_gbk, &ZEndlessController::frmEndlessSucessed);
    }
}

void ZEndlessController::announce(const GbkText& text, void (ZEndlessController::*listener)(FormResult))
{
    if (frmBase* box = showForm(FormId::MessageBox, text))
        box->addListenerCallBack(this, listener);
    playEffect(Sound::Click);
    world().switchToState(GameState::Pause);
}

void ZEndlessController::frmEndlessFailed(FormResult)
{
    ZGame& game = world();
    game.fightMode = FightMode::Normal;
    game.hero->BackToTown();
    game.send(kTownLevel);
}

void ZEndlessController::frmEndlessSucessed(FormResult)
{
    // The wave number is kept in the world, and dealControllerWait reads it there when the next
    // wave starts.
    ++world().endlessWave;
    m_phase = Phase::Wait;
    // The rest comes from the wave just won, which m_wave holds until the wait is over.
    m_waitTicks = m_wave->restTicks;
    world().send(kEndlessRestLevel, -1, -1, Direction{0});
}

} // namespace game
