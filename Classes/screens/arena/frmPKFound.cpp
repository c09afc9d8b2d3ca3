/*
 * Shows the opponent held in the online state and turns a confirmed fight into a level change.
 * Opening the form copies the opponent's figures and equipment into widgets, and a click on a slot
 * opens the details of its piece. The back button returns to the friends screen or the arena by
 * the friendFight flag, which also decides whether a confirmed fight is counted.
 */
#include "screens/arena/frmPKFound.h"

#include "actors/hero/ZHero.h"
#include "core/ZTools.h"
#include "core/ids/ActorRow.h"
#include "core/items/Weapon.h"
#include "core/save/GameRecord.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/menu/AttributeLabels.h"
#include "online/OnlineState.h"
#include "screens/arena/ArenaRules.h"
#include "screens/arena/PlayerWidgets.h"

namespace game {
namespace {

// The order must match the slots of the opponent's equipped array, since one index serves both.
constexpr std::string_view kSlotButtons[PlayerSnapshot::kSlotCount] = {
    "BTN_EquipedSword", "BTN_EquipedNecklace", "BTN_EquipedStone", "BTN_EquipedRing", "BTN_EquipCloth"};
constexpr std::string_view kDifficultyButtons[kDifficultyCount] = {"BTN_EASY", "BTN_NORMAL", "BTN_HARD"};
constexpr Point kDetailOrigin{80, 40};

} // namespace

bool frmPKFound::init()
{
    takeLayout(Layout::PKFound);
    onClick("BTN_BACKGROUND", [this] { DismissWeaponDisplayAttribe(); });
    onClick("BTN_PK_OK", &frmPKFound::BTN_PK_OK_Click);
    onClick("BTN_PK_BACK", &frmPKFound::BTN_PK_BACK_Click);
    for (int slot = 0; slot < PlayerSnapshot::kSlotCount; ++slot)
        onClick(kSlotButtons[slot], [this, slot] { showPiece(slot); });
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty)
        onClick(kDifficultyButtons[difficulty], [this, difficulty] { chooseDifficulty(difficulty); });
    return true;
}

void frmPKFound::initForm(const FormArgument&)
{
    const NetObject& opponent = *world().online->opponent;
    // Each opening starts with the first difficulty chosen and its button marked.
    chooseDifficulty(0);
    find("IMG_AMY_ICON")->setPicture(portraitPicture(opponent.icon));
    find("IMG_H0_PORTRAIT")->setVisible(knownHero(opponent.heroID) == 0);
    find("IMG_H1_PORTRAIT")->setVisible(knownHero(opponent.heroID) == 1);
    find("ATL_MY_LEVEL")->setNumber(opponent.level);
    find("ATL_FIGHTING")->setNumber(opponent.getFightingValue());
    find("ATL_PLAYER_SCORE")->setNumber(opponent.getScore());
    find("LBL_AMY_NAME")->setText(opponent.nickname);
    for (int slot = 0; slot < PlayerSnapshot::kSlotCount; ++slot)
        displayEquipMent(opponent.equipped[slot], *find(kSlotButtons[slot]));

    // The labels take an Attributes value, so the snapshot's figures are copied into one.
    Attributes attributes{};
    std::ranges::copy(opponent.attributes, attributes.begin());
    AttributeLabels(*this, "ATL_EQUIP_").show(attributes);
}

void frmPKFound::chooseDifficulty(int difficulty)
{
    world().online->pkMode = difficulty;
    // The chosen button is the one that is not bright.
    for (int button = 0; button < kDifficultyCount; ++button)
        find(kDifficultyButtons[button])->setBright(button != difficulty);
}

void frmPKFound::showPiece(int slot)
{
    // An empty slot holds null, and a click on it does nothing.
    if (Weapon* piece = world().online->opponent->equipped[slot])
        EnterEquipDisplayWithAction(piece, kDetailOrigin, 1);
}

void frmPKFound::BTN_PK_BACK_Click()
{
    DismissWeaponDisplayAttribe();
    dismiss();
    // Reads and clears the flag in one step, so the next opponent counts as an arena one unless it
    // is set again.
    if (std::exchange(world().online->friendFight, false)) {
        closeForm(FormId::PKBackground);
        showForm(FormId::FriendMain);
    } else {
        showForm(FormId::PKMain);
    }
}

void frmPKFound::BTN_PK_OK_Click()
{
    ZGame& game = world();
    OnlineState& online = *game.online;
    // Only arena fights use up one of the day's fights; the counters are saved at once, before the
    // level starts.
    if (!online.friendFight) {
        ++online.PKTotalCount;
        game.addReceivePKCount(-1);
        GameRecord::sharedGameRecord().saveRMS(record::kArenaCounters);
    }
    // Chance has the last word, whichever button was chosen.
    online.pkMode = ZTools::getRandomValue(0, kDifficultyCount);
    game.fightMode = FightMode::Arena;
    DismissWeaponDisplayAttribe();
    // The rival's row is chosen before the level is requested; an unknown hero id counts as hero
    // 0.
    game.rivalSelector = knownHero(online.opponent->heroID) == 0 ? kRival0Row : kRival1Row;
    game.hero->RecoveryFromPK();
    // Draws one of kArenaLevelCount levels that follow each other from kFirstArenaLevel; the upper
    // bound is exclusive.
    game.send(kFirstArenaLevel + ZTools::getRandomValue(0, kArenaLevelCount));
    // Clears the last result, because intoFriendPKResult ignores a fall while one is set.
    online.arenaResult = ArenaResult::None;
    closeForm(FormId::PKBackground);
    dismiss();
}

} // namespace game
