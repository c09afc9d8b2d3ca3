/*
 * Keeps a list of dungeons for each mode, with their unlocked, finished and new marks, and leads
 * the player from the world to the menu, tower and level screens. List entries are copies of
 * catalogue rows, while their order comes from the play order in the reward tables.
 * openWithLockDuplicate fills a list, checkUnlockDuplicate derives what is open and
 * sortWithLockDuplicate puts it in order. Many methods work on curDuplicateMode, so it must be set
 * before they are called.
 */
#include "core/world/ZGame.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/data/GlobalData.h"
#include "core/tables/RewardManager.h"
#include "core/world/RewardState.h"
#include "forms/frmManager.h"
#include "forms/hud/frmShelter.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kNoDungeon = -1;
constexpr int kNoAdvice = -1;
/// The towers stay closed until the story has passed this dungeon.
constexpr int kLastDungeonBeforeTowers = 7;
/// The story dungeons whose unlocking makes one more chapter award due.
constexpr std::array kChapterAwardDungeons{3, 4, 6, 7};
/// By mode: the variable that holds the dungeon unlocked last. The time-limited boss is always open.
constexpr std::array kProgressVariables{ScriptVar::StoryProgress, ScriptVar::CompeteProgress,
                                        ScriptVar::TrialTowerProgress, ScriptVar::EpicProgress,
                                        ScriptVar::GodTowerProgress};

// A mode without a row gives an empty span, which the callers turn into position 0 or kNoDungeon.
std::span<const int> playOrder(DungeonMode mode)
{
    const DuplicateType* row = rowAt(RewardManager::sharedRewardManager()->duplicateTypes, toInt(mode));
    return row ? row->dungeonIds : std::span<const int>();
}

bool holds(const ZGame::Dungeons& list, int id)
{
    return std::ranges::count(list, id, &DuplicateInfos::id) > 0;
}

RefPtr<DuplicateInfos> copyOfDungeon(int id)
{
    RefPtr<DuplicateInfos> dungeon = world().getDuplicateItems(id);
    if (!dungeon)
        logError("The dungeon catalogue has no dungeon {}", id);
    return dungeon;
}

bool hasNewMark(DungeonMode mode)
{
    // The time-limited mode falls outside this range and so carries no new mark.
    return isWithin(mode, DungeonMode::Story, DungeonMode::GodTower);
}

void refreshModeButtons()
{
    if (frmShelter::Instance)
        frmShelter::Instance->checkAllDuplicateMode();
}

void leaveWorldForScreen(bool clickSound)
{
    // Pausing comes before the click, so that the click is not among the effects it stops.
    MusicInfo::sharedMusicInfo().pauseAllEffect();
    if (clickSound)
        playEffect(Sound::Click);
    world().switchToState(GameState::UI);
}

} // namespace

ZGame::Dungeons* ZGame::getLevelListByMode(DungeonMode mode)
{
    // The range test guards the index; callers with a mode from outside must be ready for null.
    return isWithin(toInt(mode), 0, kDungeonModeCount - 1) ? &dungeonLists[mode] : nullptr;
}

ZGame::Dungeons* ZGame::getCurrentLevelList()
{
    return getLevelListByMode(curDuplicateMode);
}

bool ZGame::isLevelListExistByMode(DungeonMode mode) const
{
    // The same range bounds the index into kProgressVariables, so a mode added between these two
    // needs its own entry there.
    if (isWithin(mode, DungeonMode::Story, DungeonMode::GodTower))
        return scriptVar(kProgressVariables[toInt(mode)]) >= 1;
    return mode == DungeonMode::TimeLimited;
}

int ZGame::findDUPPosition(DungeonMode mode, int id) const
{
    const std::span<const int> order = playOrder(mode);
    const auto found = std::ranges::find(order, id);
    // An id that is not in the order also yields 0, just like the first dungeon. With the order 5,
    // 8, 9, id 9 gives 2 and both 5 and 4 give 0.
    return found == order.end() ? 0 : static_cast<int>(found - order.begin());
}

int ZGame::getStartDuplicateByMode(DungeonMode mode) const
{
    const std::span<const int> order = playOrder(mode);
    return order.empty() ? kNoDungeon : order.front();
}

