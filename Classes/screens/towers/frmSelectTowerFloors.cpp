// The list of floors, and the details of the chosen one.
#include "screens/towers/frmSelectTower.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/data/DuplicateInfos.h"
#include "core/items/GoodsBase.h"
#include "core/items/WeaponSystem.h"
#include "core/tables/ProgressRecords.h"
#include "core/text/FontManager.h"
#include "core/world/TowerFloors.h"
#include "core/world/ZGame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "screens/towers/TowerRules.h"

#include <algorithm>

namespace game {
namespace {

// Each floor adds one row of this height and the margins are added once, so ten floors need 10 *
// 105 + 90 = 1140.
constexpr float kRowHeight = 105;
constexpr float kListMargins = 90;
/// From the top of the list down to the origin of the top floor's row.
constexpr float kTopRowDepth = 245;
constexpr int kBossPortraitCount = 8;

void showBox(ui::Widget& button, int look)
{
    button.setPictures(fmt::format("icon/tower/boxClosed{}.png", look), {},
                       fmt::format("icon/tower/boxOpen{}.png", look));
}

} // namespace

// Null while no floor is chosen. The pointer leads into m_floors, so it must not be kept across
// checkTowerSet, which clears that vector.
const frmSelectTower::Floor* frmSelectTower::selectedFloor() const
{
    return m_selected == kNoFloor ? nullptr : &m_floors[m_selected];
}

void frmSelectTower::checkTowerSet()
{
    m_floors.clear();
    if (!isTower(m_mode))
        return;
    // The hero's towerSets hold both towers in one table, with the god tower's rows after the
    // first kFloorsPerTower. The current level list covers one tower only, so its index always
    // starts at 0.
    const int firstRow = m_mode == DungeonMode::GodTower ? kFloorsPerTower : 0;
    for (int i = 0; i < kFloorsPerTower; ++i) {
        const Floor floor{rowAt(world().hero->towerSets, firstRow + i), rowAt(*world().getCurrentLevelList(), i)};
        // The first missing row ends the loading. The floors below it stay in m_floors, and the
        // list is then built with only those.
        if (!floor.set || !floor.dungeon)
            return logError("The tower of mode {} has no floor {}", toInt(m_mode), i + 1);
        m_floors.push_back(floor);
    }
}

void frmSelectTower::initTitle()
{
    if (!isTower(m_mode))
        return;
    find("IMG_DUPTYPE0")->setVisible(m_mode == DungeonMode::TrialTower);
    find("IMG_DUPTYPE1")->setVisible(m_mode == DungeonMode::GodTower);
}

void frmSelectTower::initTowerTable()
{
    const int count = static_cast<int>(m_floors.size());
    // The inner area never becomes shorter than the view, even with few floors or none.
    const float height = std::max(m_list->contentSize().height, count * kRowHeight + kListMargins);
    // The choice is dropped before the rows are replaced, since changeSelectedTower would
    // otherwise unmark a row by an index from the old list.
    m_selected = kNoFloor;
    m_list->removeAllWidgets();
    m_list->setInnerSize({m_list->innerSize().width, height});
    m_rows.assign(count, nullptr);
    for (int fromTop = 0; fromTop < count; ++fromTop) {
        // Rows are laid out from the top down, but indices count from the bottom up. With ten
        // floors the first pass builds index 9, at y = 1140 - 245 = 895 if the view is no taller
        // than that, and the next builds index 8 at 790.
        const int index = count - 1 - fromTop;
        ui::Widget* row = find(fromTop % 2 == 0 ? "PNL_LEFT" : "PNL_RIGHT")->clone();
        row->setName(fmt::format("PNL_FLOOR_{}", index));
        row->setPosition({0, height - kTopRowDepth - kRowHeight * fromTop});
        // The top row has no floor above it for a ladder to reach.
        row->find("IMG_LADDER")->setEnabled(fromTop != 0);
        // The tag carries the floor index to btnResponse_Click, which has no other way to tell the
        // rows apart.
        onClick(row->find("BTN_RESPONSE"), &frmSelectTower::btnResponse_Click)->setTag(index);
        m_list->addWidget(row);
        m_rows[index] = row;
    }
    updateTowerTable();
}

void frmSelectTower::updateTowerTable()
{
    for (int index = 0; index < std::ssize(m_rows); ++index)
        paintRow(index);
}

// Depends on m_rows and m_floors having the same length and order, which initTowerTable provides.
void frmSelectTower::paintRow(int index)
{
    ui::Widget& row = *m_rows[index];
    const TowerSet& set = *m_floors[index].set;
    const bool online = world().onlineRun;
    const bool boxed = set.boxLook != 0;

    displayHardStars(*m_floors[index].dungeon, *row.find("IMG_HARD_STAR"), *row.find("ATL_HARD_STAR"));
    row.find("BTN_BOX")->setEnabled(boxed);
    if (boxed)
        showBox(*row.find("BTN_BOX"), set.boxLook);
    // A light needs a box as well as a matching floorLook: 1 lights the first, 2 the second, and
    // other looks leave both dark.
    row.find("IMG_LIGHT0")->setVisible(boxed && set.floorLook == 1);
    row.find("IMG_LIGHT1")->setVisible(boxed && set.floorLook == 2);
    row.find("IMG_Clear")->setVisible(online && set.bDailyFinished);
    const std::string room = fmt::format("icon/tower/floor{}.png", set.floorLook);
    row.find("BTN_ITEMS")->setPictures(room, {}, room);
    // The floor whose index equals the tower level is the next one to play and stays unlocked. At
    // level 3, rows 0 to 3 are open and row 4 upwards shows the lock. Without the online flag no
    // row does.
    row.find("IMG_LOCK0")->setVisible(online && towerLevel(m_mode) < index);
    row.find("IMG_TOWER_NAME")->setPicture(floorNamePicture(set.namePicture));
}

// IMG_LOCK1 follows the selection here; the lock for floors out of reach is IMG_LOCK0, set in
// paintRow.
void frmSelectTower::markRow(int index, bool selected)
{
    m_rows[index]->find("IMG_ARROW")->setVisible(selected);
    m_rows[index]->find("IMG_LOCK1")->setVisible(selected);
}

void frmSelectTower::btnResponse_Click(ui::Widget& button)
{
    playEffect(Sound::Click);
    changeSelectedTower(button.tag());
}

void frmSelectTower::changeSelectedTower(int index)
{
    // The old row is unmarked before m_selected changes, so at most one row is marked. Choosing
    // the same row again just marks it anew and refreshes the details.
    if (m_selected != kNoFloor)
        markRow(m_selected, false);
    m_selected = index;
    markRow(index, true);
    RefreshTowerDisplay();
}

void frmSelectTower::checkFitTower()
{
    // Starts at the next floor in extreme mode. A level equal to kFloorsPerTower, with every floor
    // passed, wraps round to 0, the bottom floor.
    const int index = world().onlineRun ? towerLevel(m_mode) % kFloorsPerTower : 0;
    // A list that is empty or was cut short by checkTowerSet may lack this floor; then nothing is
    // scrolled or chosen.
    if (index >= std::ssize(m_rows))
        return;
    checkSVPercent(*m_list, index / (kFloorsPerTower - 1.0));
    changeSelectedTower(index);
}

// Fraction 0 shows the bottom of the list and 1 the top. With an inner height of 1140 and a view
// of 500 the range is 640, so 0.5 gives a position of -320. The casts keep it a whole number.
void frmSelectTower::checkSVPercent(ui::ScrollView& view, double fraction)
{
    const int range = static_cast<int>(view.innerSize().height - view.contentSize().height);
    view.setInnerPosition({0, static_cast<float>(static_cast<int>(-range * fraction))});
}

void frmSelectTower::RefreshTowerDisplay()
{
    if (!selectedFloor())
        return;
    const TowerSet& set = *selectedFloor()->set;
    find("BTN_REWARDBOX")->setEnabled(set.hasBox);
    find("IMG_REWARD_NONE")->setVisible(!set.hasBox);
    if (set.hasBox)
        showBox(*find("BTN_REWARDBOX"), set.boxLook);
    find("ATL_REWARD_MONEY")->setNumber(set.firstClearMoney);
    find("ATL_REWARD_DIAMOND")->setNumber(set.firstClearDiamonds);
    find("BTN_RECEIVE")->setEnabled(set.firstRewardState == ClaimState::Ready);
    find("IMG_RECEIVED_FIRST")->setVisible(set.firstRewardState == ClaimState::Taken);
    find("IMG_RECEIVED_DAILY")->setVisible(set.dailyRewardState == ClaimState::Taken);
    updateBossPortrait(set.bossPortrait);
    checkEnterGame();
    RefreshFirstReward(set);
    RefreshDropReward(*selectedFloor()->dungeon);

    FontManager& fonts = FontManager::sharedFontManager();
    const GbkText title = m_mode == DungeonMode::GodTower ? formatGbk("弑神塔第{}层", m_selected + 1)
                                                          : formatGbk("试炼塔第{}层", m_selected + 1);
    fonts.drawTextWithFontlibUTF8(*find<ui::Label>("LBL_DUP_NAME"), kGameFont, title);
    fonts.drawTextWithFontlib(*find<ui::Label>("LBL_TOWER_DES"), kGameFont, set.description.utf8());
}

void frmSelectTower::updateBossPortrait(int portrait)
{
    showOnlyNumber("IMG_BOSS_", kBossPortraitCount, portrait);
}

// When online, only the next floor can be started, and only with a try left; without one, the
// panel for buying tries takes the button's place. Any other floor offers neither. When not
// online, every floor can be started and nothing is for sale.
void frmSelectTower::checkEnterGame()
{
    const bool online = world().onlineRun;
    const bool isNext = m_selected == towerLevel(m_mode);
    const bool hasTry = towerTries(m_mode) > 0;
    find("BTN_START_GAME")->setEnabled(!online || (isNext && hasTry));
    find("PNL_BUYCOUNT")->setEnabled(online && isNext && !hasTry);
}

void frmSelectTower::RefreshFirstReward(const TowerSet& set)
{
    // Only the first item of the list is shown. An empty list resets m_firstReward, so the
    // previous floor's item does not linger.
    m_firstReward = set.firstClearItems.empty() ? RewardItem() : createItem(set.firstClearItems.front());
    ui::Widget* cell = find("BTN_FIRSTREWARD");
    // createItem can come back with neither a weapon nor goods, and the cell is then disabled and
    // left unpainted.
    cell->setEnabled(m_firstReward.weapon || m_firstReward.goods);
    if (cell->isEnabled())
        displayItem(m_firstReward, *cell);
}

void frmSelectTower::RefreshDropReward(const DuplicateInfos& dungeon)
{
    for (int i = 0; i < std::ssize(m_drops); ++i) {
        // Fills both slots from dropPreview, which must therefore have an entry for each of them.
        // The new weapons replace those of the floor chosen before.
        m_drops[i] = WeaponSystem::sharedWeaponSystem().createAWeapon(dungeon.dropPreview[i]);
        displayEquipMent(m_drops[i], *find(fmt::format("BTN_ITEMS{}", i)));
    }
}

} // namespace game
