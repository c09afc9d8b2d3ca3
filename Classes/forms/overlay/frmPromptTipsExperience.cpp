/*
 * Works out and shows what a kill gives, and presents a level-up with the old and new attributes
 * side by side. The level-up runs in stages: attributes are saved before the gain and compared
 * after it, the panel's animation plays, and its end reports the change in fighting value. That
 * last report uses the value saved by checkFightingValueBegin, so this must have been called
 * before the levels were added.
 */
#include "forms/overlay/frmPromptTips.h"

#include "actors/hero/ZHero.h"
#include "core/world/ZGame.h"
#include "forms/overlay/KillExperience.h"
#include "platform/armature/Armature.h"

namespace game {
namespace {

constexpr std::string_view kLevelUpPanel = "Animation1";
constexpr std::string_view kSkillPointSign = "Animation9";
constexpr std::size_t kDigitBones = 7;
constexpr int kDigitsTag = 100;
constexpr int kHundredths = 100;

struct LevelUpRow {
    std::string_view image;
    Attribute attribute;
};
// Inside the level-up panel, each image named here must hold an ATL_PRE and an ATL_CUR label for
// the old and the new value.
constexpr LevelUpRow strLEVELUP[] = {
    {"IMG_PHYATK_BG", Attribute::PhysicalAttack},
    {"IMG_MAGICATK_BG", Attribute::ZoradAttack},
    {"IMG_PHYDEF_BG", Attribute::PhysicalDefence},
    {"IMG_MAGICDEF_BG", Attribute::ZoradDefence},
    {"IMG_HIT_BG", Attribute::Hit},
    {"IMG_CRIT_BG", Attribute::CritRate},
};

} // namespace

// A victim worth 40 counts as 80 while double experience is on, before mode and level gap are
// applied. At the highest level the base is 0, which killExperience still raises to 1. The gap is
// taken before changeEXP, so it rests on the level the hero had when he made the kill.
void frmPromptTips::calcuateExperience(const ZObject& killed)
{
    const ZGame& game = world();
    ZHero& hero = *game.hero;
    int base = hero.level == kMaxLevel ? 0 : killed.getAllAttribute(Attribute::ExperienceNeeded);
    if (hero.doubleExperience.on)
        base *= 2;
    const int experience = killExperience(base, killed.level - hero.level, game.curDuplicateMode, game.onlineRun);
    showExperience(killed, experience);
    hero.changeEXP(experience);
}

// The digits hang in the world's form layer, not in the overlay, at the object's place on the
// screen. For 250, bones 0 to 2 show the digits and bones 3 to 6 get the empty picture.
void frmPromptTips::showExperience(const ZObject& object, int experience)
{
    const ZGame& game = world();
    const Point onScreen{object.worldX() - game.cameraX, game.screenY(object.worldY())};
    Armature& digits = playOnce(*game.getRootNode(RootLayer::Forms), "EXPAni", 0, onScreen, kDigitsTag);
    const std::string text = std::to_string(experience);
    for (std::size_t i = 0; i < kDigitBones; ++i) {
        const bool isDigit = i < text.size() && isWithin(text[i], '0', '9');
        digits.setBoneImage(fmt::format("LY_{}", i), isDigit ? fmt::format("EXP_{}.png", text[i]) : "EXP_NONE.png");
    }
}

void frmPromptTips::checkLevelUPValueBegin(const ZObject& hero)
{
    // A full set is kept in a single member, so a second begin before the end loses the first set.
    m_attributesBefore = hero.attributes;
}

void frmPromptTips::checkLevelUPValueEnd(const ZObject& hero)
{
    showLevelUP(m_attributesBefore, hero.attributes);
}

void frmPromptTips::showLevelUP(const Attributes& before, const Attributes& after)
{
    ui::Widget* panel = find("PNL_LEVELUP");
    panel->setVisible(true);
    for (const auto& [image, attribute] : strLEVELUP) {
        ui::Widget* row = panel->find(image);
        ui::Widget* current = row->find("ATL_CUR");
        current->setColor(kGreen);
        displayLevelUPAttribe(attribute, before[attribute], *row->find("ATL_PRE"));
        displayLevelUPAttribe(attribute, after[attribute], *current);
    }
    playAnimation(Layout::Overlay, kLevelUpPanel, &frmPromptTips::LevelUPActionFinished);
    if (!world().tutorialMode)
        showPromptSkillPoint();
}

// Hit and critical rate are held in hundredths of a percent: 1205 becomes "12>05=", which reads as
// 12.05%. The two-digit padding keeps it from reading as 12.5%.
void frmPromptTips::displayLevelUPAttribe(Attribute attribute, int value, ui::Widget& label)
{
    // The digit strip draws ">" as the decimal point and "=" as the percent sign.
    if (isOneOf(attribute, Attribute::Hit, Attribute::CritRate))
        label.setText(fmt::format("{}>{:02}=", value / kHundredths, value % kHundredths));
    else
        label.setNumber(value);
}

void frmPromptTips::LevelUPActionFinished()
{
    // Called here and not when the level is gained, so the fighting value sign follows the
    // level-up panel instead of competing with it.
    checkFightingValueEnd();
    find("PNL_LEVELUP")->setVisible(false);
}

void frmPromptTips::showPromptSkillPoint()
{
    if (world().scriptVar(ScriptVar::SkillPointPromptOff) == 1)
        return;
    find("PNL_PROMPT_SKILLPOINT")->setEnabled(true);
    playAnimation(Layout::Overlay, kSkillPointSign, &frmPromptTips::hidePromptSkillPoint);
}

void frmPromptTips::hidePromptSkillPoint()
{
    find("PNL_PROMPT_SKILLPOINT")->setEnabled(false);
}

} // namespace game
