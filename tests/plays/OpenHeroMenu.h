#pragma once

#include "tests/support/GameTest.h"

namespace game {

/// Opens the hero menu as the player does: the HUD's button, then the tab.
inline void openHeroMenuByClicks(drive::Driver& driver, MenuTab tab)
{
    constexpr std::pair<MenuTab, std::string_view> kTabButtons[] = {
        {MenuTab::Attributes, "BTN_ATTRIB_BG"},  {MenuTab::Equipment, "BTN_EQUIP_BG"},
        {MenuTab::Missions, "BTN_MISSION_BG"},   {MenuTab::Items, "BTN_PROP_BG"},
        {MenuTab::Skills, "BTN_SKILL_BG"},       {MenuTab::Smelt, "BTN_SMELT_BG"},
        {MenuTab::Sacrifice, "BTN_SACRIFICE_BG"}};
    ASSERT_TRUE(driver.click("BTN_ENTER_UI")) << driver.problem();
    // The tab bar takes touches once the menu's opening has ended.
    ASSERT_TRUE(driver.until("the tab bar", [] {
        const frmBase* menu = frmManager::sharedfrmManager().loadedForm(FormId::HeroMenu);
        return menu && menu->isRunning() && menu->find("BTN_BACK")->isTouchable();
    })) << driver.problem();
    if (tab != MenuTab::Attributes) {
        const auto* const row = std::ranges::find(kTabButtons, tab, &std::pair<MenuTab, std::string_view>::first);
        ASSERT_TRUE(driver.click(row->second)) << driver.problem();
    }
}

} // namespace game