int ZGame::getEndDuplicateByMode(DungeonMode mode) const
{
    const std::span<const int> order = playOrder(mode);
    return order.empty() ? kNoDungeon : order.back();
}

void ZGame::sortWithLockDuplicate(DungeonMode mode)
{
    Dungeons* list = getLevelListByMode(mode);
    if (!list)
        return;
    // Compares places in the play order, not ids, because ids need not rise along the story.
    const auto position = [&](const DuplicateInfos* dungeon) { return findDUPPosition(mode, dungeon->id); };
    for (auto first = list->begin(); first != list->end(); ++first) {
        for (auto later = first + 1; later != list->end(); ++later) {
            // Swaps the earliest remaining dungeon into place: positions 2, 0, 1 become 0, 2, 1
            // and then 0, 1, 2.
            if (position(*later) < position(*first))
                std::iter_swap(first, later);
        }
    }
}

void ZGame::checkUnlockDuplicate(DungeonMode mode)
{
    Dungeons* list = getLevelListByMode(mode);
    if (!list)
        return;
    // The first dungeon depends on the mode being open, and each later one on its predecessor in
    // the list being finished. In an open mode with finished flags yes, yes, no, no, the first
    // three are unlocked.
    bool reachable = isLevelListExistByMode(mode);
    for (DuplicateInfos* dungeon : *list) {
        // Flags are raised here but not lowered, so a dungeon unlocked by other means stays open.
        if (reachable)
            dungeon->unlocked = true;
        reachable = dungeon->finished;
    }
    sortWithLockDuplicate(mode);
}

void ZGame::openWithLockDuplicate(DungeonMode mode)
{
    Dungeons* list = getLevelListByMode(mode);
    if (!list)
        return;
    // Dungeons already in the list are skipped, which keeps their progress; the missing ones join
    // as catalogue copies.
    for (int id : playOrder(mode)) {
        if (holds(*list, id))
            continue;
        // An id that the catalogue lacks is logged and left out, and the rest still go in.
        if (RefPtr<DuplicateInfos> dungeon = copyOfDungeon(id))
            list->push_back(dungeon);
    }
    checkUnlockDuplicate(mode);
}

// Unlocks the given dungeon and everything before it in the current mode's play order. If id sits
// at position 2, the locked dungeons at positions 0 to 2 open and position 3 stays as it was. The
// result is true if at least one changed. Dungeons absent from the list are not added, so the list
// has to be filled beforehand.
bool ZGame::unlockADuplicate(int id)
{
    const int last = findDUPPosition(curDuplicateMode, id);
    bool unlockedAny = false;
    for (DuplicateInfos* dungeon : dungeonLists[curDuplicateMode]) {
        if (dungeon->unlocked || findDUPPosition(curDuplicateMode, dungeon->id) > last)
            continue;
        unlockedAny = dungeon->unlocked = dungeon->newTips = true;
        checkCurDuplicateWithNewTips();
        // Storing the chapter at once means that further dungeons of the same chapter do not
        // announce it again.
        if (curDuplicateMode == DungeonMode::Story && dungeon->chapter != hero->progress.curDuplicateChapter) {
            newChapter = true;
            hero->progress.curDuplicateChapter = dungeon->chapter;
        }
    }
    refreshModeButtons();
    return unlockedAny;
}

void ZGame::openADuplicate(int id, bool atFront)
{
    Dungeons& list = dungeonLists[curDuplicateMode];
    if (holds(list, id))
        return logDebug("duplicate exist");
    const RefPtr<DuplicateInfos> dungeon = copyOfDungeon(id);
    if (!dungeon)
        return;
    list.insert(atFront ? list.begin() : list.end(), dungeon);
    // An append at the end is silent; the marks, button refresh and animation below belong to an
    // insertion at the front.
    if (!atFront)
        return;
    refreshModeButtons();
    if (!tutorialMode)
        dungeon->newTips = true;
    checkCurDuplicateWithNewTips();
    // The mode's first dungeon stands for the opening of the whole mode, so it alone gets the
    // animation.
    if (id == getStartDuplicateByMode(curDuplicateMode) && frmShelter::Instance)
        frmShelter::Instance->playAddDuplicateAnimation(curDuplicateMode);
}

