/*
 * Runs the timed sequences of a level: hit stops, the kill-all sequence and the countdown, which
 * also moves tower runs on. Each advances by one tick per call and keeps its clock in the game.
 * The kill-all sequence disables the hero at its start and only shows numbers while it runs; the
 * health is taken in exitKillAllZObject, which also enables the hero again.
 */
#include "core/world/ZGame.h"

#include "actors/hero/ZHero.h"
#include "core/input/KeyCondition.h"
#include "core/world/TowerFloors.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {
namespace {

// The kill-all sequence, in ticks from its start.
constexpr int kDarkenTick = 130;
constexpr int kBrightenTick = 330;
constexpr int kKillTick = 390;
constexpr int kKillAllFadeMilliseconds = 6000;
constexpr int kTicksBetweenNumbers = 10;
constexpr int kKillAllNumber = 999999;

// What the revive blast takes of an enemy's maximum health, by rank.
constexpr std::array kBlastPercentByRank{0, 100, 50, 30, 15, 15, 0};

int blastDamage(const ZObject& enemy)
{
    // A rank outside the table takes nothing, just like ranks 0 and 6 within it.
    if (!isWithin<std::ptrdiff_t>(enemy.rank, 0, std::ssize(kBlastPercentByRank) - 1))
        return 0;
    // An enemy of rank 3 with 2000 maximum health loses 2000 * 30 / 100 = 600. The product is 64
    // bits wide, since 30 million health times 100 no longer fits an int.
    return static_cast<int>(std::int64_t{enemy.getMAXHP()} * kBlastPercentByRank[enemy.rank] / 100);
}

void showHit(ZObject& victim, int number, NumberStyle style, SparkKind spark)
{
    ZObject::displayNumber(victim, number, style);
    victim.sparkKind = spark;
    victim.addACommonEffect();
}

} // namespace

void ZGame::addStaticZObject(int ticks)
{
    hitStops.push_back(ticks);
}

void ZGame::updateStaticZObject()
{
    // Goes backwards, so that erasing an entry does not shift those still to be visited. A stop of
    // 3 falls to 2, then to 1, and is erased by the third call.
    for (auto i = std::ssize(hitStops) - 1; i >= 0; --i) {
        if (hitStops[i] > 1) {
            --hitStops[i];
        } else {
            hitStops.erase(hitStops.begin() + i);
            keyCondition->hitKeyConditionsEnd(GuideStep::Fury);
        }
    }
}

bool ZGame::isNeedStaticZObject() const
{
    return curState == GameState::Run && !hitStops.empty();
}

void ZGame::initKillAllZObject()
{
    killAll.killAllClock = 0;
    killAll.killAllNumberClock = 0;
    killAll.killAllRunning = true;
    killAll.killAllHold = true;
    DisableHero();
}

void ZGame::logicKillAllZObject()
{
    if (!killAll.killAllRunning)
        return;
    // Numbers are on from clock 130 to 329. That makes 200 calls of addKillZObjectEffect and, with
    // one wave in every 10, 20 waves of numbers.
    if (killAll.killAllClock == kDarkenTick) {
        killAll.killAllNumbers = true;
        outBlackScreen();
        screenInBlack(true, kKillAllFadeMilliseconds);
    } else if (killAll.killAllClock == kBrightenTick) {
        killAll.killAllNumbers = false;
        screenInBlack(false, kKillAllFadeMilliseconds);
    } else if (killAll.killAllClock == kKillTick) {
        exitKillAllZObject();
    }
    ++killAll.killAllClock;
    addKillZObjectEffect();
}

bool ZGame::checkKillAllZObject(const ZObject& object) const
{
    return killAll.killAllHold && object.classId() != ClassId::Princess;
}

// The hero counts as a victim along with the enemies; the princess is spared.
bool ZGame::needBeenKilledZObject(const ZObject& object)
{
    return (object.kind == ActorKind::Hero || object.isEnemy()) && object.classId() != ClassId::Princess;
}

void ZGame::addKillZObjectEffect()
{
    // The number clock moves only while numbers are on, because the first test cuts the second one
    // off.
    if (!killAll.killAllNumbers || ++killAll.killAllNumberClock % kTicksBetweenNumbers != 0)
        return;
    for (ZObject* object : actorList) {
        if (!needBeenKilledZObject(*object))
            continue;
        const SparkKind spark{ZTools::getRandomValue(toInt(SparkKind::Normal), toInt(SparkKind::Blocked))};
        showHit(*object, kKillAllNumber, spark == SparkKind::Normal ? NumberStyle::HeroHit : NumberStyle::HeroCritical,
                spark);
    }
}

void ZGame::exitKillAllZObject()
{
    EnableHero();
    killAll.killAllRunning = false;
    killAll.killAllHold = false;
    for (ZObject* object : Objects(actorList)) {
        if (needBeenKilledZObject(*object))
            object->changeHP(-object->getMAXHP());
    }
}

void ZGame::HurtEnemyOnceWithDamage(int damage)
{
    for (ZObject* object : Objects(actorList)) {
        if (!object->isEnemy())
            continue;
        // A damage of 0 asks for the share by rank instead of a fixed amount.
        const int dealt = damage != 0 ? damage : blastDamage(*object);
        showHit(*object, dealt, NumberStyle::HeroHit, SparkKind::Normal);
        object->changeHP(-dealt);
    }
}

void ZGame::logicTimerCount()
{
    // A stored 0 means that no countdown runs: it gives -1 and nothing happens. A stored 1 gives
    // 0, which ends the countdown in this call.
    const int ticksLeft = scriptVar(ScriptVar::Countdown) - 1;
    if (ticksLeft < 0)
        return;
    frmPromptTips& overlay = *frmPromptTips::mInstance;
    setScriptVar(ScriptVar::Countdown, ticksLeft);
    // Adding 1 keeps a started second on show: with 2 * kTicksPerSecond - 1 ticks left, the
    // display says 2.
    overlay.showTimerCount(ticksLeft / kTicksPerSecond + 1);
    if (ticksLeft > 0)
        return;
    overlay.endTimerCount();
    if (!isTower(curDuplicateMode))
        return;

    const Dungeons& floors = *getCurrentLevelList();
    // Below the last floor the run moves on to the next one. On the last floor, or without a list,
    // the results are set instead.
    if (!floors.empty() && enteredDuplicate != floors.back())
        return overlay.Prepare2NextTower();
    if (onlineRun)
        ++towerLevel(curDuplicateMode);
    setScriptVar(ScriptVar::Results, kScriptVarDone);
}

} // namespace game
