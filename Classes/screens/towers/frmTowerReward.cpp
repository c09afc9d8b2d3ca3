/*
 * Shows one floor's daily reward and pays it on request. initForm keeps the hero's own TowerSet
 * and creates the items once, so the items on display are the ones that BTN_RECEIVE_Click grants.
 * The claim state in that TowerSet decides both the picture shown and whether the button works,
 * and updateRewardState must run after each change to it.
 */
#include "screens/towers/frmTowerReward.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/ids/RecordName.h"
#include "core/items/GoodsBase.h"
#include "core/items/Weapon.h"
#include "core/save/GameRecord.h"
#include "core/tables/ProgressRecords.h"
#include "core/world/ZGame.h"
#include "screens/dungeons/DungeonRules.h"

#include <algorithm>

namespace game {
namespace {

// Indexed by the number of the ClaimState, so the order must match that enum.
constexpr std::array<std::string_view, 3> strRewardState{"IMG_LOCKED", "IMG_UNLOCKED", "IMG_RECEIVED"};
constexpr float kCellWidth = 80;
constexpr float kCellBottom = 10;
constexpr Point kItemDetailOrigin{100, 50};

} // namespace

frmTowerReward::frmTowerReward() : DungeonForm(FormId::TowerReward, LayerClass::Dialog) {}

bool frmTowerReward::init()
{
    takeLayout(Layout::TowerReward);
    // Read once, before showItems moves the panel; centring from the moved position would shift it
    // further each time.
    m_itemsLeft = find("PNL_REWARD_ITEMS")->position().x;
    onClick("BTN_BACKGROUND", [this] { DismissWeaponDisplayAttribe(); });
    onClick("BTN_RECEIVE", &frmTowerReward::BTN_RECEIVE_Click);
    onClick("BTN_EXIT", [this] {
        playEffect(Sound::Click);
        ExitForm();
        dismiss();
    });
    blockInput(true);
    return true;
}

void frmTowerReward::initForm(const FormArgument& argument)
{
    m_floor = argument.object<TowerSet>();
    for (const Prize& prize : m_floor->dailyItems) {
        // A prize that yields neither a weapon nor goods gets no cell and is not granted.
        if (RewardItem item = createItem(prize); item.weapon || item.goods)
            m_items.push_back(std::move(item));
    }
    find("ATL_REWARD_MONEY")->setNumber(m_floor->dailyMoney);
    find("ATL_REWARD_DIAMOND")->setNumber(m_floor->dailyDiamonds);
    find("ATL_REWARD_EXP")->setNumber(m_floor->dailyExperience);
    find("ATL_TOWERVALUE")->setNumber(m_floor->dailyTowerValue);
    showItems();
    updateRewardState();
    playAnimation(Layout::TowerReward, kOpening, [this] { blockInput(false); });
}

void frmTowerReward::showItems()
{
    ui::Widget* holder = find("PNL_REWARD_ITEMS");
    holder->removeAllWidgets();
    // Half of the unused width goes to the left of the cells. Three cells in a width of 400 leave
    // 400 - 240 = 160, so the panel moves right by 80. When the cells need more than the width,
    // spare is 0 and the row starts at its layout position.
    const float spare = std::max(0.0f, holder->contentSize().width - kCellWidth * std::ssize(m_items));
    holder->setPosition({m_itemsLeft + spare / 2, holder->position().y});
    ui::Widget* stencil = find("PNL_ITEMS");
    for (int i = 0; i < std::ssize(m_items); ++i) {
        ui::Widget* panel = onClick(stencil->clone(), [this] { DismissWeaponDisplayAttribe(); });
        panel->setPosition({kCellWidth * i, kCellBottom});
        holder->addWidget(panel);
        ui::Widget* cell = panel->find("BTN_ITEMS");
        cell->setTag(i);
        displayItem(m_items[i], *cell);
        // The handler looks the item up by index when clicked, so m_items must keep its order
        // while the cells exist.
        onClick(cell, [this, i] { inspectInTower(m_items[i].weapon, kItemDetailOrigin); });
    }
}

void frmTowerReward::updateRewardState()
{
    showOnly(strRewardState, toInt(m_floor->dailyRewardState));
    find("BTN_RECEIVE")->setEnabled(m_floor->dailyRewardState == ClaimState::Ready);
}

void frmTowerReward::BTN_RECEIVE_Click()
{
    playEffect(Sound::Click);
    ZHero& hero = *world().hero;
    grant(hero, RunReward{m_floor->dailyExperience, m_floor->dailyMoney, m_floor->dailyDiamonds});
    hero.addTowerValue(m_floor->dailyTowerValue);
    // The state changes before the save, so the saved game holds the reward together with the fact
    // that it was taken. The final updateRewardState then disables the button, which is what stops
    // a second claim.
    m_floor->dailyRewardState = ClaimState::Taken;
    for (const RewardItem& item : m_items)
        grant(hero, item);
    tell("恭喜你获得每日通关奖励"_gbk);
    GameRecord::sharedGameRecord().saveRMS(record::kGameData);
    updateRewardState();
}

// Leaves m_floor null, so no handler that reads the floor may run until initForm sets another. The
// caller dismisses the form straight afterwards.
void frmTowerReward::ExitForm()
{
    DismissWeaponDisplayAttribe();
    m_floor = nullptr;
    find("PNL_REWARD_ITEMS")->removeAllWidgets();
}

} // namespace game
