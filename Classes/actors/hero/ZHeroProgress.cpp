/*
 * Builds the hero's starting tables, restores them from a save, and keeps missions, achievements,
 * titles and new-item marks up to date. initProperty fills the tables in a fixed order and sets
 * the level last. The update methods then copy saved progress into those rows, by id where a
 * reader may have skipped entries and by position elsewhere. Other lists, such as ownedGoods and
 * currentMissions, point at rows of the full tables, so a count or state exists once. The fighting
 * value shown on a label is counted up or down separately, one step per update.
 */
#include "actors/hero/ZHero.h"

#include "actors/hero/TutorialReward.h"
#include "core/audio/MusicInfo.h"
#include "core/data/GameData.h"
#include "core/ids/RecordName.h"
#include "core/items/GoodsBase.h"
#include "core/items/GoodsSystem.h"
#include "core/items/Mission.h"
#include "core/items/MissionSystem.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardManager.h"
#include "core/world/ZGame.h"
#include "forms/overlay/frmPromptTips.h"
#include "online/NetObject.h"
#include "online/OnlineState.h"
#include "platform/ui/Widget.h"

namespace game {
namespace {

// The order matters: the combat code takes the front entry as the potion for low health.
constexpr GoodsId kQuickGoods[] = {GoodsId::HPPotion, GoodsId::MPPotion, GoodsId::HolyPotion, GoodsId::GirlyStone};
constexpr int kTutorialHeroLevel = 100;
constexpr int kFewestDrawsToGuarantee = 10;
constexpr int kMostDrawsToGuarantee = 14;
constexpr int kFightingValueSteps = 30;

/// A mark follows its condition only in the asked direction: true can only set it, and false only clear it.
void updateMark(bool& mark, bool condition, bool asked)
{
    if (condition == asked)
        mark = condition;
}

bool ownsGoodsOf(const ZHero& hero, SellKind kind)
{
    return std::ranges::count(hero.ownedGoods, kind, &GoodsBase::sellKind) > 0;
}

/// Saves match rows by position. Copies the given fields as far as both lists go.
template <class Row, class... Fields>
void restoreRows(const Table<Row>& own, const Table<Row>& saved, Fields... fields)
{
    // With 5 saved rows and 8 own rows, the first 5 are filled and the last 3 keep their loaded
    // values. Both lists must have the same row order.
    for (std::size_t i = 0; i < std::min(own.size(), saved.size()); ++i)
        ((*own[i].*fields = *saved[i].*fields), ...);
}

void restoreStack(GoodsBase& own, const GoodsBase& saved)
{
    own.setCount(saved.getCount());
    own.cooling = saved.cooling;
    own.coolDownLeft = saved.coolDownLeft;
}

auto branchMissions(const ZHero& hero)
{
    return hero.missionTable |
           std::views::filter([](const Mission* mission) { return mission->kind == MissionKind::Branch; });
}

} // namespace

void ZHero::initProperty(const std::vector<int>& values)
{
    ZObject::initProperty(values);
    // Sets the hero's skill states, weapon kind and skill groups before the skills and equipment
    // are loaded.
    initSkillStateTables();
    loadDefaultSkill();
    loadDefaultEquip();
    loadDefaultMission();
    loadDefaultGoods();
    loadDefaultDuplicateReward();
    loadDefaultAssistant();
    loadDefaultTowerSet();
    // The loader also builds heroes that it drops at once, and a level-up reaches into the world.
    if (row() == world().heroID && world().loadMode != LoadMode::KeepHero)
        initLevel();
}

void ZHero::initLevel()
{
    const ZGame& game = world();
    if (game.fightMode != FightMode::Normal) {
        // An online fight takes over the opponent's level, but never less than 1.
        levelUP(std::max(1, game.online->opponent->level));
    } else if (game.tutorialMode && row() == kHero1Row) {
        levelUP(kTutorialHeroLevel);
        addfullSP();
    } else {
        levelUP(1);
    }
}

void ZHero::loadDefaultEquip()
{
    // Only a new game hands out the starting pieces, so loading in another mode does not add them
    // to the saved ones.
    if (!role || world().loadMode != LoadMode::NewGame)
        return;
    for (int id : role->startingEquipment)
        createAWeapon(id);
}

void ZHero::loadDefaultMission()
{
    MissionSystem& missions = MissionSystem::sharedMissionSystem();
    // Missions are added in id order without skipping, so a mission's id is also its position.
    // updateAllMission looks rows up that way.
    for (int id = 0; id < missions.count(); ++id)
        missionTable.emplace_back(missions.creatAMission(id));
}

void ZHero::loadDefaultGoods()
{
    for (int id = 0; id < kGoodsClassCount; ++id) {
        if (GoodsBase* goods = GoodsSystem::sharedGoodsSystem().createAGoods(id))
            goodsTable.emplace_back(goods);
    }
    // These lookups, like those in updateAllGoods, use the class id as a position in goodsTable.
    for (int i = 0; i < kQuickGoodsCount; ++i)
        quickGoods[i] = rowAt(goodsTable, toInt(kQuickGoods[i]));
    for (int type = 0; type < kSacrificeKindCount; ++type) {
        // The sacrifice goods are expected to have consecutive ids, starting from SilverSacrifice:
        // type 0 takes that id, type 1 the next.
        sacrificeGoods[type] = rowAt(goodsTable, toInt(GoodsId::SilverSacrifice) + type);
        updateSacrificeMinGuarantee(type);
    }
}

void ZHero::loadDefaultDuplicateReward()
{
    // The hero gets copies of the rows, so that his claim states do not end up in the shared
    // reward tables. The assistant and tower tables are handled alike.
    chapterBoxes = cloneRows(RewardManager::sharedRewardManager()->chapterBoxes);
}

void ZHero::loadDefaultAssistant()
{
    const RewardManager& tables = *RewardManager::sharedRewardManager();
    assistants = cloneRows(tables.assistants);
    achievements = cloneRows(tables.achievements);
    holyRoutes = cloneRows(tables.holyRoutes);
    militaryTitles = cloneRows(tables.militaryTitles);
}

void ZHero::loadDefaultTowerSet()
{
    towerSets = cloneRows(RewardManager::sharedRewardManager()->towerSets);
}

void ZHero::resetGoodsCoolDown()
{
    for (GoodsBase* goods : goodsTable) {
        if (goods->cooling)
            stopCooling(*goods);
    }
}

bool ZHero::AutoUseGoods(GoodsBase& goods)
{
    // The result is true whatever the goods did, so it does not tell whether they had an effect.
    goods.affactObject(this);
    updateSpecialBuff();
    return true;
}

void ZHero::checkHasNewGoods(bool flag)
{
    // Called with false while goods remain, this leaves the mark alone; it clears the mark once
    // the list is empty. With true it sets the mark only if something is owned.
    updateMark(world().newTips.bGoodsNewTips, !ownedGoods.empty(), flag);
}

void ZHero::checkHasNewCommonGoods(bool flag)
{
    updateMark(world().newTips.bGoodsCommonNewTips, ownsGoodsOf(*this, SellKind::Common), flag);
}

void ZHero::checkHasNewRareGoods(bool flag)
{
    updateMark(world().newTips.bGoodsRareNewTips, ownsGoodsOf(*this, SellKind::Rare), flag);
}

void ZHero::checkHasNewSacrificeGoods(bool flag)
{
    // A token row can be null if its goods were not found, hence the test before the count.
    const bool hasToken =
        std::ranges::any_of(sacrificeGoods, [](const GoodsBase* token) { return token && token->getCount() > 0; });
    updateMark(world().newTips.bSacrificeNewTips, hasToken, flag);
}

void ZHero::checkHasNewEquipMent(bool flag)
{
    updateMark(world().newTips.bEquipMentNewTips, !bag.empty(), flag);
}

void ZHero::updateAllGoods(const Table<GoodsBase>& table, const Table<GoodsBase>& owned)
{
    // By id, here and for missions and skills: an entry that the reader has skipped must not shift the rest.
    for (const GoodsBase* saved : table) {
        if (GoodsBase* own = rowAt(goodsTable, saved->classId)) {
            // First pass: counts, cooldowns and new marks for the whole table, whether or not the
            // goods are owned.
            restoreStack(*own, *saved);
            own->newTips = saved->newTips;
        }
    }
    for (const GoodsBase* saved : owned) {
        GoodsBase* own = rowAt(goodsTable, saved->classId);
        if (!own)
            continue;
        restoreStack(*own, *saved);
        // ownedGoods receives the hero's own table row and not the saved object. The check keeps
        // goods already listed from appearing twice.
        if (!getAGoods(own->classId))
            ownedGoods.emplace_back(own);
    }
}

bool ZHero::checkSacrificeMinGuarantee(int type) const
{
    // True on the last step of the countdown that updateSacrificeMinGuarantee runs.
    return sacrificeGuarantees[type] == 1;
}

void ZHero::updateSacrificeMinGuarantee(int type)
{
    int& drawsLeft = sacrificeGuarantees[type];
    // Counts down and draws a new number once it is at zero or below. A drawn 10 stands at 1 after
    // nine updates, at 0 after the tenth, and the eleventh draws again.
    drawsLeft =
        drawsLeft > 0 ? drawsLeft - 1 : ZTools::getRandomValue(kFewestDrawsToGuarantee, kMostDrawsToGuarantee + 1);
}

void ZHero::setSacrificeMinGuarantee(int type, int value)
{
    sacrificeGuarantees[type] = value;
}

void ZHero::checkAccomplishedOnce()
{
    for (Mission* mission : missionTable) {
        if (mission->state != MissionState::Completed)
            continue;
        // The flag is set here and not cleared, so it still holds after the mission's state
        // changes. The achievement check runs on each call for each completed branch mission, not
        // just the first time.
        mission->FinishedOnce = true;
        if (mission->kind == MissionKind::Branch)
            world().checkAchieveCompleteMission();
    }
}

bool ZHero::checkAccomplishedABranch() const
{
    return std::ranges::any_of(branchMissions(*this), &Mission::FinishedOnce);
}

bool ZHero::checkAccomplishedAllBranch() const
{
    // With no branch missions this is true, while checkAccomplishedABranch is false.
    return std::ranges::all_of(branchMissions(*this), &Mission::FinishedOnce);
}

void ZHero::updateAllMission(const Table<Mission>& table, const Table<Mission>& current)
{
    for (const Mission* saved : table) {
        // The states of the full table come first; the second loop then rebuilds the list of
        // current missions from the same rows.
        if (Mission* own = rowAt(missionTable, saved->id))
            own->state = saved->state;
    }
    for (const Mission* saved : current) {
        Mission* own = getMission(saved->id);
        // A mission already in the current list is left as it is, with its monster count and mark.
        if (!own || std::ranges::count(currentMissions, own->id, &Mission::id) > 0)
            continue;
        own->state = saved->state;
        own->NewTips = saved->NewTips;
        own->setMonsterCount(saved->getMonsterCount());
        currentMissions.emplace_back(own);
    }
}

void ZHero::updateDuplicateReward(const Table<DuplicateReward>& saved)
{
    restoreRows(chapterBoxes, saved, &DuplicateReward::State);
}

void ZHero::updateAllAchieveMent(const Table<AchieveMent>& saved)
{
    restoreRows(achievements, saved, &AchieveMent::bFinished);
}

void ZHero::updateAllAssistant(const Table<Assistant>& saved)
{
    restoreRows(assistants, saved, &Assistant::bFinished);
}

void ZHero::updateAllHolyRouteList(const Table<HolyRoute>& saved)
{
    restoreRows(holyRoutes, saved, &HolyRoute::bFinished);
}

void ZHero::updateAllTowerSetList(const Table<TowerSet>& saved)
{
    // Only the claim states and the daily flag are taken from the save; the rest of each row stays
    // as the tables define it.
    restoreRows(towerSets, saved, &TowerSet::firstRewardState, &TowerSet::dailyRewardState, &TowerSet::bDailyFinished);
}

void ZHero::updateAllMilitaryList(const Table<MilitaryTitle>& saved)
{
    restoreRows(militaryTitles, saved, &MilitaryTitle::bFinished);
    // Must follow the restore, because the current title is derived from the bFinished flags.
    checkMilitaryTitle();
}

void ZHero::checkMilitaryTitle()
{
    for (MilitaryTitle* title : militaryTitles) {
        // The last finished row wins: with rows 0 to 2 finished, row 2 becomes the title. If none
        // is finished, the title keeps its former value.
        if (title->bFinished)
            currentTitle = title;
    }
    world().titleChanged = true;
}

bool ZHero::ReachFinishedAchieveLevel(int index) const
{
    return std::ranges::any_of(assistants, [&](const Assistant* assistant) {
        // An achievement counts as reached when at least one assistant lists it and the hero has
        // that assistant's unlock level.
        return level >= assistant->unlockLevel && std::ranges::count(assistant->achievementIds, index) > 0;
    });
}

void ZHero::setAccomplishAchieve(int index)
{
    AchieveMent* achievement = rowAt(achievements, index);
    if (!achievement || achievement->bFinished)
        return;
    const bool reached = ReachFinishedAchieveLevel(index);
    // If neither condition holds, the row stays unfinished and a later call can complete it at a
    // higher level. A row finished through noCondition alone gives no sound or prompt.
    achievement->bFinished = reached || achievement->noCondition;
    if (reached && world().scriptVar(ScriptVar::AssistantOpen) == 1) {
        playEffect(Sound::Success);
        frmPromptTips::mInstance->showPromptAchieveMent();
    }
}

void ZHero::addTechingReward()
{
    // Takes the flag and clears it in one step, so the old user's reward is given once. The record
    // is saved after the reward, with the flag already cleared.
    const bool oldUser = std::exchange(world().oldUser, false);
    const TutorialReward reward = tutorialReward(oldUser);
    addMoney(reward.money, false);
    addDiamond(reward.diamonds, false);
    for (GoodsId potion : {GoodsId::HPPotion, GoodsId::MPPotion})
        addAGoods(toInt(potion), reward.potions);
    if (oldUser)
        GameRecord::sharedGameRecord().saveRMS(record::kOldUser);
}

void ZHero::intoFightingChange(int from, int to)
{
    m_fightingValue.target = to;
    // Whole-number division: from 100 to 400 gives steps of 10, while from 100 to 110 gives 0 and
    // is raised to 1 below. The distance is measured from the shown number, so a new change can
    // start in the middle of a running one.
    m_fightingValue.step = (to - m_fightingValue.shown) / kFightingValueSteps;
    if (m_fightingValue.step == 0)
        m_fightingValue.step = to > from ? 1 : -1;
}

void ZHero::updateFightingValue(ui::Widget& label)
{
    // The names bind by position, so they must keep the order of the struct's fields.
    auto& [target, shown, step] = m_fightingValue;
    if (step == 0)
        return;
    shown += step;
    // Stops an overshoot. From 100 to 165 the step is 2; the 33rd update would show 166 and is set
    // to 165, and the zero step ends the count.
    if (step > 0 ? shown >= target : shown <= target) {
        shown = target;
        step = 0;
    }
    label.setText(std::to_string(shown));
}

void ZHero::ResetFightingValue(ui::Widget& label)
{
    const int value = getFightingValue();
    m_fightingValue = {.target = value, .shown = value};
    label.setText(std::to_string(value));
}

} // namespace game
