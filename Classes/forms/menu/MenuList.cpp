/*
 * Keeps a scroll view, its slider and its page marks in step, and builds grids of item cells on
 * top of that. Whichever of view and slider the player moves, the other is adjusted and the marks
 * follow the slider's percentage. A grid is laid out by build, which numbers its cells by tag; the
 * selection is one of these cells and ends when they are cleared.
 */
#include "forms/menu/MenuList.h"

#include "core/items/Weapon.h"
#include "core/items/WeaponTables.h"
#include "core/world/ZGame.h"
#include "forms/frmStencil.h"
#include "platform/scene/Actions.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kMarkCount = 5;
constexpr int kPercentPerMark = 100 / kMarkCount;
constexpr int kRowHeight = 80;
constexpr int kBottomMargin = 30;
constexpr float kBlinkSeconds = 1;

} // namespace

// The view and the slider must exist in the form, as both are dereferenced at once. With an empty
// marks prefix no marks are looked up.
MenuList::MenuList(frmBase& form, std::string_view view, std::string_view slider, std::string_view marks)
    : m_form(form), m_view(*form.find<ui::ScrollView>(view)), m_slider(*form.find<ui::Slider>(slider))
{
    for (int i = 0; i < kMarkCount && !marks.empty(); ++i)
        m_marks.push_back(form.find(fmt::format("{}{}", marks, i)));
    m_slider.onChange(form.lifetime().guard([this] { followSlider(); }));
    m_view.onScroll(form.lifetime().guard([this] { followView(); }));
}

void MenuList::followSlider()
{
    // The handlers run before the view is moved, so they still see its former position.
    m_onMove();
    m_onSlide();
    m_form.updateScrollViewBySlider(m_slider, m_view);
    updateEquipPage();
}

void MenuList::followView()
{
    m_onMove();
    m_form.updateSliderByScrollView(m_view, m_slider);
    updateEquipPage();
}

void MenuList::updateEquipPage()
{
    // The subtraction keeps 100 percent on the last mark: 99 / 20 is 4, where 100 / 20 would be 5.
    // So 1 to 20 give mark 0, 21 to 40 give mark 1, and the clamp puts 0 percent on mark 0 too.
    const int current = std::max(m_slider.percent() - 1, 0) / kPercentPerMark;
    for (int i = 0; i < std::ssize(m_marks); ++i)
        m_marks[i]->setBright(i != current);
}

float MenuList::resize(float neededHeight)
{
    m_view.removeAllWidgets();
    m_view.setInnerSize({m_view.contentSize().width, neededHeight});
    updateSlide();
    // Read back from the view, because it can be more than was asked for; rows are placed
    // downwards from this height.
    return m_view.innerSize().height;
}

void MenuList::rewind()
{
    frmBase::initSlider(m_slider);
    frmBase::initScrollView(m_view);
    updateEquipPage();
}

void MenuList::updateSlide()
{
    m_slider.setEnabled(m_view.innerSize().height > m_view.contentSize().height);
}

void MenuList::cull()
{
    for (ui::Widget* row : m_view.widgets()) {
        const Point foot = row->worldPosition();
        // Tests the lower and the upper edge, so a row that is cut by the border of the view stays
        // visible.
        row->setVisible(row->isInsideClip(foot) || row->isInsideClip({foot.x, foot.y + row->contentSize().height}));
    }
}

void CellGrid::build(std::size_t count, std::span<const int> columns, const std::function<void(int)>& onTap)
{
    clear();
    // Rounds up to whole rows: 7 entries in 3 columns give 9 / 3 = 3 rows, and none give 0. There
    // must be at least one column.
    const int rows = static_cast<int>((count + columns.size() - 1) / columns.size());
    const float height = resize(rows * kRowHeight + kBottomMargin);
    for (int row = 0; row < rows; ++row) {
        for (const int x : columns) {
            ui::Widget* holder = frmStencil::sharedFrmStencil().getStencil(Layout::ItemCell);
            // Positions count from the bottom. Three rows in a height of 270 stand at 190, 110 and
            // 30, which leaves the bottom margin free.
            holder->setPosition(Point(x, height - kRowHeight * (row + 1)));
            view().addWidget(holder);
            ui::Widget* cell = holder->find("BTN_ITEMS");
            // The size before the cell is appended is its index, counted row by row; onTap
            // receives it.
            cell->setTag(static_cast<int>(m_cells.size()));
            cell->onTouch(form().lifetime().guard([onTap](ui::Widget& touched, ui::TouchPhase phase) {
                if (phase == ui::TouchPhase::Ended)
                    onTap(touched.tag());
            }));
            m_cells.emplace_back(cell);
        }
    }
}

void CellGrid::clear()
{
    // The selected cell is about to be removed, so its effect need not be ended first.
    m_selected = nullptr;
    m_cells.clear();
    resize(0);
}

void CellGrid::enableFirst(std::size_t count)
{
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setEnabled(i < count);
}

void CellGrid::updateItemsEffect(int index)
{
    using namespace platform::actions;
    // Has to run while m_selected is still the former cell. The index must be that of an existing
    // cell.
    cleanItemsEffect();
    m_selected = m_cells[index];
    m_selected->setBright(false);
    ui::Widget* frame = m_selected->find("IMG_ITEMS_ACTION");
    frame->setVisible(true);
    frame->runAction(repeatForever(sequence({fadeOut(kBlinkSeconds), fadeIn(kBlinkSeconds)})));
}

void CellGrid::cleanItemsEffect()
{
    if (!m_selected)
        return;
    m_selected->setTouchable(true);
    m_selected->setBright(true);
    ui::Widget* frame = m_selected->find("IMG_ITEMS_ACTION");
    frame->setVisible(false);
    frame->stopAllActions();
}

void CellGrid::forgetSelection()
{
    cleanItemsEffect();
    m_selected = nullptr;
}

void CellGrid::showWeapon(ui::Widget& cell, const Weapon* weapon)
{
    frmBase::displayEquipMent(weapon, cell);
    cell.find("LBL_ITEMS_NAME")->setVisible(false);
    cell.setEnabled(weapon != nullptr);
}

void CellGrid::showWeaponSlot(ui::Widget& button, ui::Widget& icon, const Weapon* weapon)
{
    // Takes away the animated icon of the weapon shown before, which would otherwise stay under
    // the new one.
    button.removeAllNodes();
    const std::string frame = world().getIcon(IconKind::Rank, weapon ? weapon->color : kEmptyCellRank);
    button.setPictures(frame, {}, frame);
    // Zero means a still picture. Other values count from one, so 1 asks for animation 0.
    const bool hasStillIcon = weapon && weapon->animatedIcon == 0;
    icon.setVisible(hasStillIcon);
    icon.setEnabled(hasStillIcon);
    if (hasStillIcon)
        icon.setPicture(world().getIcon(IconKind::Equipment, weapon->iconId));
    else if (weapon)
        frmBase::addDynamicEquipICON(weapon->animatedIcon - 1, button);
}

} // namespace game
