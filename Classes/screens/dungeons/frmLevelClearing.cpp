/*
 * Runs the results of a won run: it shows time, kills and damage, grades them, pays the reward,
 * and records the clear on closing. initForm chains the panel's animations so that the grade comes
 * first, then the pay, then the boxes, with input blocked until the last one ends. The grade also
 * decides which boxes are free, and the close button opens only when those are used up. Closing
 * sets script variables instead of leaving the level directly.
 */
#include "screens/dungeons/frmLevelClearing.h"

#include "actors/hero/ZHero.h"
#include "core/ZTools.h"
#include "core/audio/MusicInfo.h"
#include "core/data/DuplicateInfos.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "core/world/TowerFloors.h"
#include "core/world/ZGame.h"
#include "forms/hud/frmShelter.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/scene/Actions.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::array<std::string_view, 5> kGradeImages{"IMG_TATALSCORE_C", "IMG_TATALSCORE_B", "IMG_TATALSCORE_A",
                                                       "IMG_TATALSCORE_S", "IMG_TATALSCORE_SS"};
constexpr int kNoGradeImage = -1;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr float kSystemNoticeSeconds = 3.4f;
constexpr float kEquipmentNoticeSeconds = 3;
constexpr int kReturnTicks = 5 * kTicksPerSecond;
constexpr int kResultsDone = 1000;

// A zero is an empty slot of the unlock tables: {0, 12, 0} gives {12}.
std::vector<int> withoutZeros(std::span<const int> ids)
{
    std::vector<int> kept;
    std::ranges::remove_copy(ids, std::back_inserter(kept), 0);
    return kept;
}

} // namespace

frmLevelClearing::frmLevelClearing()
    : DungeonForm(FormId::LevelResults, LayerClass::FullScreen), m_mode(world().curDuplicateMode),
      m_difficulty(world().levelMode), m_dungeon(world().enteredDuplicate)
{
}

frmLevelClearing::~frmLevelClearing()
{
    // The cells' handlers refer to this form and its boxes, so the cells leave the tree with it. A
    // cell is null if init failed before the boxes were set up.
    for (const Box& box : m_boxes) {
        if (box.cell)
            box.cell->removeFromParent();
    }
}

bool frmLevelClearing::init()
{
    if (!m_dungeon) {
        logError("The results cannot be shown: no dungeon was entered");
        return false;
    }
    onClick(takeLayout(Layout::LevelResults), [this] { inspect(nullptr); });
    m_money = find("ATL_CLEARING_MONEY");
    m_diamonds = find("ATL_CLEARING_STONE");
    m_experienceBar = find("PB_HERO_EXP");
    m_closeButton = onClick("BTN_CLOSED_SELF", &frmLevelClearing::BTN_CLOSED_SELF_Click);
    // checkFreeBox enables it once the free boxes are used up.
    m_closeButton->setEnabled(false);
    showOnly(kGradeImages, kNoGradeImage);
    find("IMB_REWARD_ATTRIBE")->setVisible(false);
    for (int index = 0; index < kBoxCount; ++index)
        initBox(index);
    blockInput(true);
    return true;
}

void frmLevelClearing::initForm(const FormArgument&)
{
    // The hero stays in the world under this screen. BTN_CLOSED_SELF_Click takes this back.
    world().hero->invulnerable = true;
    playEffect(Sound::ArenaWon);
    playEffect(Sound::LevelCleared);
    showRun();
    update(0);
    scheduleUpdate();

    // The steps are declared last to first, because each copies the next one into its capture.
    // They run in this order: Animation1, the grade, Animation0, the pay, Animation2, the boxes,
    // Animation3, and then input returns.
    const auto releaseInput = [this] { blockInput(false); };
    const auto showBoxes = [=, this] {
        visibleBOX();
        playAnimation(Layout::LevelResults, "Animation3", releaseInput);
    };
    const auto showPay = [=, this] {
        calculateRewardAttribe();
        playAnimation(Layout::LevelResults, "Animation2", showBoxes);
    };
    playAnimation(Layout::LevelResults, "Animation1", [=, this] {
        playEffect(Sound::Graded);
        calculateTotalEvaluate();
        playAnimation(Layout::LevelResults, "Animation0", showPay);
    });
}

void frmLevelClearing::update(float)
{
    const ZHero* hero = world().hero;
    if (!hero)
        return;
    m_money->setNumber(hero->getMoney());
    m_diamonds->setNumber(hero->getDiamond());
    // Held in 64 bits so that the multiplication below cannot run past an int. The divisor is
    // raised to at least 1, which covers a maximum of zero.
    const std::int64_t experience = hero->getCurEXP();
    m_experienceBar->setPercent(static_cast<int>(experience * ZTools::kPercent / std::max(hero->getMAXEXP(), 1)));
}

void frmLevelClearing::after(float seconds, std::function<void()> step)
{
    using namespace platform::actions;
    // Input is given back before the step runs, not after it. A step may call `after` again, as
    // UnlockSystemFunction does on the way to UnlockEquipMent, and the late release would undo the
    // new block.
    blockInput(true);
    runAction(sequence({delay(seconds), call([this, step = std::move(step)] {
                            blockInput(false);
                            step();
                        })}));
}

