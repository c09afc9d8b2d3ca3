/*
 * Keeps an actor's health, mana and fury points within their limits and carries out what follows
 * when health runs out. Damage enters through `changeHP`, which books it, feeds the health bar and
 * lets `adjustHP` decide between survival, a delayed death and `setDead`. Death pays the rewards,
 * strips the actor of what it carried and changes its state; chests are dropped by a separate
 * call. Sums are made in 64 bits and saturated, so that huge values cannot wrap around.
 */
#include "actors/ZObject.h"

#include "actors/AttributeSets.h"
#include "actors/hero/ZHero.h"
#include "actors/stage/ZBox101.h"
#include "core/audio/MusicInfo.h"
#include "core/data/DuplicateInfos.h"
#include "core/world/ZGame.h"
#include "forms/hud/frmShelter.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {
namespace {

using enum Attribute;

constexpr int kHealParticle = 191;
constexpr int kManaParticle = 192;
constexpr int kRegenerationDivisor = 10;
constexpr int kProtectedHeroHP = 10;

// The health bar's trail runs down in this many steps.
constexpr int kDrainSteps = 40;
constexpr int kTicksPerDrainStep = 4;

// A drop rate that holds only until the dungeon's first clear.
constexpr int kFirstClearDropRate = 200;
constexpr int kOfflineDropRate = 2;
// How far the money that a kill pays scatters about the monster's own amount.
constexpr double kLeastMoneyShare = 0.8;
constexpr double kMostMoneyShare = 1.1;

bool rollsChest(const ZObject::DropSlot& drop)
{
    const ZGame& game = world();
    const int roll = ZTools::getRandomValueContainMax(0, ZTools::kPercent);
    const bool hasOnlineMode = game.curDuplicateMode == DungeonMode::Compete || isTower(game.curDuplicateMode);
    // Replaced before the first-clear rate is looked at: offline in the tower, a drop of 30 and
    // one of 200 both become 2.
    const int rate = drop.ratePercent > 0 && hasOnlineMode && !game.onlineRun ? kOfflineDropRate : drop.ratePercent;
    // The roll plays no part here: the chest is certain until the dungeon is finished and
    // impossible afterwards.
    if (rate == kFirstClearDropRate)
        return game.enteredDuplicate && !game.enteredDuplicate->finished;
    return rate >= roll;
}

} // namespace

bool ZObject::checkMPEnough(int cost) const
{
    return getMP() >= cost;
}

void ZObject::changeMP(int delta)
{
    attributes[MP] = saturated(std::int64_t{getMP()} + delta);
    adjustMP();
}

void ZObject::adjustMP()
{
    // Unlike `checkMPMax`, this also lifts a negative value to 0.
    attributes[MP] = getMP() <= 0 ? 0 : std::min(getMP(), getMAXMP());
}

void ZObject::checkHPMax()
{
    attributes[HP] = std::min(getHP(), getMAXHP());
}

void ZObject::checkMPMax()
{
    attributes[MP] = std::min(getMP(), getMAXMP());
}

void ZObject::addfullHP(bool evenIfDead)
{
    if (getHP() <= 0 && !evenIfDead)
        return;
    attributes[HP] = getMAXHP();
    if (world().curState == GameState::Run)
        fireParticle(kHealParticle);
}

void ZObject::addfullMP()
{
    attributes[MP] = getMAXMP();
    if (world().curState == GameState::Run)
        fireParticle(kManaParticle);
}

void ZObject::keepAddMP()
{
    addfullMP();
    fireParticle(kManaParticle);
}

void ZObject::keepAddHP(int ticks)
{
    // The amount is fixed here at a tenth of the present maximum, so later changes of the maximum
    // don't alter it.
    regeneration = {.on = true, .ticks = ticks, .amount = getMAXHP() / kRegenerationDivisor};
}

void ZObject::invalidKeepHPMP()
{
    regeneration = {};
}

