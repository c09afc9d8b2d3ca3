#pragma once

#include "core/ids/GuideStep.h"
#include "forms/menu/frmAttribeMain.h"

namespace game {

class frmPromptTips;

/// One tab of the hero menu. Its constructor finds the widgets and binds the handlers; the menu shows and hides its
/// layout.
class MenuPage {
public:
    MenuPage(frmAttribeMain& menu, Layout layout) : m_menu(menu), m_layout(layout) {}
    MenuPage(const MenuPage&) = delete;
    MenuPage& operator=(const MenuPage&) = delete;
    virtual ~MenuPage() = default;

    /// Fills the page and starts its first animation. It is not `fresh` when it only turns to another of its lists.
    virtual void initForm(bool fresh) = 0;
    /// The first animation has ended.
    virtual void EnterFormActionFinished() {}
    /// The tab bar takes touches again while this page is shown.
    virtual void updateTablesSlide() {}
    /// Each tick while it is shown.
    virtual void paint() = 0;
    virtual void updateTablesWithNewTips() {}

    // At each change of tab, every page hears these, shown or not.

    virtual void dismissDialogs() {}
    /// Drops the rows and the selection. Closing the menu calls it too.
    virtual void exitForm() {}
    /// After the new page's `initForm`.
    virtual void tabChanged() {}

    // The current page hears these.

    virtual void weaponDetailOpened() {}
    virtual void weaponDetailClosed() {}

protected:
    frmAttribeMain& menu() const { return m_menu; }
    static ZHero& hero() { return *world().hero; }
    static frmPromptTips& overlay();
    /// The refusal sound and the message box.
    static void refuseWithMessage(const GbkText& message);

    /// Searches the whole menu, its dialogs included.
    template <std::derived_from<ui::Widget> T = ui::Widget>
    T* find(std::string_view name) const
    {
        return m_menu.find<T>(name);
    }

    /// As `frmBase::onClick`, for a member function of the page.
    template <std::derived_from<MenuPage> Page, class... Args>
    ui::Widget* onClick(std::string_view name, void (Page::*handler)(Args...))
    {
        return m_menu.onClick(name, std::bind_front(handler, static_cast<Page*>(this)));
    }

    /// Plays "AnimationN" of the page's layout, and `EnterFormActionFinished` at its end.
    void playOpening(int number);
    void playAnimations(std::initializer_list<int> numbers);
    /// Tells the guide that the actions of these steps are done.
    static void reportSteps(std::initializer_list<GuideStep> steps);

    /// The root of one of the menu's dialog layouts.
    static ui::Widget* dialog(Layout layout);
    static void showDialog(Layout layout, Point position);
    static void hideDialog(Layout layout);

private:
    frmAttribeMain& m_menu;
    Layout m_layout;
};

} // namespace game