void ZGame::checkDuplicateWithNewTips(DungeonMode mode)
{
    // The mode's mark is derived from its dungeons, so it must be recomputed whenever one of their
    // newTips changes.
    if (hasNewMark(mode))
        newTips.dungeons[mode] = std::ranges::any_of(dungeonLists[mode], &DuplicateInfos::newTips);
}

void ZGame::checkCurDuplicateWithNewTips()
{
    checkDuplicateWithNewTips(curDuplicateMode);
}

void ZGame::DisappearDuplicateNewTips()
{
    // Lowers the mode's mark but leaves the dungeons' own marks, so a later
    // checkDuplicateWithNewTips can raise it again.
    if (hasNewMark(curDuplicateMode))
        newTips.dungeons[curDuplicateMode] = false;
}

void ZGame::cleanAllDuplicate()
{
    dungeonLists = {};
    data->loadDefaultDuplicate();
}

void ZGame::initDefaultDUPMode()
{
    using enum ScriptVar;
    const int story = scriptVar(StoryProgress);
    // Must precede the tests further down: with the progress at 0, the god-slaying tower's branch
    // does not open either tower list.
    if (story <= kLastDungeonBeforeTowers) {
        setScriptVar(GodTowerProgress, 0);
        setScriptVar(TrialTowerProgress, 0);
    }
    // Counts the award dungeons that the story has reached: a progress of 5 covers 3 and 4 and
    // gives 2, while 7 gives all four.
    rewards->chapterAward.checkAwardChapter(
        static_cast<int>(std::ranges::count_if(kChapterAwardDungeons, [&](int dungeon) { return story >= dungeon; })));

    // From here the list variables are set but not cleared, so progress of 0 leaves them at their
    // earlier value.
    if (scriptVar(CompeteProgress) > 0)
        setScriptVar(OpenCompeteList, 1);
    // The god-slaying tower's progress opens the lists of both towers.
    if (scriptVar(GodTowerProgress) > 0) {
        setScriptVar(OpenGodTowerList, 1);
        setScriptVar(OpenTrialTowerList, 1);
    }
    if (scriptVar(EpicProgress) > 0)
        setScriptVar(OpenEpicList, 1);
    if (scriptVar(ArenaOpen) == 1)
        setScriptVar(FriendsOpen, 1);
    // Depends on the dungeon entered last; without one there is no advice, which counts as nothing
    // missing.
    setScriptVar(AdvisedGearMissing, CheckEquipmentExist(levelMode) ? 0 : 1);
}

void ZGame::EnterDuplicate(DuplicateInfos* dungeon)
{
    enteredDuplicate = dungeon;
    // Assigning a whole new value also returns the other fields of the last run to their defaults.
    hero->run = {.justEntered = true};
}

void ZGame::EnterDuplicate(int index)
{
    EnterDuplicate(rowAt(dungeonLists[curDuplicateMode], index));
}

int ZGame::getNeedAdviceEquipMent(int difficulty) const
{
    // Both indices of the table come from outside it, but only the difficulty is tested; heroID
    // has to be valid already.
    if (!enteredDuplicate || !isWithin(difficulty, 0, kDifficultyCount - 1))
        return kNoAdvice;
    return enteredDuplicate->advisedEquipment[difficulty][heroID];
}

bool ZGame::CheckEquipmentExist(int difficulty) const
{
    const int advised = getNeedAdviceEquipMent(difficulty);
    // Values below 1, including kNoAdvice, ask for no equipment, so the check passes without
    // looking at the hero.
    return advised < 1 || hero->CheckEquipmentExist(advised);
}

void ZGame::PrepareToUI(MenuTab tab, bool clickSound)
{
    leaveWorldForScreen(clickSound);
    handOver.menuEntry = 0;
    showForm(FormId::HeroMenu, tab);
}

void ZGame::PrepareToTower(DungeonMode mode, bool clickSound)
{
    // Set before the form is shown, because getCurrentLevelList and its relatives read this mode.
    curDuplicateMode = mode;
    leaveWorldForScreen(clickSound);
    showForm(FormId::SelectTower);
}

void ZGame::PrepareToDuplicate(DungeonMode mode, bool clickSound)
{
    curDuplicateMode = mode;
    leaveWorldForScreen(clickSound);
    showForm(FormId::SelectLevel);
}

} // namespace game