void frmLevelClearing::showRun()
{
    const auto& run = world().hero->run;
    m_run = {run.dupPlayingCount / kTicksPerSecond, run.killAmyCount, run.sufferTotalDamage};
    // 3725 seconds make 62 whole minutes, shown as 1 hour, 2 minutes and 5 seconds.
    const int minutes = m_run.seconds / kSecondsPerMinute;
    find("ATL_TIME_H")->setNumber(minutes / kMinutesPerHour);
    find("ATL_TIME_M")->setNumber(minutes % kMinutesPerHour);
    find("ATL_TIME_S")->setNumber(m_run.seconds % kSecondsPerMinute);
    find("ATL_KILLAMYS")->setNumber(m_run.kills);
    find("ATL_HURTDAMAGE")->setNumber(m_run.damage);
}

void frmLevelClearing::calculateTotalEvaluate()
{
    const ZHero& hero = *world().hero;
    m_grade = gradeOfRun(*m_dungeon, m_run.seconds, m_run.kills, m_run.damage);
    // Until the hero has had the first SS reward, the run counts as SS whatever was played.
    // rollPreciousReward sets this flag, so the test has to come before that call.
    if (!hero.progress.hasFirstRewardSS)
        m_grade = Grade::SS;

    int& best = m_dungeon->bestRatings[m_difficulty];
    // The number behind the grade serves three times: as the count of free common boxes, as the
    // index of the grade image and as the stored rating.
    m_freeCommonBoxes = toInt(m_grade);
    // Must be read before `best` is raised below. Otherwise the SS of a run that counts would pass
    // for an earlier one, and the precious box would not be free.
    m_hadSS = best >= toInt(Grade::SS);
    m_preciousIsFree = !m_hadSS && m_grade == Grade::SS;
    // Needs m_preciousIsFree, which takes part in choosing the drop group.
    rollPreciousReward();

    showOnly(kGradeImages, toInt(m_grade));
    if (runCounts(m_mode, world().onlineRun))
        best = std::max(best, toInt(m_grade));
    if (m_mode == DungeonMode::Story)
        world().checkAchieveCompleteChapter(m_difficulty, m_dungeon->chapter);
}

void frmLevelClearing::calculateRewardAttribe()
{
    const RunReward reward = rewardOfRun(*m_dungeon, m_mode, world().onlineRun);
    find("IMB_REWARD_ATTRIBE")->setVisible(true);
    find("ATL_ADD_EXP")->setNumber(reward.experience);
    find("ATL_ADD_MONEY")->setNumber(reward.money);
    find("ATL_ADD_STONE")->setNumber(reward.diamonds);
    if (reward != RunReward{})
        grant(*world().hero, reward);
}

// Announces the skills and the system that this dungeon opens, then goes on to UnlockEquipMent: at
// once if nothing opened, otherwise when the notice has had its time. Modes other than Story leave
// here and so get no equipment either.
void frmLevelClearing::UnlockSystemFunction()
{
    if (m_mode != DungeonMode::Story)
        return;
    std::vector<int> opened = world().hero->OpenSkillAvailable(withoutZeros(m_dungeon->unlockSkills[world().heroID]));
    // Id 0 means that the dungeon opens no system. A script variable still at 0 means that the
    // system has not been opened yet.
    if (const int system = m_dungeon->unlockSystem; system != 0 && world().scriptVar(ScriptVar{system}) == 0)
        opened.push_back(system);
    if (opened.empty())
        return UnlockEquipMent();
    frmPromptTips::mInstance->showUnlockGameSystem(opened);
    after(kSystemNoticeSeconds, [this] { UnlockEquipMent(); });
}

void frmLevelClearing::UnlockEquipMent()
{
    const std::vector<int> ids = withoutZeros(m_dungeon->unlockEquipment[world().heroID]);
    // recordClear sets `finished` when the screen closes, so during a first clear it is still
    // false here. Once it is set, later clears stop at this test and the gifts are not repeated.
    if (m_dungeon->finished || ids.empty())
        return;
    frmPromptTips::mInstance->showUnlockGameEquipMent(ids);
    // The ids are captured by copy, since the local list is gone when the delay ends.
    after(kEquipmentNoticeSeconds, [ids] {
        for (const int id : ids) {
            if (Weapon* weapon = WeaponSystem::sharedWeaponSystem().createAWeapon(id)) {
                world().hero->acquireAEquipMent(weapon, true);
                world().displayADropWeapon(*weapon, 1);
            }
        }
    });
}

void frmLevelClearing::BTN_CLOSED_SELF_Click()
{
    ZGame& game = world();
    playEffect(Sound::Click);
    game.hero->invulnerable = false;
    recordClear();
    if (frmShelter::Instance)
        frmShelter::Instance->hideBackTown();
    game.setScriptVar(ScriptVar::Countdown, kReturnTicks);
    // In a tower the end of the countdown does it.
    if (!isTower(m_mode))
        game.setScriptVar(ScriptVar::Results, kResultsDone);
    DismissWeaponDisplayAttribe();
    dismiss();
    game.addATalkingData("退出结算界面");
}

void frmLevelClearing::recordClear()
{
    ZHero& hero = *world().hero;
    if (m_mode == DungeonMode::Compete)
        hero.reduceDUPModeCount();
    // The progress is one more than the highest difficulty cleared: clearing difficulty 1 makes it
    // 2, and clearing 0 afterwards leaves it at 2.
    if (isOneOf(m_mode, DungeonMode::Story, DungeonMode::TimeLimited))
        m_dungeon->difficultyProgress = std::max(m_dungeon->difficultyProgress, m_difficulty + 1);
    // Only the finished mark and the tower floor depend on this test; the two updates above happen
    // regardless.
    if (!runCounts(m_mode, world().onlineRun))
        return;
    m_dungeon->finished = true;
    if (isTower(m_mode))
        markFloorCleared(hero, m_dungeon->id);
}

} // namespace game
