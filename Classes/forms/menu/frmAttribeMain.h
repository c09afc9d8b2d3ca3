#pragma once

#include "core/world/ZGame.h"
#include "forms/frmBase.h"

namespace game {

class MenuPage;

/// The hero menu: a tab bar, and one `MenuPage` for each tab. See docs/menu.md.
class frmAttribeMain : public frmBase {
public:
    /// Where the weapon's details open so that they leave the right half of a page free, or the left.
    static constexpr Point kDetailLeft{140, 40};
    static constexpr Point kDetailRight{500, 40};

    frmAttribeMain();
    ~frmAttribeMain() override;

    bool init() override;
    /// Opens the `MenuTab` that it is given, even one that the tab bar would refuse.
    void initForm(const FormArgument& argument) override;
    /// Stops those of the pages. The menu's own opening runs on, since its end unlocks the tab bar.
    void stopAllAnimation() override;

    // ---- Tabs

    MenuTab currentTab() const { return m_tab; }
    /// None for a number that is no tab.
    MenuPage* page(MenuTab tab) const;
    /// Leaves the current page and opens another, with no check and no sound.
    void switchTo(MenuTab tab);
    void showTabMark(MenuTab tab, bool isNew);
    void updateTablesNewTips(MenuTab tab);
    void updateAllTablesNewTips();
    void enableTouchedControl();
    void disableTouchedControl();
    /// For the end of a page's first animation.
    void EnterFormActionFinished();

    // ---- The weapon's details

    void EnterEquipDisplayWithAction(Point origin, Weapon* weapon);
    void DisposeWeaponAttribeDialog();
    void EquipDisplayAttribeFinished(FormResult result) override;

    // ---- The hero, who stands at the camera's corner while the menu is open

    /// Puts the hero back on that spot, from which a skill may have carried him.
    void adjustHeroPosition();
    void restoreHeroPosition();
    /// Until the page's first animation has ended.
    void hideHero() { m_heroShown = false; }
    /// Saves with the hero's place in the world. Nothing is saved in the tutorial.
    void saveInUI();

    // The pages work with these.
    using frmBase::ask, frmBase::copyLayout, frmBase::decorate, frmBase::onClick, frmBase::playAnimation,
        frmBase::playArmature, frmBase::refuse, frmBase::stopAnimation, frmBase::tell;

private:
    struct Tab {
        MenuTab id{};
        ui::Widget* button = nullptr;
        ui::Widget* layout = nullptr;
        std::unique_ptr<MenuPage> page;
    };

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override { paint(seconds); }
    void paint(float seconds);
    void paintHero();

    const Tab* findTab(MenuTab id) const;
    void Turn2ControlsItems(MenuTab tab);
    void UpdateControlsWithTables();
    void DisableAllControlsWithTables();
    void ExitFormWithClean();
    void RefreshTablesItems(MenuTab tab);
    void updateTablesSlide(MenuTab tab);
    void setControlsTouchable(bool touchable);

    void BTNTableControls_Click(const Tab& tab, ui::TouchPhase phase);
    void chooseTab(const Tab& tab);
    void BTNBack_Click();
    void BTNBackground_Click();

    std::vector<Tab> m_tabs;
    MenuTab m_tab = MenuTab::Attributes;
    MenuTab m_previousTab = MenuTab::Attributes;
    ui::Widget* m_back = nullptr;
    ui::Widget* m_pressLight = nullptr;
    ui::Widget* m_heroAnchor = nullptr; ///< On the skills page.
    RefPtr<ZObject> m_heroInWorld;      ///< The hero's place and animation from before the menu opened.
    bool m_heroShown = false;
};

} // namespace game
