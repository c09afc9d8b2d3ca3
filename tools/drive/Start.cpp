#include "tools/drive/Start.h"

#include "actors/hero/ZHero.h"
#include "core/data/DuplicateInfos.h"
#include "core/data/GlobalData.h"
#include "core/ids/LevelId.h"
#include "core/input/KeyCondition.h"
#include "core/items/Mission.h"
#include "core/items/Skill.h"
#include "core/items/WeaponSystem.h"
#include "core/save/GameRecord.h"
#include "core/script/ScriptSystem.h"
#include "core/tables/RewardManager.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "platform/base/Files.h"
#include "tools/drive/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace drive {
namespace {

using namespace game;

constexpr int kHeroCount = 2;
constexpr int kHighestLevel = 200;
/// Long enough for the town's first script and the opening of the HUD.
constexpr int kSettleTicks = kTicksPerSecond;

struct Dungeon {
    DungeonMode mode;
    const DuplicateInfos* row;
};

/// The dungeon of any mode that is played in the level, as the catalogue and the modes' play orders have it.
std::optional<Dungeon> dungeonIn(int level)
{
    const auto& types = RewardManager::sharedRewardManager()->duplicateTypes;
    for (int mode = 0; mode < std::min<int>(kDungeonModeCount, std::ssize(types)); ++mode) {
        for (const int id : types[mode]->dungeonIds) {
            const DuplicateInfos* row = rowAt(world().data->duplicates, id);
            if (row && row->levelId == level)
                return Dungeon{DungeonMode{mode}, row};
        }
    }
    return std::nullopt;
}

/// The dungeon as its mode's list holds it, with the list open and the dungeon unlocked, as a player finds it.
DuplicateInfos* openedInList(const Dungeon& dungeon)
{
    ZGame& game = world();
    game.openWithLockDuplicate(dungeon.mode);
    game.curDuplicateMode = dungeon.mode;
    game.unlockADuplicate(dungeon.row->id);
    for (DuplicateInfos* listed : game.dungeonLists[dungeon.mode]) {
        if (listed->id == dungeon.row->id)
            return listed;
    }
    return nullptr;
}

/// How far the story has come for a hero who plays this dungeon: itself if it is a story dungeon, and otherwise the
/// last story dungeon of the hero's level or below. Counted in the story's play order, from 1.
int storyReached(const std::optional<Dungeon>& dungeon, int level)
{
    const auto& story = world().dungeonLists[DungeonMode::Story];
    int reached = 1;
    for (int place = 1; place <= std::ssize(story); ++place) {
        if (dungeon && dungeon->mode == DungeonMode::Story && dungeon->row->id == story[place - 1]->id)
            return place;
        if (story[place - 1]->baseLevel <= level)
            reached = place;
    }
    return reached;
}

/// The hero that a player has at that level and point of the story, who has worn what the dungeons advise and spent
/// every skill point.
void ready(int level, int reached)
{
    ZHero& hero = *world().hero;
    // As a loaded save has it: the levels without their notices and effects.
    while (hero.level < level)
        hero.levelUP(hero.level + 1);
    const auto& story = world().dungeonLists[DungeonMode::Story];
    // The green pieces of the hero's tier, as the story's dungeons advise them.
    const WeaponSystem& pieces = WeaponSystem::sharedWeaponSystem();
    const int advised = pieces.getAWeaponStencil(story.front()->advisedEquipment[0][world().heroID])->quality;
    std::map<int, int> bestBySlot;
    for (int id = 0; id < pieces.count(); ++id) {
        const Weapon& piece = *pieces.getAWeaponStencil(id);
        const int slot = static_cast<int>(piece.getWeaponType());
        if (piece.quality == advised && hero.checkWearEquipMent(piece) &&
            (!bestBySlot.contains(slot) || pieces.getAWeaponStencil(bestBySlot[slot])->level <= piece.level))
            bestBySlot[slot] = id;
    }
    for (const auto& [slot, id] : bestBySlot)
        hero.fixWithUpdateAWeapon(pieces.getAWeaponStencil(id)->getWeaponType(), hero.createAWeapon(id));
    // The story up to the dungeon reached: the earlier ones cleared, with the skills that their first clears open.
    for (int place = 1; place <= reached; ++place) {
        DuplicateInfos& dungeon = *story[place - 1];
        world().unlockADuplicate(dungeon.id);
        world().setScriptVar(ScriptVar::StoryProgress, dungeon.id);
        if (place == reached)
            break;
        dungeon.finished = true;
        dungeon.newTips = false;
        std::vector<int> skills;
        std::ranges::copy_if(dungeon.unlockSkills[world().heroID], std::back_inserter(skills),
                             [](int id) { return id != 0; });
        hero.OpenSkillAvailable(skills);
    }
    // The box of a chapter is shown when the chapter opens, long before.
    world().newChapter = false;
    spendSkillPoints(*world().hero);
    world().hero->addfullHP(false);
}

/// The screens that the town's lessons and rewards open by themselves, with the button that closes each as a player
/// closes it.
constexpr std::pair<FormId, std::string_view> kClosedBy[] = {
    {FormId::ChapterReward, "BTN_GET"},  {FormId::MessageBox, "BTN_BG"},    {FormId::DailyReward, "BTN_EXIT"},
    {FormId::ChapterAward, "BTN_EXIT"},  {FormId::LevelReward, "BTN_EXIT"}, {FormId::SelectLevel, "BTN_CLOSED_SELF"},
    {FormId::SuggestFriend, "BTN_EXIT"}, {FormId::FriendMain, "BTN_EXIT"},
};

/// The town as a player finds it who has played the story to this point: each lesson that the story has opened has
/// been followed, so it has given what it gives and opened what it opens, and no guide holds the touches. A guide is
/// followed to its end at once, a speech is read, and a screen that opens by itself is closed, until the town has been
/// quiet for a while.
bool putLessonsBehind(Driver& driver)
{
    constexpr int kQuietTicks = 8 * kTicksPerSecond;
    constexpr int kPatienceTicks = 120 * kTicksPerSecond;
    constexpr int kReadEveryTicks = 4;
    int calmTicks = 0;
    for (int tick = 0; calmTicks < kQuietTicks; ++tick) {
        ZGame& game = world();
        if (tick > kPatienceTicks || game.curSceneID != kTownLevel)
            return driver.refuse("the town's lessons did not come to an end");
        bool busy = ScriptSystem::sharedScriptSystem().isRunning() || game.curState != GameState::Run;
        if (KeyCondition& guide = *game.keyCondition; guide.active) {
            busy = true;
            while (guide.active)
                guide.update2Next();
        }
        for (const auto& [form, button] : kClosedBy) {
            if (shownForm(form)) {
                busy = true;
                // A screen that is still opening shows no button yet.
                if (tick % kReadEveryTicks == 0)
                    driver.click(button);
            }
        }
        if (game.curState == GameState::ScriptDialog && tick % kReadEveryTicks == 0 &&
            !driver.tap({kScreenWidth / 2, kScreenHeight / 2}))
            return false;
        calmTicks = busy ? 0 : calmTicks + 1;
        if (!driver.tick())
            return false;
    }
    return true;
}

/// Whether the elder waits to give the story's mission or to take the report of a chapter's.
bool elderWaits()
{
    return std::ranges::any_of(world().hero->missionTable, [](const RefPtr<Mission>& mission) {
        return mission->kind == MissionKind::Main &&
               isOneOf(mission->state, MissionState::Offered, MissionState::ObjectivesMet);
    });
}

/// The story's mission and the reports of the chapters that the story has cleared, as a player takes and makes them:
/// the mission trace leads to the elder, a talk with him takes the mission or gives the report, and his gift is taken.
/// Each report opens the next chapter's mission, and each mission taken may open lessons of its own.
bool reportToTheElder(Driver& driver)
{
    constexpr int kTalks = 9;
    for (int talk = 0; talk < kTalks && elderWaits(); ++talk) {
        // The trace's lead begins on the next turn of the town's script, and the talk mostly begins where it ends.
        if (!driver.click("BTN_MISSION_TRACE") || !driver.tick(kTicksPerSecond / 4) ||
            !driver.until("the hero to be led to the elder", [] { return !world().hero->autoWalk.tracing; }) ||
            !driver.tick(kTicksPerSecond / 2))
            return false;
        const bool talking = world().curState != GameState::Run || ScriptSystem::sharedScriptSystem().isRunning();
        if ((!talking && !driver.click("BTN_NPC_TALK")) || !putLessonsBehind(driver))
            return false;
    }
    return !elderWaits() || driver.refuse("the elder did not take the chapters' reports");
}

} // namespace

