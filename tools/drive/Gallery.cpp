#include "tools/drive/Gallery.h"

#include "actors/bosses/ZBoss.h"
#include "actors/buffs/BuffBase.h"
#include "actors/hero/ZHero.h"
#include "core/Engine.h"
#include "core/data/DuplicateInfos.h"
#include "core/ids/LevelId.h"
#include "core/input/GameControl.h"
#include "core/input/HRocker.h"
#include "core/input/KeyCondition.h"
#include "core/items/MerchantSystem.h"
#include "core/items/Skill.h"
#include "core/items/WeaponSystem.h"
#include "core/save/GameRecord.h"
#include "core/tables/ProgressRecords.h"
#include "core/tables/RewardManager.h"
#include "core/text/CommonDialog.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/overlay/frmPromptTips.h"
#include "online/OnlineState.h"
#include "platform/scene/Director.h"
#include "platform/ui/Inspect.h"
#include "screens/dungeons/DungeonRules.h"
#include "screens/system/frmGameTips.h"
#include "tools/drive/Start.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <ranges>

namespace drive {
namespace {

using namespace game;

constexpr int kDungeonsPerChapter = 3;
constexpr int kChapterCount = 8;
/// Long enough for any dialog's opening to end.
constexpr int kSettleTicks = kTicksPerSecond;
/// Long enough for the rows that slide in one after another, as on the arena's results.
constexpr int kShotDelayTicks = 3 * kTicksPerSecond;
constexpr int kOpenPatienceTicks = 10 * kTicksPerSecond;
/// How far into a fight a boss is shown.
constexpr int kFightTicks = 3 * kTicksPerSecond;
/// The level and the story dungeon of the hero whose lists the gallery shows: half way through the story.
constexpr int kHeroLevel = 30;
constexpr int kStoryReached = 12;
/// The floors of the trial tower that the hero has climbed on earlier days, so that a sweep pays for them.
constexpr int kFloorsClimbed = 5;
/// Into a level's loading, half way along its bar.
constexpr int kLoadingShotTicks = 20;
/// How long the hero fights before a result is shown.
constexpr int kRunTicks = 12 * kTicksPerSecond;
constexpr int kArenaTicks = 3 * kTicksPerSecond;
/// The computer-made players whom the hero befriends, so that the lists and the gifts fill their wells.
constexpr int kFriendsMade = 4;
constexpr int kDaysPerWeek = 7;
constexpr int kFightSignTicks = 2 * kTicksPerSecond;
/// The opening of the sweep's results and the roll through its rows, which rests on the last whole row.
constexpr int kSweepRollTicks = 5 * kTicksPerSecond / 2;
/// The first dungeon of the chapter after the hero's, whose level is above the hero's, and how far into its warning.
constexpr int kTooHighLevel = kStoryReached + 1;
constexpr int kWarningShotTicks = kTicksPerSecond;

/// Run: a dungeon of the first chapter, a while into the fight.
enum class Place { Title, Town, Field, Run };

struct Shot {
    FormId id;
    const char* name;
    Place place;
    /// Opens the form as the game does; false when the way there is shut.
    std::function<bool(Driver&)> open;
    /// From the opening to the picture. A form that moves on by itself is taken sooner.
    int delayTicks = kShotDelayTicks;
};

struct Boss {
    const char* name;
    int chapter;
    ClassId classId;
};

constexpr Boss kBosses[] = {
    {"demon-jorge", 1, ClassId::ThreeFormBoss},
    {"wolf-guard", 2, ClassId::Wolf61},
    {"werewolf-jorge", 3, ClassId::Wolf62},
    {"luna", 4, ClassId::Cat},
    {"sol", 5, ClassId::Poseidon},
    {"goman", 6, ClassId::Invoker},
    {"gladdis", 7, ClassId::Paladin},
    {"nina", 8, ClassId::Princess},
};

bool shown(FormId id)
{
    return shownForm(id) != nullptr;
}

bool drawnWidget(std::string_view name)
{
    return ui::topmostDrawnWidget(*platform::Director::shared().scene(), name) != nullptr;
}

/// Clicks the widgets in turn, letting each opening end first.
std::function<bool(Driver&)> clicks(std::vector<std::string> widgets)
{
    return [widgets = std::move(widgets)](Driver& driver) {
        for (const std::string& widget : widgets) {
            if (!driver.until(
                    widget, [&] { return drawnWidget(widget); }, kOpenPatienceTicks) ||
                !driver.click(widget) || !driver.tick(kSettleTicks))
                return false;
        }
        return true;
    };
}

/// For the forms that the game opens by itself, as a reply, a script or a result does.
std::function<bool(Driver&)> opens(
    FormId id, const std::function<FormArgument()>& argument = [] { return FormArgument(); })
{
    return [=](Driver&) { return showForm(id, argument()) != nullptr; };
}

std::function<bool(Driver&)> then(const std::function<bool(Driver&)>& first, const std::function<bool(Driver&)>& second)
{
    return [=](Driver& driver) { return first(driver) && second(driver); };
}

/// Holds the attack button down by taps for so long.
bool fight(Driver& driver, int ticks)
{
    constexpr int kTapEvery = kTicksPerSecond / 4;
    for (int tick = 0; tick < ticks; tick += kTapEvery) {
        if (world().curState == GameState::Run && drawnWidget("Button_ATK"))
            driver.click("Button_ATK");
        if (!driver.tick(kTapEvery))
            return false;
    }
    return true;
}

/// A random challenge in the arena, fought for a while and then ended as a fall ends it.
std::function<bool(Driver&)> arenaFight(ArenaResult result)
{
    return [=](Driver& driver) {
        const auto inArena = [&] {
            const std::optional<int> level = driver.probe().level;
            return level && *level >= kFirstArenaLevel && *level < kFirstArenaLevel + kArenaLevelCount;
        };
        if (!clicks({"BTN_PK", "BTN_PK_RANDOM", "BTN_PK_OK"})(driver) || !driver.until("the arena", inArena) ||
            !fight(driver, kArenaTicks))
            return false;
        world().hero->endArenaFight(result);
        return true;
    };
}

/// Closes the box that tells how a request went, as a tap anywhere does.
bool readTheBox(Driver& driver)
{
    return !shown(FormId::MessageBox) ||
           (driver.tap({kScreenWidth / 2, kScreenHeight / 2}) && driver.tick(kSettleTicks));
}

/// The arena once the week of the fights is over: the server pays for the rank it ended on, after the day's gift.
bool nextWeeksArena(Driver& driver)
{
    driver.host().clock().advance(std::chrono::days(kDaysPerWeek));
    return clicks({"BTN_PK"})(driver) &&
           driver.until(
               "the day's gift", [] { return shown(FormId::MessageBox); }, kOpenPatienceTicks) &&
           readTheBox(driver);
}

/// A suggested player whom the hero did not befriend, found by the number that a player would type.
bool searchStranger(Driver& driver)
{
    if (!clicks({"BTN_FRIENDS_SYSTEM", "BTN_INPUT_USERID"})(driver) || world().online->suggestedFriends.empty())
        return false;
    return driver.type(world().online->suggestedFriends.back()->getUserID()) && clicks({"BTN_SEARCH_FRIEND"})(driver);
}

/// As the friends' list is filled in play: a few of the suggested players, who take the application at once.
bool makeFriends(Driver& driver)
{
    if (!clicks({"BTN_FRIENDS_SYSTEM", "BTN_SUGGEST_FRIEND"})(driver))
        return false;
    for (int added = 0; added < kFriendsMade; ++added) {
        // Each one is told in a box that a tap closes.
        std::vector<platform::Point> rows;
        ui::forEachDrawnWidget(*platform::Director::shared().scene(), [&](ui::Widget& widget) {
            if (widget.name() == "BTN_ADD_FRIEND")
                rows.push_back(widget.worldCenter());
        });
        // The list keeps a new friend's row, so each application takes the next one down.
        if (added >= std::ssize(rows) || !driver.tap(rows[added]) || !driver.tick(kSettleTicks) || !readTheBox(driver))
            return false;
    }
    return clicks({"BTN_EXIT", "BTN_EXIT"})(driver);
}

void say(DialogKind kind, std::string_view text)
{
    CommonDialog* dialog = CommonDialog::create();
    dialog->init(text);
    world().setCommonDialog(dialog);
    world().dialogKind = kind;
    world().switchToState(GameState::ScriptDialog);
}

/// A hero with the level, the gear and the progress of one half way through the story, so that lists are filled.
void outfit()
{
    ZHero& hero = *world().hero;
    while (hero.level < kHeroLevel)
        hero.changeEXP(hero.getMAXEXP());
    const WeaponSystem& pieces = WeaponSystem::sharedWeaponSystem();
    std::map<int, int> bestBySlot;
    for (int id = 0; id < pieces.count(); ++id) {
        const Weapon& piece = *pieces.getAWeaponStencil(id);
        if (hero.checkWearEquipMent(piece))
            bestBySlot[static_cast<int>(piece.getWeaponType())] = id;
    }
    for (const auto& [slot, id] : bestBySlot) {
        hero.fixWithUpdateAWeapon(pieces.getAWeaponStencil(id)->getWeaponType(), hero.createAWeapon(id));
        hero.createAWeapon(id);
    }
    for (int dungeon = 1; dungeon <= kStoryReached; ++dungeon)
        world().unlockADuplicate(dungeon);
    // Those before the newest are cleared, so that the list shows what they unlocked.
    for (DuplicateInfos* dungeon : world().dungeonLists[DungeonMode::Story]) {
        if (dungeon->id < kStoryReached) {
            dungeon->finished = true;
            dungeon->newTips = false;
            dungeon->bestRatings[0] = toInt(Grade::S);
        }
    }
    // As the results of those dungeons open their skills, and as the player spends the points on them in turn.
    for (const DuplicateInfos* dungeon : world().dungeonLists[DungeonMode::Story]) {
        std::vector<int> skills;
        std::ranges::copy_if(dungeon->unlockSkills[world().heroID], std::back_inserter(skills),
                             [](int id) { return id != 0; });
        if (dungeon->finished)
            hero.OpenSkillAvailable(skills);
    }
    spendSkillPoints(hero);
    // The story's own progress stays, since the town would teach each feature that it opens.
    for (const ScriptVar open : {ScriptVar::ArenaOpen, ScriptVar::FriendsOpen, ScriptVar::TimeLimitedOpen})
        world().setScriptVar(open, 1);
    for (const ScriptVar open : {ScriptVar::OpenCompeteList, ScriptVar::OpenEpicList, ScriptVar::OpenGodTowerList,
                                 ScriptVar::OpenTrialTowerList, ScriptVar::OpenTimeLimitedList})
        world().setScriptVar(open, 1);
    // As the town's scripts open each mode: its list, then its first dungeons. The progress that the unlocking writes
    // is what a load opens the lists and the town's mode buttons again from.
    const std::pair<DungeonMode, ScriptVar> progressOf[] = {
        {DungeonMode::Compete, ScriptVar::CompeteProgress},
        {DungeonMode::Epic, ScriptVar::EpicProgress},
        {DungeonMode::TrialTower, ScriptVar::TrialTowerProgress},
        {DungeonMode::GodTower, ScriptVar::GodTowerProgress},
    };
    for (const auto& [mode, progress] : progressOf) {
        world().openWithLockDuplicate(mode);
        const DungeonMode before = std::exchange(world().curDuplicateMode, mode);
        const auto dungeons = world().dungeonLists[mode];
        for (size_t i = 0; i < std::min<size_t>(3, dungeons.size()); ++i) {
            world().unlockADuplicate(dungeons[i]->id);
            world().setScriptVar(progress, dungeons[i]->id);
        }
        world().curDuplicateMode = before;
    }
    const auto& floors = world().dungeonLists[DungeonMode::TrialTower];
    for (size_t i = 0; i < std::min<size_t>(kFloorsClimbed, floors.size()); ++i) {
        floors[i]->finished = true;
        for (TowerSet* set : hero.towerSets) {
            if (set->dungeonId == floors[i]->id)
                set->firstRewardState = ClaimState::Taken;
        }
    }
    // The box of a newly reached chapter would cover the story's list whenever it opens.
    world().newChapter = false;
    hero.setMoney(123'456);
    hero.setDiamond(2'345);
    hero.addfullHP(false);
}

/// The trial tower in the mode that pays, as a player online picks it.
bool trialTower(Driver& driver)
{
    return opens(FormId::TowerMode)(driver) && clicks({"BTN_GROUND", "BTN_NET"})(driver) &&
           driver.until(
               "the tower", [] { return shown(FormId::SelectTower); }, kOpenPatienceTicks) &&
           driver.tick(kSettleTicks);
}

std::vector<Shot> formShots()
{
    const auto town = Place::Town;
    const auto field = Place::Field;
    const auto title = Place::Title;
    return {
        {FormId::MainMenu, "main-menu", title, [](Driver&) { return true; }},
        {FormId::Overlay, "overlay", title, [](Driver&) { return true; }},
        {FormId::Welfare, "welfare", title, opens(FormId::Welfare)},
        {FormId::Help, "help", title, clicks({"BTN_HELP"})},
        {FormId::PictureScene, "picture-scene", title, opens(FormId::PictureScene)},
        {FormId::SelectHero, "select-hero", title, clicks({"BTN_MIAN_CONTINUE"})},
        {FormId::Loading, "loading", title, clicks({"BTN_MIAN_CONTINUE", "BTN_HERO0", "BTN_ENTERGAME"}),
         kLoadingShotTicks},
        {FormId::Hud, "hud", town, [](Driver&) { return true; }},
        {FormId::HeroMenu, "hero-menu", town, clicks({"BTN_ENTER_UI"})},
        {FormId::WeaponDetail, "weapon-detail", town,
         then(clicks({"BTN_ENTER_UI", "BTN_EQUIP_BG"}),
              opens(FormId::WeaponDetail, [] { return FormArgument(world().hero->inventory.front()); }))},
        {FormId::Dimmer, "dimmer", town, then(clicks({"BTN_ENTER_UI", "BTN_SMELT_BG"}), opens(FormId::Dimmer))},
        {FormId::SacrificeType, "sacrifice-type", town, clicks({"BTN_SACRIFICE", "BTN_SACRIFICE_ITEM0"})},
        {FormId::SacrificeResult, "sacrifice-result", town,
         clicks({"BTN_SACRIFICE", "BTN_SACRIFICE_ITEM0", "BTN_INSPIRATION"})},
        {FormId::Shopping, "shopping", town, clicks({"BTN_PKSHOP"})},
        {FormId::SellAll, "sell-all", town, then(clicks({"BTN_PKSHOP"}), opens(FormId::SellAll))},
        {FormId::ChapterAward, "chapter-award", town, clicks({"BTN_CHAPTER_REWARD"})},
        {FormId::DailyReward, "daily-reward", town, clicks({"BTN_NM7REWARD"})},
        {FormId::ChapterReward, "chapter-reward", town,
         [](Driver&) {
             // As a chapter's gift script does, with the first row that is a gift.
             for (int row = 0; row < std::ssize(RewardManager::sharedRewardManager()->chapterRewards); ++row) {
                 if (showForm(FormId::ChapterReward, row))
                     return true;
             }
             return false;
         }},
        {FormId::TeachingReward, "teaching-reward", town, opens(FormId::TeachingReward)},
        {FormId::SelectLevel, "select-level", town, clicks({"BTN_COMMON_DUP"})},
        {FormId::SelectLevel, "select-level-next", town, clicks({"BTN_COMMON_DUP", "BTN_TURNRIGHT"})},
        {FormId::LevelEntry, "level-entry", town, clicks({"BTN_COMMON_DUP", "BTN_START_GAME"})},
        {FormId::LevelReward, "level-reward", town, clicks({"BTN_COMMON_DUP", "BTN_EASYBOX"})},
        {FormId::ReceiveAll, "receive-all", town, then(clicks({"BTN_COMMON_DUP"}), opens(FormId::ReceiveAll))},
        {FormId::ModeChoice, "mode-choice", town,
         [](Driver&) {
             // As the town's compete button does.
             world().pendingDungeonMode = DungeonMode::Compete;
             return showForm(FormId::ModeChoice) != nullptr;
         }},
        {FormId::TowerMode, "tower-mode", town, opens(FormId::TowerMode)},
        {FormId::SelectTower, "select-tower", town, trialTower},
        {FormId::TowerReward, "tower-reward", town,
         then(trialTower, opens(FormId::TowerReward, [] { return FormArgument(world().hero->towerSets.front()); }))},
        {FormId::BossCaution, "boss-caution", town,
         then(then(opens(FormId::TowerMode), clicks({"BTN_BOSSRUSH", "BTN_NORMAL"})), opens(FormId::BossCaution))},
        // The sweep takes three seconds, and the rows roll by for two more.
        {FormId::Sweeping, "sweeping", town, then(trialTower, clicks({"BTN_SWEEP_TOWER"})), kSettleTicks / 2},
        // Once the roll rests, with the notices of what it brought beside the list.
        {FormId::SweepFinished, "sweep-finished", town, then(trialTower, clicks({"BTN_SWEEP_TOWER"})), kSweepRollTicks},
        {FormId::Rules, "rules", town, then(opens(FormId::TowerMode), clicks({"BTN_TOWERRULE"}))},
        {FormId::PlayerRegister, "player-register", town, clicks({"BTN_PK"})},
        {FormId::PKMain, "pk-main", town, clicks({"BTN_PK", "BTN_RANDOM_NAME", "BTN_CONFIRM"})},
        {FormId::PKBackground, "pk-background", town, clicks({"BTN_PK"})},
        {FormId::PKFinding, "pk-finding", town, then(clicks({"BTN_PK"}), opens(FormId::PKFinding)), kSettleTicks},
        {FormId::PKFound, "pk-found", town, clicks({"BTN_PK", "BTN_PK_RANDOM"})},
        {FormId::PKWin, "pk-win", town, arenaFight(ArenaResult::Won)},
        {FormId::PKLose, "pk-lose", town, arenaFight(ArenaResult::Lost)},
        {FormId::PKWeekReward, "pk-week-reward", town, nextWeeksArena},
        {FormId::Complain, "complain", town, then(clicks({"BTN_PK"}), opens(FormId::Complain))},
        {FormId::SuggestFriend, "suggest-friend", town, clicks({"BTN_FRIENDS_SYSTEM", "BTN_SUGGEST_FRIEND"})},
        // The suggestions open by themselves on the first visit only.
        {FormId::FriendMain, "friend-main", town, then(makeFriends, clicks({"BTN_FRIENDS_SYSTEM"}))},
        {FormId::SearchedFriend, "searched-friend", town, searchStranger},
        // Friends made by the computer give back every gift at once.
        {FormId::MailMain, "mail-main", town,
         then(then(clicks({"BTN_FRIENDS_SYSTEM", "BTN_GIVE_ALL"}), readTheBox), clicks({"BTN_GIVE_SYSTEM"}))},
        {FormId::Waiting, "waiting", town, opens(FormId::Waiting)},
        {FormId::Question, "question", town, clicks({"BTN_PAUSE", "BTN_BACKMAIN"})},
        {FormId::MessageBox, "message-box", town,
         opens(FormId::MessageBox, [] { return FormArgument("强力推荐武器强化到10级，100%成功助你一臂之力。"_gbk); })},
        {FormId::BuffDisplay, "buff-display", field,
         [](Driver& driver) {
             constexpr int kLastingIronWall = toInt(BuffId::IronWall) * 100'000 + 1100;
             world().hero->initDefaultBuff(kLastingIronWall);
             world().hero->checkBuff(*world().hero, BuffId::IronWall);
             return driver.tick() && driver.click("BTN_BUFF_H0");
         }},
        {FormId::StoryDialog, "story-dialog", field,
         [](Driver&) {
             say(DialogKind::Story, "暮色笼罩着佐拉德大陆，钟楼的影子越拉越长。");
             return true;
         }},
        {FormId::PlainStoryDialog, "plain-story-dialog", field,
         [](Driver&) {
             say(DialogKind::Plain, "远处传来低沉的号角声。");
             return true;
         }},
        {FormId::Choice, "choice", field,
         [](Driver&) {
             world().choiceIndex = 0;
             world().switchToState(GameState::SelectDialog);
             return true;
         }},
        {FormId::Pause, "pause", field, clicks({"BTN_PAUSE"})},
        // As the level's script opens it once the last monster falls.
        {FormId::LevelResults, "level-results", Place::Run, opens(FormId::LevelResults)},
        {FormId::Revive, "revive", field,
         [](Driver&) {
             world().hero->setDeadState();
             return true;
         }},
        {FormId::MilitaryTitle, "military-title", town, clicks({"BTN_TITLE_ICON"})},
    };
}

class Gallery {
public:
    Gallery(Driver& driver, std::string folder, float scale)
        : m_driver(driver), m_folder(std::move(folder)), m_scale(scale)
    {
    }

    std::vector<std::string> run()
    {
        std::error_code code;
        std::filesystem::create_directories(m_folder, code);
        if (!m_driver.untilForm(toInt(FormId::MainMenu)))
            return {"the title screen: " + m_driver.problem()};
        // A player who has come so far has finished the first lessons long ago.
        if (world().tutorialPending) {
            GameRecord::sharedGameRecord().saveRMS(record::kTeaching);
            GameRecord::sharedGameRecord().checkTeaching();
        }
        world().setNeedTeaching(false);
        m_driver.tick(2 * kTicksPerSecond);
        // The title screens and the HUD come first, then the dungeons while no lesson has begun, then the rest.
        const std::vector<Shot> shots = formShots();
        const auto firstTown = std::ranges::find(shots, Place::Town, &Shot::place);
        for (const Shot& shot : std::ranges::subrange(shots.begin(), firstTown + 1))
            take(shot);
        for (int chapter = 1; chapter <= kChapterCount; ++chapter)
            visit(chapter);
        for (const Boss& boss : kBosses)
            meet(boss);
        warnOfLevel();
        for (const Shot& shot : std::ranges::subrange(firstTown + 1, shots.end()))
            take(shot);
        return m_missing;
    }

private:
    void miss(const std::string& what)
    {
        const bool newProblem = m_driver.problem() != m_lastProblem;
        m_lastProblem = m_driver.problem();
        m_missing.push_back(what + (newProblem ? ": " + m_driver.problem() : ""));
    }

    bool write(const std::string& file)
    {
        const bool written = m_driver.shot(m_folder + "/" + file, m_scale);
        if (!written)
            miss(file);
        return written;
    }

    void take(const Shot& shot)
    {
        const std::string file = fmt::format("form-{:02}-{}.png", toInt(shot.id), shot.name);
        if (!reach(shot.place))
            return miss(file + " (no way to the " + std::string(placeName(shot.place)) + ")");
        if (!shot.open(m_driver))
            return miss(file + " (the way to it is shut)");
        if (!m_driver.until(
                file, [&] { return shown(shot.id); }, kOpenPatienceTicks))
            return miss(file + " (not shown)");
        if (m_driver.tick(shot.delayTicks))
            write(file);
        else
            miss(file);
    }

    static std::string_view placeName(Place place)
    {
        constexpr std::string_view kNames[] = {"title screen", "town", "field", "dungeon"};
        return kNames[static_cast<int>(place)];
    }

    /// Closes what the last picture opened and goes where the next one needs.
    bool reach(Place place)
    {
        if (place == Place::Title)
            return closeAllBut({FormId::MainMenu, FormId::Overlay}) && (shown(FormId::MainMenu) || backToTitle());
        if (!m_outfitted && !enterTown())
            return false;
        if (place == Place::Run)
            return approach(kDungeonsPerChapter - 1) && fight(m_driver, kRunTicks);
        closeAllBut({FormId::Hud, FormId::Overlay});
        // As the way home heals a hero who comes back from a fight.
        world().hero->addfullHP(false);
        const int level = place == Place::Town ? kTownLevel : kTestFieldLevel;
        if (world().curState != GameState::Run && world().curState != GameState::Loading)
            world().switchToState(GameState::Run);
        // A fresh load shows the HUD again, whatever the last form hid or paused.
        world().send(level);
        m_driver.tick(2);
        if (!m_driver.untilLevel(level) || !m_driver.tick(kSettleTicks))
            return false;
        // The lessons of features that were opened at once would lead the finger away.
        putGuideAway();
        return m_driver.tick(2);
    }

    static void putGuideAway()
    {
        if (world().keyCondition)
            world().keyCondition->exitKeyConditions();
        // Ending a lesson in play clears its hint, mask and hand; leaving it half way must too.
        if (frmPromptTips* overlay = frmPromptTips::mInstance)
            overlay->cleanATeachingGuide(GuideStep{});
        if (world().gameControl) {
            world().gameControl->DisableAllSpecialGrid();
            world().gameControl->clearControlHero();
        }
    }

    bool closeAllBut(std::initializer_list<FormId> kept)
    {
        for (const int id : m_driver.probe().forms) {
            if (std::ranges::find(kept, FormId{id}) == kept.end())
                closeForm(FormId{id});
        }
        return m_driver.tick(kSettleTicks);
    }

    bool backToTitle()
    {
        showForm(FormId::MainMenu);
        return m_driver.tick(kSettleTicks);
    }

    /// Once the hero list has led into the town: the town again, with the buttons that the progress opens.
    bool enterTown()
    {
        // The town's first script sets a new hero's lists up, and must not undo the outfit.
        if (!world().hero || !m_driver.untilLevel(kTownLevel) || !m_driver.tick(kSettleTicks))
            return false;
        outfit();
        world().send(kTownLevel);
        m_driver.tick(2);
        m_outfitted = true;
        return m_driver.untilLevel(kTownLevel);
    }

    void enterDungeon(int level)
    {
        closeAllBut({FormId::Hud, FormId::Overlay});
        if (world().curState != GameState::Run)
            world().switchToState(GameState::Run);
        // As a hero who sets out from the town.
        world().hero->addfullHP(false);
        world().EnterDuplicate(world().getDuplicateItems(level));
        world().send(level);
        m_driver.tick(2);
    }

    /// The middle dungeon of the chapter, once its first monsters have come close.
    void visit(int chapter)
    {
        const std::string file = fmt::format("chapter-{}.png", chapter);
        if (!approach((chapter - 1) * kDungeonsPerChapter + 2))
            return miss(file + " (no monster came)");
        write(file);
    }

    /// Enters the dungeon and walks on until its first monsters have come close.
    bool approach(int level)
    {
        enterDungeon(level);
        if (!m_driver.untilLevel(level))
            return false;
        world().setScriptVar(ScriptVar::HeroCannotDie, 1);
        putGuideAway();
        constexpr int kThumb = 1;
        const platform::Point rest = HRocker::kRestPoint;
        const auto monsterNear = [] {
            return std::ranges::any_of(world().actorList, [](const RefPtr<ZObject>& it) {
                return it->hasFlag(ActorFlag::Active) && it->isEnemy() && it->isAlive() &&
                       std::abs(it->worldX() - world().hero->worldX()) < kScreenWidth / 3;
            });
        };
        for (int ticks = 0; ticks < 60 * kTicksPerSecond && !monsterNear(); ticks += kTicksPerSecond) {
            // Dialogs on the way are read by a tap.
            if (world().curState == GameState::ScriptDialog)
                m_driver.tap({400, 240});
            m_driver.down(kThumb, rest);
            m_driver.move(kThumb, {rest.x + 50, rest.y});
            m_driver.tick(kTicksPerSecond);
            m_driver.up(kThumb);
        }
        // Until the sign that the fight begins has faded away.
        m_driver.tick(kFightSignTicks);
        return monsterNear();
    }

    /// The chapter's last dungeon, with the boss awake and the hero beside it.
    void meet(const Boss& boss)
    {
        const std::string file = fmt::format("boss-{}.png", boss.name);
        const int level = boss.chapter * kDungeonsPerChapter;
        enterDungeon(level);
        if (!m_driver.untilLevel(level))
            return miss(file);
        for (ZObject* object : world().objectTable) {
            if (object && object->classId() == ClassId::Battle)
                object->unactivateMyself();
        }
        world().setLockScreen(false);
        world().setScriptVar(ScriptVar::HeroCannotDie, 1);
        ZObject* found = nullptr;
        // Templates lie at the map's origin.
        for (ZObject* object : world().objectTable) {
            if (object && object->classId() == boss.classId && object->worldX() > kScreenWidth)
                found = object;
        }
        if (!found)
            return miss(file + " (no such boss)");
        ZHero& hero = *world().hero;
        hero.setWorldX(found->worldX() - 150);
        hero.setWorldY(found->worldY());
        world().cameraX = hero.worldX() - kScreenWidth / 3;
        world().checkCameraBoundary();
        found->activateMyself();
        fight(m_driver, kFightTicks);
        write(file);
    }

    /// The HUD as a dungeon above the hero's level opens, with its warning.
    void warnOfLevel()
    {
        const std::string file = "form-03-hud-level-low.png";
        enterDungeon(kTooHighLevel);
        if (!m_driver.untilLevel(kTooHighLevel) || !m_driver.tick(kWarningShotTicks))
            return miss(file);
        if (!drawnWidget("BTN_WARNING_LEVELLOW"))
            return miss(file + " (no warning)");
        write(file);
    }

    Driver& m_driver;
    std::string m_folder;
    float m_scale;
    std::vector<std::string> m_missing;
    bool m_outfitted = false;
    std::string m_lastProblem;
};

} // namespace

std::vector<std::string> runGallery(Driver& driver, const std::string& folder, float scale)
{
    return Gallery(driver, folder, scale).run();
}

} // namespace drive
