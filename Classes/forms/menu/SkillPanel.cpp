/*
 * Fills the details of the selected skill: its coloured name, rows of captions with values, a note
 * and the price of the next level. sheetOf first turns the skill into plain data, and layOut turns
 * that data into widgets. m_shown keeps the sheet that was laid out last, so an equal sheet leaves
 * the widgets alone. Name and price stand outside the sheet and are refreshed on their own.
 */
#include "forms/menu/SkillPanel.h"

#include "actors/hero/ZHero.h"
#include "core/items/Skill.h"
#include "core/items/WeaponTables.h"
#include "core/world/ZGame.h"
#include "forms/frmStencil.h"
#include "forms/menu/AttributeLabels.h"

namespace game {
namespace {

using Items = std::vector<SkillPanel::Item>;

// Cut from the front of the weapon names, so that one index serves for both the name and the
// EquipAttribute in bonusItems.
constexpr auto strSkillMainAttribe = std::span(strWeaponDeputyAttribe).first<kSkillAttributeCount>();

// Indexed by heroID, which must therefore be 0 or 1.
constexpr Color kHeroColors[] = {{255, 61, 210}, {255, 208, 0}};
constexpr Color kWhite{255, 255, 255};
constexpr Color kGrey{166, 166, 166};
constexpr Color kNoteGreen{0, 255, 15};
constexpr Color kAffordable{0, 255, 0};
constexpr Color kTooDear{255, 0, 0};

constexpr int kRowHeight = 23;
constexpr int kFirstColumnX = 2;
constexpr int kColumnGap = 10;

Items bonusItems(const Skill& skill)
{
    Items items;
    for (int index = 0; index < kSkillAttributeCount; ++index) {
        const EquipAttribute attribute{index};
        const int value = skill.attributes[attribute];
        if (value == 0)
            continue;
        // Only a passive skill shows these rates as percentages. On another type the same
        // attribute is a plain number, so 25 becomes "<25".
        const bool isRate = skill.type == SkillType::Passive &&
                            isWithin(attribute, EquipAttribute::CritRate, EquipAttribute::BlockRate);
        items.push_back(
            {std::string(strSkillMainAttribe[index]), isRate ? percentDigits(value) : fmt::format("<{}", value)});
    }
    return items;
}

SkillPanel::Item secondsItem(std::string name, int ticks)
{
    // The division drops the rest: one tick short of five seconds shows 4.
    return {std::move(name), std::to_string(ticks / kTicksPerSecond), Layout::SkillAttributeRow};
}

Items auxiliaryItems(const Skill& skill)
{
    Items items = bonusItems(skill);
    // The number of bonuses varies, so this row must not slip in beside the last one. With three
    // bonuses, the right half of the second row stays empty and the cost opens the third.
    items.push_back({.name = "消耗MP:", .value = std::to_string(skill.getNeedMP()), .startsRow = true});
    items.push_back(secondsItem("保持时间:", skill.runTicks));
    items.push_back(secondsItem("冷却时间:", skill.getCoolDown()));
    return items;
}

Items initiativeItems(const Skill& skill)
{
    Items items;
    if (const int damage = world().hero->getSkillDamage(skill))
        items.push_back({"技能伤害:", std::to_string(damage)});
    items.push_back({"消耗MP:", std::to_string(skill.getNeedMP())});
    items.push_back(secondsItem("冷却时间:", skill.getCoolDown()));
    // Whatever is not 0 counts as 1, which keeps the index within two entries.
    const std::string_view attackType = strSkillAttackType[skill.attackType != 0];
    items.push_back({fmt::format("{}/{}", strSkillAtttackAttribe[skill.element], attackType), ""});
    return items;
}

ui::Widget* makeItem(const SkillPanel::Item& item, Color color)
{
    ui::Widget* widget = frmStencil::sharedFrmStencil().getStencil(item.layout);
    widget->find("LBL_DEPUTY_NAME")->setText(item.name);
    widget->find("ATL_DEPUTY_VALUE")->setText(item.value);
    for (ui::Widget* part : widget->widgets())
        part->setColor(color);
    return widget;
}

} // namespace

int shownLevelOf(const Skill& skill)
{
    return skill.preparing ? skill.getPrepareLevel() : skill.getLevel();
}

SkillPanel::SkillPanel(ui::Widget& root)
    : m_name(root.find("LBL_SKILL_NAME")), m_items(root.find("PNL_SKILL_ATTRIBE")),
      m_costCaption(root.find("LBL_SKILL_OPENTIP")), m_cost(root.find("ATL_LEVELUP")),
      m_noteTemplate(root.find("LBL_SKILL_BUFF"))
{
}

void SkillPanel::clear()
{
    m_items->removeAllWidgets();
    // Otherwise the same skill, selected again, would equal the old sheet and the panel would stay
    // empty.
    m_shown.reset();
}

void SkillPanel::updateSkillAttribe(Skill* skill, int freePoints)
{
    m_name->setVisible(skill != nullptr);
    m_items->setVisible(skill != nullptr);
    showCost(skill, freePoints);
    if (!skill)
        return clear();

    m_name->setColor(kHeroColors[world().heroID]);
    m_name->setText(skill->name.utf8() + (skill->open ? "" : "(未开启)"));
    if (Sheet sheet = sheetOf(*skill); sheet != m_shown) {
        layOut(sheet);
        m_shown = std::move(sheet);
    }
}

void SkillPanel::showCost(const Skill* skill, int freePoints)
{
    // Level 0 shows no price, and neither does the highest level, which has no next one.
    const bool raisable = skill && isWithin(shownLevelOf(*skill), 1, Skill::kMaxLevel - 1);
    m_costCaption->setVisible(raisable);
    m_cost->setVisible(raisable);
    if (!raisable)
        return;
    m_cost->setNumber(skill->getUPNeedPoint());
    // An exact match is enough: 3 points for a price of 3 show green.
    m_cost->setColor(freePoints < skill->getUPNeedPoint() ? kTooDear : kAffordable);
}

SkillPanel::Sheet SkillPanel::sheetOf(Skill& skill)
{
    const bool unlearnt = shownLevelOf(skill) == 0;
    const bool active = skill.type == SkillType::Active;
    const bool passive = skill.type == SkillType::Passive;

    // A skill that is not learnt yet shows what its first level will do.
    const int level = skill.getLevel();
    // The rows are computed from the skill's own level, so it is changed for a moment. With a real
    // level of 3 and a planned 4, the rows show level 4. The real level must be back before
    // returning, or the preview would become a raise.
    skill.setLevel(std::max(shownLevelOf(skill), 1));
    Items items = active ? initiativeItems(skill) : passive ? bonusItems(skill) : auxiliaryItems(skill);
    skill.setLevel(level);
    // The rows of an unlearnt skill are grey whatever its type, but its note turns grey only if
    // the skill is active.
    return {std::move(items), passive ? "" : skill.note.utf8(), unlearnt, unlearnt && active};
}

void SkillPanel::layOut(const Sheet& sheet)
{
    m_items->removeAllWidgets();
    const float top = m_items->contentSize().height;
    int rows = 0;
    bool halfFilled = false;
    for (const Item& item : sheet.items) {
        // Items fill two columns from left to right. Five plain items land on rows 1, 1, 2, 2 and
        // 3, while one with startsRow goes to the left of a new row even if the right half is
        // free.
        const bool second = halfFilled && !item.startsRow;
        rows += second ? 0 : 1;
        halfFilled = !second;
        ui::Widget* widget = makeItem(item, sheet.itemsGrey ? kGrey : kWhite);
        widget->setPosition(
            Point(second ? widget->contentSize().width + kColumnGap : kFirstColumnX, top - kRowHeight * rows));
        m_items->addWidget(widget);
    }
    if (sheet.note.empty())
        return;
    // The next layout removes this copy along with the rows, and the template remains for later
    // notes.
    ui::Widget* note = m_noteTemplate->clone();
    note->setVisible(true);
    note->setText(sheet.note);
    note->setColor(sheet.noteGrey ? kGrey : kNoteGreen);
    note->setPosition(Point(0, top - kRowHeight * rows));
    m_items->addWidget(note);
}

} // namespace game