void ZObject::logicCompetitionHPMP()
{
    // Outside the arena the regeneration neither heals nor loses ticks.
    if (!regeneration.on || world().fightMode != FightMode::Arena)
        return;
    if (getHP() <= 0 || regeneration.ticks <= 0)
        return invalidKeepHPMP();
    // The first pulse comes at once when the ticks are whole seconds: three seconds heal at 3, 2
    // and 1 left, three tenths of the maximum in all.
    if (regeneration.ticks % kTicksPerSecond == 0) {
        fireParticle(kHealParticle);
        changeHP(regeneration.amount);
    }
    --regeneration.ticks;
}

void ZObject::logicDoubleEXP()
{
    if (!doubleExperience.on)
        return;
    frmShelter& hud = *frmShelter::Instance;
    const int ticks = --doubleExperience.ticks;
    if (ticks <= 0) {
        doubleExperience = {};
        hud.hideDoubleEXP();
    } else if (ticks >= kTicksPerMinute) {
        // Whole minutes, rounded down: a minute and a half shows as 1. Below one minute the
        // display changes to seconds.
        hud.showDoubleEXP(ticks / kTicksPerMinute, "分钟"_gbk);
    } else {
        hud.showDoubleEXP(ticks / kTicksPerSecond, "秒"_gbk);
    }
}

void ZObject::setSPValue(int delta)
{
    // Despite the name the argument is added to the value, not put in its place.
    fury.value = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{fury.value} + delta, 0, kMaxFury));
}

void ZObject::changeSP(int delta)
{
    // In fury the value follows the ticks left, so gains are ignored. At the full mark losses are
    // ignored too, and the sound isn't repeated.
    if (fury.on || fury.value == kMaxFury)
        return;
    setSPValue(delta);
    if (fury.value == kMaxFury)
        playEffect(Sound::FuryReady);
}

void ZObject::addfullSP()
{
    fury.value = kMaxFury;
}

void ZObject::initZObjectHP()
{
    // Everything but the `shown` flag falls back to its default.
    hpBar = {.shown = hpBar.shown};
}

void ZObject::addZObjectHPReduce(int damage)
{
    hpBar.pending = saturated(std::int64_t{hpBar.pending} + std::abs(damage));
    // Worked out anew from the whole sum after each hit: 400 pending gives steps of 10, while 25
    // gives 1, since a step of 0 would never end.
    hpBar.pendingStep = std::max(1, hpBar.pending / kDrainSteps);
}

void ZObject::dealWithMonsterHP(int damage)
{
    addZObjectHPReduce(damage);
    if (!isHero())
        world().addAttackedMonster(this);
}

void ZObject::logicZObjectHP()
{
    hpBar.previousPercent = hpBar.percent;
    hpBar.percent = getMAXHP() > 0 ? scaled(getHP(), 100, getMAXHP()) : 0;
    if (hpBar.percent < hpBar.previousPercent) {
        // The trail grows by the percentage just lost. A fall from 100 to 60 adds 40, which drains
        // by 1 every fourth tick and so takes about 160 ticks.
        hpBar.drain += hpBar.previousPercent - hpBar.percent;
        hpBar.drainStep = std::max(1, hpBar.drain / kDrainSteps);
    }
    if (hpBar.drain > 0 && ++hpBar.drainTicks % kTicksPerDrainStep == 0)
        hpBar.drain = std::max(0, hpBar.drain - hpBar.drainStep);
    hpBar.pending = std::max(0, hpBar.pending - hpBar.pendingStep);
}

void ZObject::changeHP(int delta)
{
    const int before = getHP();
    attributes[HP] = saturated(std::int64_t{before} + delta);
    // Raised before `adjustHP` looks at the value, so that the protected hero isn't taken for
    // dead.
    if (isHero() && world().scriptVar(ScriptVar::HeroCannotDie) == 1)
        attributes[HP] = std::max(getHP(), kProtectedHeroHP);
    adjustHP();
    if (delta >= 0)
        return;

    // Widened before the sign is turned, because the lowest `int` has no positive counterpart.
    const int damage = saturated(-std::int64_t{delta});
    damageTaken = saturated(std::int64_t{damageTaken} + damage);
    removeABuffInfo(BuffId::Sleepy);
    // The bar gets no more than the health that was there: 80 damage against 50 health counts as
    // 50 here, but as 80 in both totals.
    dealWithMonsterHP(std::min(damage, before));
    if (isHero() && world().hero) {
        int& total = world().hero->run.sufferTotalDamage;
        total = saturated(std::int64_t{total} + damage);
    }
}

