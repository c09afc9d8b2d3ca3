/*
 * Lists the hero's active or passive skills and spends free points on them. Rows carry a tag that
 * indexes the list named by m_table, so a change of table needs new rows. Raising a skill first
 * writes a prepared level and lowers m_freePoints, the page's own count;
 * AutomaticConfirmSkillPoint then turns this into real levels, recomputes the hero and redraws the
 * rows. The detail panel, the points and the fighting value are refreshed by paint from the
 * selected row.
 */
#include "forms/menu/SkillPage.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/input/KeyCondition.h"
#include "core/items/Skill.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {
namespace {

// By table.
constexpr std::array<std::string_view, 2> strBTNSkillControlsName{"BTN_SKILL_INITIATIVE", "BTN_SKILL_PASSIVE"};
// These tables are indexed by the value of SkillTable, as is the one above, so their order must
// follow that enum.
constexpr std::array<std::string_view, 2> strBTNSkillControlsBGName{"BTN_SKILL_INITIATIVEBG", "BTN_SKILL_PASSIVEBG"};
constexpr std::array<std::string_view, 2> strIMGSkillControlsBGName{"IMG_SKILL_INITIATIVE", "IMG_SKILL_PASSIVE"};

constexpr int kRowHeight = 80;
constexpr int kListMargin = 5;
// The question in ButtonSkillSublime_Click spells out this amount in its text, so the two must be
// changed together.
constexpr int kResetDiamonds = 50;
constexpr int kStageCodeBase = 10;

// A prepared level of 0 means that there is no preview, which is what fillRow tests for.
void dropPreview(Skill& skill)
{
    skill.setPrepareLevel(0);
    skill.preparing = false;
}

// The visitor is a plain function pointer, so a lambda passed here cannot capture anything. The
// hero is const, but the skills behind the pointers can still be changed.
void forEachSkill(const ZHero& hero, void (*visit)(Skill&))
{
    for (const ZObject::Skills* list : {&hero.activeSkills, &hero.passiveSkills}) {
        for (Skill* skill : *list)
            visit(*skill);
    }
}

void fillRow(ui::Widget& row, const Skill& skill)
{
    row.find("IMG_SKILL_ICON")->setPicture(world().getIcon(IconKind::Skill, skill.iconId));
    row.find("LBL_SKILL_NAME")->setText(skill.name.utf8());

    row.find("IMG_SKILLS_LENS")->setVisible(!skill.open);
    ui::Widget* hint = row.find("LBL_SKILL_OPENTIP");
    hint->setVisible(!skill.open);
    // The code holds two numbers, the last digit being the second: 23 reads "2-3". The text is set
    // even for an open skill, whose hint is hidden.
    hint->setText(
        fmt::format("关卡{}-{}后开启", skill.openStageCode / kStageCodeBase, skill.openStageCode % kStageCodeBase));

    const bool previewed = skill.getPrepareLevel() != 0;
    ui::Widget* level = row.find("ATL_SKILL_POINT");
    // A prepared level takes the place of the real one and turns green, so it can be told from a
    // level already held.
    level->setNumber(previewed ? skill.getPrepareLevel() : skill.getLevel());
    level->setColor(previewed ? frmPromptTips::kGreen : frmPromptTips::kWhite);
    row.find("BTN_SKILLPOINT_MINUS")->setTouchable(previewed);
    row.find("IMG_SKILLPOINT_MINUS")->setVisible(previewed);
}

} // namespace

SkillPage::SkillPage(frmAttribeMain& menu)
    : MenuPage(menu, Layout::MenuSkill), m_list(menu, "SV_SKILL", "SLD_SkillItems"), m_panel(*find("PNL_SKILL_DETAIL")),
      m_freePointsLabel(find("ATL_FREEDOM_SKILLPOINT")), m_fightingValue(find("ATL_SKILL_FIGHTING"))
{
    for (const SkillTable table : {SkillTable::Initiative, SkillTable::Passive}) {
        // The button and its background both switch to the same table.
        for (const auto& names : {strBTNSkillControlsName, strBTNSkillControlsBGName})
            menu.onClick(names[toInt(table)], [this, table] { ButtonSkillControls_Click(table); });
    }
    onClick("BTN_SKILL_SUBLIME", &SkillPage::ButtonSkillSublime_Click);
    onClick("SV_SKILL", &SkillPage::dismissDialogs);
    // Dragging the list keeps the selection; only the slider ends it.
    m_list.onSlide([this] { dismissDialogs(); });
}

// The free points are taken over from the hero on a fresh opening; a change of table keeps the
// page's count. The slider stays hidden until EnterFormActionFinished.
void SkillPage::initForm(bool fresh)
{
    if (fresh) {
        m_table = SkillTable::Initiative;
        m_freePoints = hero().freedomSkillPoint;
    }
    select(kNoRow);
    m_list.slider().setVisible(false);
    menu().hideHero();
    // Rows are built first, since updateSkillTables fills the widgets that this call creates.
    initSkillTables();
    updateSkillTables();
    markCurrentTable();
    // The shown value is reset before paint runs its first update on the same label.
    hero().ResetFightingValue(*m_fightingValue);
    paint();
    if (fresh)
        playOpening(1);
    else
        menu().EnterFormActionFinished();
}