std::optional<int> levelNamed(const std::string& name)
{
    const std::optional<platform::Bytes> index = platform::files::read("data/LevelNames.txt");
    if (!index)
        return std::nullopt;
    std::istringstream lines(std::string(index->begin(), index->end()));
    std::string each;
    int id = 0;
    while (lines >> each >> id) {
        if (each == name)
            return id;
    }
    return std::nullopt;
}

bool startIn(Driver& driver, const Start& start)
{
    const std::optional<int> level = levelNamed(start.place);
    if (!level)
        return driver.refuse(fmt::format("no level is named {} (the names are those of content/levels)", start.place));
    if (start.hero < 0 || start.hero >= kHeroCount)
        return driver.refuse(fmt::format("there is no hero {}; 0 and 1 are", start.hero));
    if (start.level && (*start.level < 1 || *start.level > kHighestLevel))
        return driver.refuse(fmt::format("a hero's level is 1 to {}, not {}", kHighestLevel, *start.level));
    if (!driver.untilForm(toInt(FormId::MainMenu)))
        return false;
    if (world().tutorialPending) {
        GameRecord::sharedGameRecord().saveRMS(record::kTeaching);
        GameRecord::sharedGameRecord().checkTeaching();
    }
    world().setNeedTeaching(false);
    closeForm(FormId::MainMenu);
    world().heroID = start.hero;
    world().intoGameLoad(kTownLevel, LoadMode::NewGame);
    if (!driver.untilLevel(kTownLevel) || !driver.tick(kSettleTicks))
        return false;

    const std::optional<Dungeon> dungeon = dungeonIn(*level);
    const int heroLevel = start.level.value_or(dungeon ? dungeon->row->baseLevel : 1);
    ready(heroLevel, storyReached(dungeon, heroLevel));
    if (dungeon) {
        DuplicateInfos* listed = openedInList(*dungeon);
        if (!listed)
            return driver.refuse(fmt::format("the list of its mode does not hold dungeon {}", dungeon->row->id));
        world().EnterDuplicate(listed);
    }
    // Back in the town too, so that its scripts see the progress.
    world().send(*level);
    // One tick more for the HUD to show the ready hero, whose numbers it has not drawn yet.
    if (!driver.tick(2) || !driver.untilLevel(*level) || !driver.tick(1))
        return false;
    if (dungeon)
        return true;
    // The hero stays of the level asked: the experience that the gifts bring is not taken, as none is at the highest
    // level.
    ZHero& hero = *world().hero;
    const int asked = std::exchange(hero.level, kMaxLevel);
    const bool behind = putLessonsBehind(driver) && reportToTheElder(driver);
    hero.level = asked;
    if (!behind)
        return false;
    // The lessons give points too.
    spendSkillPoints(*world().hero);
    world().hero->addfullHP(false);
    return driver.tick(1);
}

void spendSkillPoints(game::ZHero& hero)
{
    for (bool spent = true; spent;) {
        spent = false;
        for (const game::RefPtr<game::Skill>& skill : hero.allSkills) {
            if (skill->open && !skill->isMaxLevel() && hero.freedomSkillPoint >= skill->getUPNeedPoint()) {
                hero.freedomSkillPoint -= skill->getUPNeedPoint();
                skill->setLevel(skill->getLevel() + 1);
                spent = true;
            }
        }
    }
    hero.refreshAttributes();
    hero.updateSkillGroup();
    hero.updateDefaultSkillShortKey();
}

} // namespace drive
