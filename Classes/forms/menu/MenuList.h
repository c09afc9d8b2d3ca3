#pragma once

#include "forms/frmBase.h"
#include "platform/ui/Bars.h"
#include "platform/ui/ScrollView.h"

namespace game {

/// A scroll view of the hero menu, with its slider and its page marks.
class MenuList {
public:
    /// The five page marks are named `marks` and a digit; a list may have none.
    MenuList(frmBase& form, std::string_view view, std::string_view slider, std::string_view marks = {});
    MenuList(const MenuList&) = delete;
    MenuList& operator=(const MenuList&) = delete;

    ui::ScrollView& view() const { return m_view; }
    ui::Slider& slider() const { return m_slider; }

    /// Called when the player moves the view or the slider.
    void onMove(std::function<void()> handler) { m_onMove = std::move(handler); }
    /// Called for the slider alone.
    void onSlide(std::function<void()> handler) { m_onSlide = std::move(handler); }
    /// Moves the slider to where the view has been dragged.
    void followView();

    /// Removes the rows and makes room for new ones. Gives the container's height, which is at least the view's.
    float resize(float neededHeight);
    /// Goes back to the top.
    void rewind();
    /// Enables the slider if there is something to scroll.
    void updateSlide();
    /// Hides the rows that are out of view.
    void cull();

protected:
    frmBase& form() const { return m_form; }

private:
    void followSlider();
    void updateEquipPage();

    frmBase& m_form;
    ui::ScrollView& m_view;
    ui::Slider& m_slider;
    std::vector<ui::Widget*> m_marks;
    std::function<void()> m_onMove = [] {};
    std::function<void()> m_onSlide = [] {};
};

/// A list of item cells, of which one can be selected. A cell is the button "BTN_ITEMS"; its tag is its index.
class CellGrid : public MenuList {
public:
    using MenuList::MenuList;
    using Cells = std::vector<RefPtr<ui::Widget>>;

    /// Makes whole rows of new cells for `count` entries, in columns at these x. It forgets the selection.
    void build(std::size_t count, std::span<const int> columns, const std::function<void(int)>& onTap);
    void clear();
    const Cells& cells() const { return m_cells; }
    /// Enables exactly the first `count` cells.
    void enableFirst(std::size_t count);

    /// Lets this cell blink, and no other.
    void updateItemsEffect(int index);
    /// -1 for none.
    int selectedIndex() const { return m_selected ? m_selected->tag() : -1; }
    ui::Widget* selectedCell() const { return m_selected; }
    /// Ends the blinking and makes the cell touchable. It stays selected.
    void cleanItemsEffect();
    void forgetSelection();

    /// The frame, the icon and the sign of the slot; without a weapon, an empty and disabled cell.
    static void showWeapon(ui::Widget& cell, const Weapon* weapon);
    /// The same for a single slot, which is only a button with the frame and an image with the icon.
    static void showWeaponSlot(ui::Widget& button, ui::Widget& icon, const Weapon* weapon);

private:
    Cells m_cells;
    RefPtr<ui::Widget> m_selected;
};

} // namespace game