void SkillPage::EnterFormActionFinished()
{
    playAnimations({0, 2});
    m_list.slider().setVisible(true);
    hero().setState(ActorState::Stand);
}

void SkillPage::exitForm()
{
    select(kNoRow);
    m_rows.clear();
    m_list.resize(0);
    m_panel.clear();
}

void SkillPage::paint()
{
    hero().updateFightingValue(*m_fightingValue);
    // Without a selection skillAt gives null, so the panel is updated on that path too and not
    // skipped.
    m_panel.updateSkillAttribe(skillAt(m_selectedRow), m_freePoints);
    m_freePointsLabel->setNumber(m_freePoints);
    m_list.cull();
}

const ZObject::Skills& SkillPage::skills() const
{
    // This is a reference to the hero's own list and not a copy, so level changes show up here
    // directly.
    return m_table == SkillTable::Passive ? hero().passiveSkills : hero().activeSkills;
}

Skill* SkillPage::skillAt(int row) const
{
    // kNoRow and an index past the end both give null. Callers that go by a row's tag dereference
    // the result, relying on rows built from the current table.
    return row >= 0 && row < std::ssize(skills()) ? skills()[row].get() : nullptr;
}

void SkillPage::initSkillTables()
{
    m_rows.clear();
    const int count = static_cast<int>(skills().size());
    // With four skills the height asked for is 4 * 80 + 10 = 330; if resize returns 330, the rows
    // sit at y = 245, 165, 85 and 5.
    const float height = m_list.resize(count * kRowHeight + 2 * kListMargin);
    for (int row = 0; row < count; ++row) {
        ui::Widget* holder = frmAttribeMain::copyLayout(Layout::SkillRow);
        holder->setPosition(Point(0, height - kListMargin - kRowHeight * (row + 1)));
        m_list.view().addWidget(holder);
        ui::Widget* button = menu().onClick(holder->find("BTN_SKILL"), [this, row] { BtnSkillItems_Click(row); });
        button->setTag(row);
        // This handler also takes the touch phase, because the guide needs the start of the press
        // while the level rises at its end.
        menu().onClick(button->find("BTN_SKILLPOINT_ADD"),
                       [this, row](ui::Widget&, ui::TouchPhase phase) { BtnSkillPointAdd_Click(row, phase); });
        menu().onClick(button->find("BTN_SKILLPOINT_MINUS"), [this, row] { BtnSkillPointMinus_Click(row); });
        m_rows.emplace_back(button);
    }
    m_list.rewind();
}

void SkillPage::markCurrentTable()
{
    for (int table = 0; table < std::ssize(strBTNSkillControlsName); ++table) {
        const bool current = table == toInt(m_table);
        find(strBTNSkillControlsName[table])->setBright(!current);
        find(strBTNSkillControlsBGName[table])->setBright(!current);
        find(strIMGSkillControlsBGName[table])->setVisible(current);
    }
}

void SkillPage::updateSkillTables()
{
    for (ui::Widget* row : m_rows)
        fillRow(*row, *skillAt(row->tag()));
    updateSkillItemWithNewTips();
}

void SkillPage::updateSkillItemWithNewTips()
{
    // The mark depends on the points left as well as on the skill, so spending on one row can
    // change the marks of others. This is why the rows are redone together.
    for (ui::Widget* row : m_rows)
        row->find("IMG_NEW_TIPS")->setVisible(skillAt(row->tag())->checkNewTipsWithPoint(m_freePoints));
    updateTablesWithNewTips();
}

void SkillPage::updateTablesWithNewTips()
{
    // In the tutorial the tab carries no mark, whatever the points would allow.
    menu().showTabMark(MenuTab::Skills, !world().tutorialMode && hero().updateSkillTablesWithNewTips(m_freePoints));
}

void SkillPage::select(int row)
{
    // Storing the row is enough for the detail panel, which paint fills from it.
    m_selectedRow = row;
    for (ui::Widget* button : m_rows)
        button->setBright(button->tag() != row);
}

void SkillPage::ButtonSkillControls_Click(SkillTable table)
{
    // The table is set before initForm(false), which keeps it and builds the rows from it.
    m_table = table;
    initForm(false);
    playEffect(Sound::Click);
    if (table == SkillTable::Passive)
        world().keyCondition->hitKeyConditionsEnd(GuideStep::SkillsSubTab);
}

