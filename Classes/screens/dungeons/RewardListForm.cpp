/*
 * Builds a scrolling column of reward rows from a cloned template, then rolls it once to its end
 * while input is blocked. takeList must come first, since it finds the scroll view that the other
 * methods use and sets the block. listRows then fills the column, and playOpening starts the
 * animation whose end leads to rollThroughList, which gives input back.
 */
#include "screens/dungeons/RewardListForm.h"

#include "core/items/Weapon.h"
#include "platform/scene/Actions.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kRowHeight = 130;
constexpr float kFirstCellX = 10;
constexpr float kCellStep = 45;
constexpr float kCellScale = 0.6f;
constexpr int kTagsPerRow = 100;
constexpr float kRollSeconds = 2;

} // namespace

void RewardListForm::takeList(Layout layout, std::string_view list)
{
    m_layout = layout;
    takeLayout(layout);
    m_list = find<ui::ScrollView>(list);
    m_list->onScroll(lifetime().guard([this] { DismissWeaponDisplayAttribe(); }));
    onClick("BTN_BACKGROUND", [this] { DismissWeaponDisplayAttribe(); });
    blockInput(true);
}

void RewardListForm::listRows(int count, const std::function<void(ui::Widget&, int)>& fill)
{
    m_list->removeAllWidgets();
    const Size view = m_list->contentSize();
    // Rows are placed from the top edge down, so a short list must start at the height of the
    // view. With a view 400 high, 2 rows land at 270 and 140; 5 rows start from 650 and the last
    // lands at 0.
    float y = std::max(view.height, static_cast<float>(count) * kRowHeight);
    m_list->setInnerSize({view.width, y});
    for (int i = 0; i < count; ++i) {
        ui::Widget* row = find("PNL_REWARD_STENCIL")->clone();
        row->setName("PNL_REWARD_ROW");
        row->setTag(i);
        y -= kRowHeight;
        row->setPosition({0, y});
        fill(*row, i);
        m_list->addWidget(row);
    }
    initScrollView(*m_list);
}

void RewardListForm::addItemCells(ui::Widget& row, const RewardList& items)
{
    for (int i = 0; i < std::ssize(items); ++i) {
        ui::Widget* holder = copyLayout(Layout::ItemCell);
        holder->setPosition({kFirstCellX + static_cast<float>(i) * kCellStep, 0});
        holder->setScale(kCellScale);
        row.find("PNL_REWARD_GOODS")->addWidget(holder);

        ui::Widget* cell = onClick(holder->find("BTN_ITEMS"), [this, weapon = items[i].weapon] { inspect(weapon); });
        // Row and cell share one tag: cell 3 of row 2 gets 203. Tags stay distinct for up to 100
        // cells in a row.
        cell->setTag(row.tag() * kTagsPerRow + i);
        displayItem(items[i], *cell);
        // Names would run into each other at this size.
        cell->find("LBL_ITEMS_NAME")->setVisible(false);
    }
}

void RewardListForm::playOpening()
{
    playAnimation(m_layout, kOpening, &RewardListForm::rollThroughList);
    playAnimation(m_layout, "Animation1");
}

void RewardListForm::rollThroughList()
{
    using namespace platform::actions;
    // 5 rows in a view 400 high leave 250 to roll. It is 0 when the rows fit, and input then still
    // waits out the two seconds.
    const float overflow = m_list->innerSize().height - m_list->contentSize().height;
    m_list->innerContainer()->runAction(
        sequence({moveBy(kRollSeconds, {0, overflow}), call(lifetime().guard([this] { blockInput(false); }))}));
}

void RewardListForm::clearList()
{
    DismissWeaponDisplayAttribe();
    m_list->removeAllWidgets();
}

} // namespace game
