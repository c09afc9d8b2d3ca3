/*
 * Reads the interface layouts into memory and hands them out by Layout value. A constant table
 * ties each value to a file name; loadStencil walks it and stores each root widget at the index of
 * its enum value. After that, getForm gives the stored widget itself and getStencil a clone of it,
 * neither touching the disk. getUIJson uses the same table without the loaded widgets, so it works
 * before the load as well.
 */
#include "forms/frmStencil.h"

#include "core/SharedInstance.h"
#include "core/io/DataInputStream.h"
#include "platform/ui/LayoutReader.h"

#include <algorithm>

namespace game {
namespace {

// One table row. The name is the bare file name, without folder or extension, which loadStencil
// and getUIJson each add in their own way.
struct LayoutName {
    Layout layout;
    std::string_view name;
};

// The order of rows is free, because loadStencil stores by enum value and getUIJson searches. Each
// layout should stand here once: with two rows, loadStencil would keep the last while getUIJson
// would name the first. The names must match the exported files letter by letter, so a spelling
// such as "MainManu" cannot be changed here alone.
constexpr LayoutName strStencilName[] = {
    {Layout::ItemCell, "YQgameUI_CommonStencil"},
    {Layout::MissionRow, "YQgameUI_MissionStencil"},
    {Layout::SkillRow, "YQgameUI_SkillStencil"},
    {Layout::LevelRow, "YQgameUI_LevelStencil"},
    {Layout::LevelRowEx, "YQgameUI_LevelStencil_EX"},
    {Layout::EquipDeputyRow, "YQgameUI_EquipDeputyStencil"},
    {Layout::Divider, "YQgameUI_StencilSplit"},
    {Layout::SkillMenu, "YQgameUI_SkillMenu"},
    {Layout::SkillAttributeRow, "YQgameUI_SkillAttribeStencil"},
    {Layout::MissionTips, "YQgameUI_MISSION_TIPS"},
    {Layout::RareEquip, "YQgameUI_RARE_EQUIP"},
    {Layout::DropGoods, "YQgameUI_DROP_GOODS"},
    {Layout::HealthBar, "YQgameUI_ZOBJECT_HP"},
    {Layout::SpeechBubble, "YQgameUI_Convenience"},
    {Layout::QuickGoods, "YQgameUI_GOODS_HPMP"},
    {Layout::ChoiceRow, "YQgameUI_ChoiceStencil"},
    {Layout::FriendRow, "YQgameUI_FriendStencil"},
    {Layout::MailRow, "YQgameUI_mailStencil"},
    {Layout::MainMenu, "YQgameUI_MainManu"},
    {Layout::StoryDialogLeft, "YQgameUI_CommonDialog_Left"},
    {Layout::StoryDialogRight, "YQgameUI_CommonDialog_Right"},
    {Layout::Question, "YQgameUI_CommonTips"},
    {Layout::WeaponDetail, "YQgameUI_EquipDisplayDialog"},
    {Layout::MessageBox, "YQgameUI_CommonTipsForce"},
    {Layout::Loading, "YQgameUI_Loading"},
    {Layout::PKBackground, "YQgameUI_PK_BG"},
    {Layout::PKFinding, "YQgameUI_PK_Finding"},
    {Layout::PKFound, "YQgameUI_PK_Found"},
    {Layout::PKMenu, "YQgameUI_PK_Menu"},
    {Layout::Overlay, "YQgameUI_PROMPT_TIPS"},
    {Layout::SacrificeResult, "YQgameUI_SacrificeResult"},
    {Layout::SacrificeType, "YQgameUI_SacrificeType"},
    {Layout::Choice, "YQgameUI_Choice"},
    {Layout::HeroBackground1, "YQgameUI_BG1"},
    {Layout::HeroBackground2, "YQgameUI_BG2"},
    {Layout::HeroBackground3, "YQgameUI_BG3"},
    {Layout::SelectHero, "YQgameUI_Select_Heros"},
    {Layout::MenuBackground, "YQgameUI_Menu_BG"},
    {Layout::SelectLevel, "YQgameUI_Select_Level"},
    {Layout::MenuShop, "YQgameUI_Menu_SHOP"},
    {Layout::Hud, "YQgameUI_Shelter"},
    {Layout::Menu, "YQgameUI_Menu"},
    {Layout::Dialog1, "YQgameUI_Dialog1"},
    {Layout::Dialog0, "YQgameUI_Dialog0"},
    {Layout::Dialog2, "YQgameUI_Dialog2"},
    {Layout::Dialog3, "YQgameUI_Dialog3"},
    {Layout::Dialog4, "YQgameUI_Dialog4"},
    {Layout::Dialog5, "YQgameUI_Dialog5"},
    {Layout::EquipCompare, "YQgameUI_EquipCompare"},
    {Layout::MenuAttributes, "YQgameUI_Menu_ATT"},
    {Layout::MenuEquip, "YQgameUI_Menu_EQUIP"},
    {Layout::MenuMission, "YQgameUI_Menu_MISSION"},
    {Layout::MenuItems, "YQgameUI_Menu_PROP"},
    {Layout::MenuSkill, "YQgameUI_Menu_SKILL"},
    {Layout::MenuSmelt, "YQgameUI_Menu_SMELT"},
    {Layout::MenuSacrifice, "YQgameUI_Menu_SACRIFICE"},
    {Layout::SelectLevelBackground, "YQgameUI_Select_LevelBG"},
    {Layout::PlayerRegister, "YQgameUI_PK_Design"},
    {Layout::Waiting, "YQgameUI_PK_Waiting"},
    {Layout::BuffDisplay, "YQgameUI_Buff_Display"},
    {Layout::PKWin, "YQgameUI_PK_Win"},
    {Layout::PKLose, "YQgameUI_PK_Lose"},
    {Layout::PKRow, "YQgameUI_PK_Stencil"},
    {Layout::LevelEntry, "YQgameUI_Level_Choice"},
    {Layout::LevelResults, "YQgameUI_Clearing"},
    {Layout::Revive, "YQgameUI_Cash_Revive"},
    {Layout::Pause, "YQgameUI_PAUSE"},
    {Layout::TeachingGuide, "YQgameUI_TEACHING_GUIDE"},
    {Layout::Help, "YQgameUI_HELP"},
    {Layout::LevelReward, "YQgameUI_LEVEL_REWARD"},
    {Layout::DailyReward, "YQgameUI_SEVENDAYS_REWARD"},
    {Layout::TeachingReward, "YQgameUI_TEACHING_REWARD"},
    {Layout::Complain, "YQgameUI_Complain"},
    {Layout::SellAll, "YQgameUI_SELLALL"},
    {Layout::MilitaryTitle, "YQgameUI_MILITARY_TITLE"},
    {Layout::Tower, "YQgameUI_Tower"},
    {Layout::TowerMode, "YQgameUI_TowerMode"},
    {Layout::TowerReward, "YQgameUI_TowerReward"},
    {Layout::Sweeping, "YQgameUI_SaoDang_2"},
    {Layout::SweepFinished, "YQgameUI_SaoDang_3"},
    {Layout::BossCaution, "YQgameUI_TowerCaution"},
    {Layout::ChapterReward, "YQgameUI_JuQing"},
    {Layout::Rules, "YQgameUI_GAME_TIPS"},
    {Layout::PKWeekReward, "YQgameUI_PK_7DAYSREWARD"},
    {Layout::ModeChoice, "YQgameUI_TowerChoice"},
    {Layout::ChapterAward, "YQgameUI_Award"},
    {Layout::FriendMain, "YQgameUI_FriendMain"},
    {Layout::AddFriend, "YQgameUI_AddFriend"},
    {Layout::MailMain, "YQgameUI_mailMain"},
    {Layout::SuggestFriend, "YQgameUI_suggestFriend"},
    {Layout::Welfare, "YQgameUI_NEW_REWARD"},
    {Layout::ReceiveAll, "YQgameUI_ReceiveAll_Reward"},
    {Layout::PictureScene, "YQgameUI_CG"},
};

} // namespace

frmStencil& frmStencil::sharedFrmStencil()
{
    return SharedInstance<frmStencil>::get();
}

void frmStencil::purgeFrmStencil()
{
    SharedInstance<frmStencil>::purge();
}

bool frmStencil::loadStencil()
{
    // Sizes the vector for the whole enum before anything is stored by index, and drops what an
    // earlier load held. A layout without a table row simply stays null.
    m_layouts.assign(kLayoutCount, nullptr);
    for (const LayoutName& entry : strStencilName) { // NOLINT(readability-use-anyofallof): it fills the layouts
        // Layout::ItemCell, for example, is read from "cui/YQgameUI_CommonStencil.ExportJson".
        const std::string file = fmt::format("cui/{}.ExportJson", entry.name);
        ui::Widget* root = ui::readLayout(file);
        if (!root) {
            reportBadAsset(file, "is missing or broken");
            // Layouts read before the bad one stay in place and the later ones stay null, so after
            // a false result getForm still answers for some values. The caller has to heed the
            // result.
            return false;
        }
        // The RefPtr in the vector keeps the root alive between uses, while getForm passes out a
        // plain pointer.
        m_layouts[toInt(entry.layout)] = root;
    }
    return true;
}

// Callers must be ready for null: it is the answer for an index outside the vector, for a layout
// without a row, and for everything before the load.
ui::Widget* frmStencil::getForm(Layout layout) const
{
    // The unsigned cast lets one comparison cover both ends, as a negative value would turn into a
    // huge index. Before the load the size is 0, so nothing passes.
    const auto index = static_cast<std::size_t>(layout);
    return index < m_layouts.size() ? m_layouts[index].get() : nullptr;
}

ui::Widget* frmStencil::getStencil(Layout layout) const
{
    const ui::Widget* root = getForm(layout);
    // Cloning leaves the stored root untouched, so any number of rows can be made from one layout
    // and filled differently.
    return root ? root->clone() : nullptr;
}

std::string frmStencil::getUIJson(Layout layout)
{
    const auto* entry = std::ranges::find(strStencilName, layout, &LayoutName::layout);
    // Unlike the path in loadStencil, the key has no "cui/" in front: Layout::ItemCell gives
    // "YQgameUI_CommonStencil.ExportJson". A layout without a row gives just ".ExportJson".
    return fmt::format("{}.ExportJson", entry == std::end(strStencilName) ? "" : entry->name);
}

} // namespace game
