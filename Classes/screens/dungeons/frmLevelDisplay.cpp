/*
 * Shows the drops of the entered dungeon and an advised weapon, then either starts the run or
 * reports `No`. init fails when no dungeon was entered, so the later methods use that pointer
 * untested. initForm settles the difficulty first, because the drops, the advice and the start of
 * the run go by it. The weapons shown are kept in m_weapons, where the handlers of the cells look
 * them up at the tap.
 */
#include "screens/dungeons/frmLevelDisplay.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/data/DuplicateInfos.h"
#include "core/ids/RecordName.h"
#include "core/input/KeyCondition.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "core/save/GameRecord.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::array<std::string_view, DuplicateInfos::kHeroes> kHeroPictures{"IMG_HERO_0", "IMG_HERO_1"};
constexpr int kNoHero = -1;
constexpr int kAdvisedSmeltLevel = 15;

} // namespace

bool frmLevelDisplay::init()
{
    takeLayout(Layout::LevelEntry);
    onClick("BTN_YES", &frmLevelDisplay::BTN_YES_Click);
    onClick("BTN_NO", &frmLevelDisplay::BTN_NO_Click);
    onClick("BTN_LEVEL_BG", [this] { DismissWeaponDisplayAttribe(); });
    // The bound is inclusive: the advised weapon's cell comes right after the drops. The handlers
    // keep the index, as the weapons are not known yet.
    for (int i = 0; i <= kAdviceCell; ++i)
        onClick(&cell(i), [this, i] { inspect(m_weapons[i]); });
    blockInput(true);
    return world().enteredDuplicate != nullptr;
}

ui::Widget& frmLevelDisplay::cell(int index) const
{
    return *find(fmt::format("BTN_ITEMS{}", index));
}

void frmLevelDisplay::initForm(const FormArgument& argument)
{
    // The difficulty becomes an index into dropPreview, so a value out of range is pulled to the
    // nearest end: -1 becomes 0.
    m_difficulty = std::clamp(argument.number(), 0, kDifficultyCount - 1);
    showDrops();
    showAdvice();
    playAnimation(Layout::LevelEntry, kOpening, [this] { blockInput(false); });
}

void frmLevelDisplay::showDrops()
{
    const DungeonMode mode = world().curDuplicateMode;
    setPresent(*find("PNL_TISHI_BOSS"), mode == DungeonMode::GodTower);
    setPresent(*find("PNL_TISHI_COMPETE"), mode == DungeonMode::Compete);
    // GodTower and Compete show a hint panel in place of the drops, and their drop entries in
    // m_weapons stay empty.
    const bool hasDrops = !isOneOf(mode, DungeonMode::GodTower, DungeonMode::Compete);
    for (int i = 0; i < DuplicateInfos::kDropsPerDifficulty; ++i) {
        setPresent(cell(i), hasDrops);
        if (!hasDrops)
            continue;
        // The previews lie in one flat list, difficulty after difficulty. With three drops each,
        // drop 1 of difficulty 2 is at 2 * 3 + 1 = 7.
        const int id = world().enteredDuplicate->dropPreview[m_difficulty * DuplicateInfos::kDropsPerDifficulty + i];
        m_weapons[i] = WeaponSystem::sharedWeaponSystem().getAWeaponStencil(id);
        displayEquipMent(m_weapons[i], cell(i));
    }
}

void frmLevelDisplay::showAdvice()
{
    const int id = world().getNeedAdviceEquipMent(m_difficulty);
    // An id below 1 means no advice. A weapon is created here, unlike the templates used for the
    // drops, because its smelt level is changed below and a shared template would carry that
    // change elsewhere.
    Weapon* advised = id >= 1 ? WeaponSystem::sharedWeaponSystem().createAWeapon(id) : nullptr;
    m_weapons[kAdviceCell] = advised;
    find("IMG_TUIJIAN")->setEnabled(advised);
    // The picture of the current hero appears only when there is no weapon to advise.
    showOnly(kHeroPictures, advised ? kNoHero : world().heroID);
    if (!advised)
        return;
    advised->setSmeltLevel(kAdvisedSmeltLevel);
    displayEquipMent(advised, cell(kAdviceCell));
    find("IMG_OWN")->setVisible(world().hero->CheckEquipmentExist(id));
}

void frmLevelDisplay::BTN_YES_Click()
{
    ZGame& game = world();
    playEffect(Sound::Click);
    game.keyCondition->hitKeyConditionsEnd(GuideStep::ConfirmDungeon);
    // frmLevelClearing takes its difficulty from here when the run is won.
    game.levelMode = m_difficulty;
    if (game.curDuplicateMode == DungeonMode::TimeLimited) {
        // The attempt is used up and saved on entering, not on winning.
        --game.rewards->receiveACTCount;
        GameRecord::sharedGameRecord().saveRMS(record::kTimeLimitedCounters);
    }
    DismissWeaponDisplayAttribe();
    dismiss();
    closeForm(FormId::SelectLevel);

    game.hero->addfullHP(false);
    game.hero->addfullMP();
    game.hero->resetSkillCoolDown();
    // Cleared before the check below, so that the check finds it already down.
    game.enteredDuplicate->newTips = false;
    game.checkCurDuplicateWithNewTips();
    game.send(game.enteredDuplicate->levelId);
}

void frmLevelDisplay::BTN_NO_Click()
{
    playEffect(Sound::Click);
    DismissWeaponDisplayAttribe();
    onCallBack(FormResult::No);
    dismiss();
}

} // namespace game
