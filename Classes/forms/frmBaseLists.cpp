// Lists and their cells.

#include "core/items/GoodsBase.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponTables.h"
#include "core/world/ZGame.h"
#include "forms/frmBase.h"
#include "platform/armature/Armature.h"
#include "platform/ui/Bars.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kTopPercent = 8;
constexpr int kBottomPercent = 90;
constexpr int kAnimatedIconZ = 1000;
constexpr int kPrizeMovement = 8;
constexpr Color kGoodsNameColor{255, 255, 255};

/// How much of the list does not fit into its view, in whole points.
int overflowOf(const ui::ScrollView& view)
{
    // Inner size minus view size, with fractions cut off. It is 0 when the list exactly fills its
    // view, which callers that divide by it must allow for.
    return static_cast<int>(view.innerSize().height - view.contentSize().height);
}

void clearCell(ui::Widget& cell)
{
    // Each name in strIMGWeaponType must exist in the cell, since the found widget is used
    // unchecked.
    for (const std::string_view name : strIMGWeaponType)
        cell.find(name)->setVisible(false);
    // Takes away an animated icon left by an earlier displayEquipMent; without this, icons would
    // pile up when a cell is filled again.
    cell.removeAllNodes();
}

void showIcon(ui::Widget& button, IconKind kind, int number)
{
    // The one file serves as all three pictures, so the button looks the same in each of its
    // states.
    const std::string file = world().getIcon(kind, number);
    button.setPictures(file, file, file);
}

void showName(ui::Widget& cell, const GbkText& name, Color color)
{
    ui::Widget* label = cell.find("LBL_ITEMS_NAME");
    label->setColor(color);
    label->setText(name.utf8());
}

} // namespace

void frmBase::checkSLDPercent(ui::Slider& slider)
{
    slider.setPercent(std::clamp(slider.percent(), kTopPercent, kBottomPercent));
}

void frmBase::initSlider(ui::Slider& slider)
{
    slider.setPercent(kTopPercent);
}

void frmBase::initScrollView(ui::ScrollView& view)
{
    // Minus the overflow is the same position that a slider at kTopPercent gives, so this matches
    // initSlider.
    view.setInnerPosition(Point(0, -overflowOf(view)));
}

void frmBase::updateScrollViewBySlider(ui::Slider& slider, ui::ScrollView& view)
{
    checkSLDPercent(slider);
    // Maps 8..90 percent onto -overflow..0. With an overflow of 410, 8 percent gives -410, 49
    // gives -41 * 410 / 82 = -205, and 90 gives 0. The product comes before the division so that
    // integer rounding stays small.
    const int y = (slider.percent() - kBottomPercent) * overflowOf(view) / (kBottomPercent - kTopPercent);
    view.setInnerPosition(Point(0, y));
}

void frmBase::updateSliderByScrollView(ui::ScrollView& view, ui::Slider& slider)
{
    // Skipped at zero overflow, which would divide by zero; the slider is then only clamped. At y
    // = -overflow the result is 0, which the clamp below raises to 8.
    if (const int overflow = overflowOf(view))
        slider.setPercent((overflow + static_cast<int>(view.innerPosition().y)) * kBottomPercent / overflow);
    checkSLDPercent(slider);
}

void frmBase::coupleSlider(ui::Slider& slider, ui::ScrollView& view)
{
    // Both callbacks keep references to the two widgets, so slider and view must outlive any call
    // of them.
    slider.onChange(m_lifetime.guard([this, &slider, &view] { updateScrollViewBySlider(slider, view); }));
    view.onScroll(m_lifetime.guard([this, &slider, &view] { updateSliderByScrollView(view, slider); }));
}

void frmBase::displayGoodsBase(const GoodsBase& goods, ui::Widget& cell)
{
    clearCell(cell);
    showName(cell, goods.name, kGoodsNameColor);
    ui::Widget* icon = cell.find("BTN_ICON");
    showIcon(*icon, IconKind::Goods, goods.classId);
    icon->setVisible(true);
    showIcon(cell, IconKind::Rank, goods.color);
    ui::Widget* count = cell.find("ATL_ITEMS_COUNT");
    count->setNumber(goods.getCount());
    // clearCell leaves the count and the icon as they are, so both display methods set their
    // visibility themselves.
    count->setVisible(true);
}

// A null weapon draws an empty cell: the empty rank picture, with no icon, count or type mark.
void frmBase::displayEquipMent(const Weapon* weapon, ui::Widget& cell)
{
    clearCell(cell);
    cell.find("ATL_ITEMS_COUNT")->setVisible(false);
    showIcon(cell, IconKind::Rank, weapon ? weapon->color : kEmptyCellRank);
    ui::Widget* icon = cell.find("BTN_ICON");
    // The plain icon shows only for a weapon without an animated one; otherwise both would be
    // drawn.
    icon->setVisible(weapon && weapon->animatedIcon == 0);
    if (!weapon)
        return;

    showName(cell, weapon->name, WeaponColorList[weapon->color]);
    // A negative type has no mark, and must not be used as an index.
    if (const int slot = weapon->getWeaponType(); slot >= 0)
        cell.find(strIMGWeaponType[slot])->setVisible(true);
    // animatedIcon counts from 1, with 0 meaning none: a value of 3 plays "DynamicICON2".
    if (weapon->animatedIcon != 0)
        return addDynamicEquipICON(weapon->animatedIcon - 1, cell);
    showIcon(*icon, IconKind::Equipment, weapon->iconId);
    icon->setEnabled(true);
}

void frmBase::addDynamicEquipICON(int number, ui::Widget& widget)
{
    widget.addNode(playArmature(fmt::format("DynamicICON{}", number), 0), kAnimatedIconZ);
}

void frmBase::initDynamicIPHone6s(ui::Widget& root)
{
    addDynamicIPHone6s(*root.find("IMG_IPHONE6S"));
}

void frmBase::addDynamicIPHone6s(ui::Widget& widget)
{
    // Cleared first, so that repeated calls leave one armature and not a stack of them.
    widget.removeAllNodes();
    widget.addNode(playArmature("NewReward", kPrizeMovement));
}

} // namespace game