// Active skills are shown by the hero, and the row doubles as the index of the skill to turn to.
// For a passive skill the hero just stands. The earlier exhibition is cleaned up first in both
// cases.
void SkillPage::BtnSkillItems_Click(int row)
{
    select(row);
    world().cleanSkillExhibition();
    if (m_table == SkillTable::Initiative)
        hero().turnToSkill(row);
    else
        hero().setState(ActorState::Stand);
    menu().adjustHeroPosition();
    playEffect(Sound::Click);
}

bool SkillPage::refusedInTutorial()
{
    // The message is shown from inside the test, so a caller only has to return when this is true.
    if (world().tutorialMode)
        overlay().showText("功能暂未开启");
    return world().tutorialMode;
}

void SkillPage::BtnSkillPointAdd_Click(int row, ui::TouchPhase phase)
{
    // The guide step is reported as soon as the press begins, even in the tutorial, where the
    // release is then refused.
    if (phase == ui::TouchPhase::Began)
        world().keyCondition->hitKeyConditionsEnd(GuideStep::RaiseSkill);
    if (phase != ui::TouchPhase::Ended)
        return;
    world().addATalkingData("增加分配技能点");
    playEffect(Sound::Click);
    if (refusedInTutorial())
        return;
    world().keyCondition->hitKeyConditionsEnd(GuideStep::RaiseSkill);

    Skill& skill = *skillAt(row);
    // A locked skill, the top level and too few points each end the tap before anything has
    // changed; the last of these does so without a message.
    if (!skill.open)
        return refuseWithMessage("技能未开启"_gbk);
    if (skill.isMaxLevel())
        return frmAttribeMain::refuse("技能等级已达上限"_gbk);
    if (m_freePoints < skill.getUPNeedPoint())
        return;

    // The cost is taken before the prepared level is raised, so it is the cost that was just
    // tested. With 5 points, a cost of 2 and a shown level of 3, this leaves 3 points and prepares
    // level 4.
    m_freePoints -= skill.getUPNeedPoint();
    skill.setPrepareLevel(shownLevelOf(skill) + 1);
    skill.preparing = true;
    select(row);
    AutomaticConfirmSkillPoint();
}

void SkillPage::BtnSkillPointMinus_Click(int row)
{
    playEffect(Sound::Click);
    if (refusedInTutorial())
        return;
    Skill& skill = *skillAt(row);
    const int previewed = skill.getPrepareLevel();
    m_freePoints += skill.getSkillDownLevel(previewed);
    if (skill.getLevel() < previewed - 1)
        skill.setPrepareLevel(previewed - 1);
    else
        dropPreview(skill);
    select(row);
    AutomaticConfirmSkillPoint();
}

void SkillPage::cleanSkillPoint()
{
    forEachSkill(hero(), dropPreview);
    m_freePoints = hero().freedomSkillPoint;
}

void SkillPage::AutomaticConfirmSkillPoint()
{
    // The change is enclosed by the two fighting value checks, so the begin call must come before
    // the levels are written and the end call after the hero has been recomputed.
    overlay().checkFightingValueBegin();
    confirmSkillPoint();
    updateSkillTables();
    overlay().checkFightingValueEnd();
}

void SkillPage::confirmSkillPoint()
{
    // Buff effects are taken off before the attributes are recomputed and put back afterwards, so
    // the new levels are worked out without them.
    hero().removeAllBuffAffect();
    forEachSkill(hero(), [](Skill& skill) {
        if (!skill.preparing)
            return;
        // The level is copied before dropPreview, which sets the prepared one to 0; the other way
        // round the skill would fall to level 0.
        skill.setLevel(skill.getPrepareLevel());
        dropPreview(skill);
    });
    hero().updateAllAttribute();
    hero().addAllBuffAffect();
    hero().updateSkillGroup();
    // Until this line the points spent are missing from the page's count alone. Writing it back
    // makes the hero agree with the levels just set.
    hero().freedomSkillPoint = m_freePoints;
}

void SkillPage::ButtonSkillSublime_Click()
{
    playEffect(Sound::Click);
    // The order matters: in the tutorial the diamonds are not looked at, and without enough of
    // them the question is not asked.
    if (refusedInTutorial() || !hero().isDiamondEnough(kResetDiamonds))
        return;
    menu().ask("是否花费50钻石进行洗技能点"_gbk, [this](FormResult answer) { BTN_SKILL_SUBLIME_CallBack(answer); });
}

void SkillPage::BTN_SKILL_SUBLIME_CallBack(FormResult answer)
{
    if (answer != FormResult::Yes)
        return;
    overlay().checkFightingValueBegin();
    // The fee is booked as a negative amount, and only after the player has said yes.
    hero().addDiamond(-kResetDiamonds, true);
    sublimeSkillPoint();
    overlay().checkFightingValueEnd();
}

void SkillPage::sublimeSkillPoint()
{
    hero().sublimeSkillPoint();
    // The hero returns the points, so the page must read the count again before the rows are
    // redrawn; their marks depend on it.
    m_freePoints = hero().freedomSkillPoint;
    updateSkillTables();
}

} // namespace game