void ZObject::adjustHP()
{
    // The order decides: the tutorial's hero is kept at 1 even in the air, while others in flight
    // or pushed back wait at 0 for `checkDelayDead`.
    if (getHP() >= 1)
        checkHPMax();
    else if (isHero() && world().tutorialMode)
        attributes[HP] = 1;
    else if (launch || pushBack)
        attributes[HP] = 0; // It dies when it has landed.
    else
        setDead();
}

void ZObject::changeHPWithDamage(int value, NumberStyle style, bool heal)
{
    // The number is shown as it was given; only the change of health takes the sign.
    displayNumber(*this, value, style);
    changeHP(heal ? value : -value);
}

void ZObject::checkDelayDead()
{
    if (getHP() < 1)
        setDead();
}

void ZObject::setDead()
{
    // Only normal fights pay for a kill.
    if (world().fightMode == FightMode::Normal)
        dealZObjectDead();
    attributes[HP] = 0;
    hurtRequested = false;
    cleanAllSpacity();
    removeAllBuffInfo();
    removeAllAuxiliarySkill();
    removeAllZEffect();
    exitFurySystem();
    setFlag(ActorFlag::Finished);
    setDeadState();
    world().cleanAttackedMonster(this);
}

void ZObject::dealZObjectDead()
{
    // The flag is set on the first call whoever dies, so that a repeated `setDead` cannot pay
    // twice.
    if (std::exchange(rewardsPaid, true) || !isEnemy())
        return;
    ZHero& hero = *world().hero;
    ++hero.run.killAmyCount;
    hero.checkMissionWithMonster(*this);
    frmPromptTips::mInstance->calcuateExperience(*this);
    if (moneyDropped > 0) {
        // An amount of 100 pays roughly 80 to 110. The lower end is held at 1, as 0.8 of a single
        // coin would be cut to 0.
        const int money = ZTools::getRandomValue(std::max(1, saturated(moneyDropped * kLeastMoneyShare)),
                                                 saturated(moneyDropped * kMostMoneyShare));
        hero.addMoney(money, true);
        world().displayADropProperties(DropKind::Money, money);
    }
}

void ZObject::summonDeadWithMe()
{
    // A dying summon leaves the list.
    for (ZObject* summon : std::vector(summons)) {
        // A blow of its full maximum sends the summon through the usual path of damage and death.
        if (summon->isEnemy())
            summon->changeHP(-summon->getMAXHP());
    }
}

void ZObject::dealDropBox()
{
    if (world().fightMode == FightMode::Normal)
        createAZBox();
}

void ZObject::createAZBox()
{
    ZGame& game = world();
    if (game.tutorialMode || game.fightMode == FightMode::Endless)
        return;
    for (const DropSlot& drop : drops) {
        if (!rollsChest(drop))
            continue;
        // Asked anew for each drop, since the chest before it has taken a slot. Without a free
        // slot this drop is lost.
        const int freeSlot = game.getAvailableExtendActor();
        const ZObject* model = game.getObjStencilWithAni(kChestRow);
        if (freeSlot == kNoSlot || !model)
            continue;
        const RefPtr<ZBox101> chest = makeRef<ZBox101>();
        game.objectTable[freeSlot] = chest;
        chest->initBaseInfo(model->baseInfo);
        chest->initProperty(model->properties);
        chest->initAnimation();
        chest->activateMyself();
        chest->setSpellcaster(this);
        chest->chestId = drop.chestId;
        chest->initState();
        // Has to come after `initBaseInfo`, which brings in the model's values.
        chest->baseInfo[BaseInfo::Slot] = freeSlot;
    }
}

} // namespace game
