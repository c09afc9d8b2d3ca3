/*
 * Lists the hero's missions of one kind and shows the text, targets and rewards of the selected
 * row. A page opening or a change of kind goes through initForm, which copies and filters the
 * missions, builds one row for each and clears the selection. Rows carry their index as a tag, and
 * that index leads back into m_missions, so the two lists must be rebuilt together. A tap on a row
 * goes through select, which redraws the detail side from scratch.
 */
#include "forms/menu/MissionPage.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/items/GoodsBase.h"
#include "core/items/GoodsSystem.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "core/items/WeaponTables.h"

namespace game {
namespace {

constexpr int kRowHeight = 40;
constexpr int kListMargin = 5;
constexpr Color kOpenMissionColor{255, 255, 0};

constexpr int kRewardLineHeight = 25;
constexpr int kRewardColumnWidth = 100;
constexpr int kRewardNameX = 5;
constexpr Point kRewardIconOffset{15, -10};

} // namespace

MissionPage::MissionPage(frmAttribeMain& menu) : MenuPage(menu, Layout::MenuMission)
{
    menu.onClick(m_mainButton, [this] { ButtonMissionControls_Click(MissionKind::Main); });
    menu.onClick(m_branchButton, [this] { ButtonMissionControls_Click(MissionKind::Branch); });
}

// With fresh set, the page starts on the main missions and plays its opening; otherwise it keeps
// m_kind and asks for the finishing step at once. The slider stays hidden until that step shows it
// again.
void MissionPage::initForm(bool fresh)
{
    if (fresh)
        m_kind = MissionKind::Main;
    const bool isMain = m_kind == MissionKind::Main;
    ZGame::NewTips& marks = world().newTips;
    // Seeing the page counts as having read its marks, so they are cleared before
    // updateTablesWithNewTips copies them to the widgets below.
    marks.bMissionControlNewTips = false;
    (isMain ? marks.bMissionMainNewTips : marks.bMissionBranchNewTips) = false;

    m_list.slider().setVisible(false);
    initMissionTables();
    m_list.rewind();
    // This must follow initMissionTables: it dims or lights the new rows, and it decides from the
    // filtered list whether to show the sign for no missions.
    select(kNoRow);
    updateTablesWithNewTips();
    updateMissionButtonList();
    if (fresh)
        playOpening(0);
    else
        menu().EnterFormActionFinished();
}

void MissionPage::EnterFormActionFinished()
{
    playAnimations({1, 2});
    m_list.slider().setVisible(true);
}

void MissionPage::updateTablesWithNewTips()
{
    const ZGame::NewTips& marks = world().newTips;
    menu().showTabMark(MenuTab::Missions, marks.bMissionControlNewTips);
    m_mainButton->find("IMG_NEW_TIPS")->setVisible(marks.bMissionMainNewTips);
    m_branchButton->find("IMG_NEW_TIPS")->setVisible(marks.bMissionBranchNewTips);
}

void MissionPage::updateMissionButtonList()
{
    m_mainButton->setBright(m_kind != MissionKind::Main);
    m_branchButton->setBright(m_kind == MissionKind::Main);
}

// The lists are emptied before select runs, so it finds no rows to touch and just hides the text,
// targets and rewards.
void MissionPage::exitForm()
{
    m_missions.clear();
    m_rows.clear();
    m_list.resize(0);
    select(kNoRow);
}

void MissionPage::checkMissionList()
{
    m_missions = hero().currentMissions;
    // Filtering happens in the page's own vector. The hero's list keeps its missions of both
    // kinds, while the mission objects themselves are shared.
    std::erase_if(m_missions, [this](const Mission* mission) { return mission->kind != m_kind; });
}

void MissionPage::initMissionTables()
{
    checkMissionList();
    m_rows.clear();
    const int count = static_cast<int>(m_missions.size());
    // Rows are placed downwards from the top margin. With three missions the height asked for is 3
    // * 40 + 10 = 130; if resize returns 130, top is 125 and the rows sit at y = 85, 45 and 5,
    // leaving 5 below the last one.
    const float top = m_list.resize(count * kRowHeight + 2 * kListMargin) - kListMargin;
    for (int index = 0; index < count; ++index) {
        ui::Widget* row = frmAttribeMain::copyLayout(Layout::MissionRow);
        row->setPosition(Point(0, top - kRowHeight * (index + 1)));
        row->find("ATL_MISSION_ID")->setNumber(index + 1);
        // The index is captured by value and also stored as the tag, so a tap and a later redraw
        // reach the same mission.
        ui::Widget* button = menu().onClick(row->find("BTN_MISSION"), [this, index] { BtnMissionItems_Click(index); });
        button->setTag(index);
        m_rows.emplace_back(button);
        m_list.view().addWidget(row);
    }
    updateMissionTables();
}

void MissionPage::updateMissionTables()
{
    // The tag is used as an index without a check, which holds as long as m_rows and m_missions
    // come from the same initMissionTables run.
    for (ui::Widget* row : m_rows) {
        const Mission& mission = *m_missions[row->tag()];
        ui::Widget* name = row->find("LBL_MISSION_NAME");
        name->setText(mission.name.utf8());
        if (mission.state != MissionState::Completed)
            name->setColor(kOpenMissionColor);
    }
    updateMissionItemWithNewTips();
}

void MissionPage::updateMissionItemWithNewTips()
{
    for (ui::Widget* row : m_rows)
        row->find("IMG_NEW_TIPS")->setVisible(m_missions[row->tag()]->NewTips);
}

void MissionPage::select(int index)
{
    for (ui::Widget* row : m_rows)
        row->setBright(row->tag() != index);
    // With kNoRow there is no mission, and the steps below then hide the details instead of
    // filling them.
    const Mission* mission = rowAt(m_missions, index);
    DisplayMissionDescribe(mission);
    m_rewards->removeAllWidgets();
    m_rewards->setVisible(mission != nullptr);
    // DisplayMissionReward fills the panel as well as reporting whether it listed something, so it
    // must run after the old rewards are removed, and just once.
    find("IMG_NO_REWARD")->setVisible(mission && !DisplayMissionReward(*mission));
    find("IMG_NO_MISSION")->setVisible(m_missions.empty());
    find("IMG_MISSON_COMPELETED")->setVisible(mission && mission->state == MissionState::Completed);
}

void MissionPage::DisplayMissionDescribe(const Mission* mission)
{
    ui::Widget* description = find("LBL_MISSION_DES");
    description->setVisible(mission != nullptr);
    if (mission)
        description->setText(mission->texts.front().utf8());
    for (std::size_t i = 0; i < std::tuple_size_v<Mission::Objectives>; ++i) {
        ui::Widget* label = find(fmt::format("LBL_MISSION_TARGET{}", i));
        // A type of 0 stands for an unused target and hides its label. A missing mission, or one
        // without objectives, gives 0 for each target, so old text cannot stay on screen.
        const int type = mission && mission->hasObjectives ? mission->getMonsterType()[i] : 0;
        label->setVisible(type > 0);
        if (type > 0) {
            // An unknown type still shows its progress, with an empty name: 3 of 10 reads ":3/10".
            label->setText(fmt::format("{}:{}/{}", world().getObjectTypeName(type).value_or(GbkText()).utf8(),
                                       mission->getMonsterCount()[i], mission->getMonsterNeedCount()[i]));
        }
    }
}

ui::Widget* MissionPage::addReward(std::string_view stencil, Point position)
{
    // A clone is placed, so the stencil can serve again for the next reward. The y passed in
    // counts from the top of the panel's content, and negative values go down.
    ui::Widget* reward = m_rewardStencils->find(stencil)->clone();
    reward->setPosition({position.x, m_rewards->contentSize().height + position.y});
    m_rewards->addWidget(reward);
    return reward;
}

ui::Widget* MissionPage::addNamedReward(const GbkText& name, int count, int line)
{
    const float y = -kRewardLineHeight * line;
    ui::Widget* label = addReward("LBL_MISSION_REWARD", {kRewardNameX, y});
    label->setText(name.utf8());
    // This strip of digits draws "?" as a times sign.
    addReward("ATL_REWARD_COUNT", {label->contentSize().width + kRewardNameX, y})->setText(fmt::format("?{}", count));
    return label;
}

// Goods and equipment take a line each, then the amounts follow in columns. The running line and
// column decide the places and also the result.
bool MissionPage::DisplayMissionReward(const Mission& mission)
{
    int line = 0;
    for (const auto& [id, count] : mission.getRewardGoods()) {
        // The line moves on only when the id is known, so an unknown one leaves no gap.
        if (const GoodsBase* goods = GoodsSystem::sharedGoodsSystem().getAGoodsStencil(id))
            addNamedReward(goods->name, count, line++);
    }
    for (const auto& [id, count] : mission.getRewardEquip()) {
        const Weapon* weapon = WeaponSystem::sharedWeaponSystem().getAWeaponStencil(id);
        // A main weapon is listed just when its type is the hero's own kind; equipment for other
        // slots has no such test.
        if (weapon && (weapon->getWeaponType() != kMainWeaponSlot || weapon->type == hero().ownWeaponKind))
            addNamedReward(weapon->name, count, line++)->setColor(WeaponColorList[weapon->color]);
    }

    int column = 0;
    // The lambda reads line and column by reference at the time of the call. After two named
    // rewards, money followed by diamonds lands at x = 15 and x = 115, both at y = -10 - 50 = -60.
    const auto addAmount = [&](std::string_view stencil, int amount) {
        const Point place(kRewardIconOffset.x + kRewardColumnWidth * column,
                          kRewardIconOffset.y - kRewardLineHeight * line);
        addReward(stencil, place)->find("ATL_REWARD_VALUE")->setNumber(amount);
    };
    for (const auto& [id, amount] : mission.getRewardProperty()) {
        const RewardProperty kind{id};
        if (kind == RewardProperty::Experience) {
            ++line;
            column = 0;
            addAmount("IMG_REWARD_EXP", amount);
        } else if (isOneOf(kind, RewardProperty::Money, RewardProperty::Diamond)) {
            addAmount(kind == RewardProperty::Money ? "IMG_REWARD_MONEY" : "IMG_REWARD_STONE", amount);
            ++column;
        }
    }
    // Money or diamonds alone leave line at 0 but raise column, so both have to be tested.
    return line > 0 || column > 0;
}

void MissionPage::ButtonMissionControls_Click(MissionKind kind)
{
    // The kind is set first because initForm(false) keeps it and filters the missions by it.
    m_kind = kind;
    initForm(false);
    playEffect(Sound::Click);
}

void MissionPage::BtnMissionItems_Click(int index)
{
    select(index);
    // The mark is cleared on the shared mission object, so it stays cleared when the list is built
    // again.
    m_missions[index]->NewTips = false;
    updateMissionItemWithNewTips();
    playEffect(Sound::Click);
}

} // namespace game
