#include "screens/titles/frmMilitaryTitle.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/ids/GuideScenario.h"
#include "core/input/KeyCondition.h"
#include "core/items/WeaponTables.h"
#include "core/tables/ProgressRecords.h"
#include "core/world/ZGame.h"
#include "forms/menu/AttributeLabels.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kRowHeight = 55;
constexpr std::array kBonusColumns{10, 150};
constexpr int kBonusRowHeight = 25;
constexpr int kFirstBonusDrop = 35;
constexpr std::string_view kPromotion = "Animation1";

ZHero& hero()
{
    return *world().hero;
}

ui::Widget* addCopy(const ui::Widget& stencil, ui::Widget& holder, Point position)
{
    ui::Widget* copy = stencil.clone();
    copy->setVisible(true);
    copy->setPosition(position);
    holder.addWidget(copy);
    return copy;
}

void showPictures(ui::Widget& holder, const MilitaryTitle& title)
{
    holder.find("IMG_TITLE_NAME")->setPicture(fmt::format("icon/titleName/{}.png", title.namePicture));
    holder.find("IMG_TITLE_ICON")->setPicture(fmt::format("icon/titleICON/{}.png", title.icon));
}

} // namespace

frmMilitaryTitle::frmMilitaryTitle() : frmBase(FormId::MilitaryTitle, LayerClass::Dialog) {}

bool frmMilitaryTitle::init()
{
    takeLayout(Layout::MilitaryTitle);
    m_list = find<ui::ScrollView>("SV_TITLE");
    m_details = find("PNL_DETAILS");
    m_bonuses = find("PNL_DISPLAY_ATT");
    m_bonusesHome = m_bonuses->position();
    m_cover = find("BTN_TOP");
    onClick("BTN_PROMOTE", &frmMilitaryTitle::BTN_PROMOTE_Click);
    onClick("BTN_EXIT", &frmMilitaryTitle::BTN_EXIT_Click);
    return true;
}

void frmMilitaryTitle::initForm(const FormArgument&)
{
    initTitleTables();
    updateTitleTables();
    checkFitTitle();
    m_cover->setEnabled(true);
    playAnimation(Layout::MilitaryTitle, kOpening, &frmMilitaryTitle::EnterFormActionFinished);
}

void frmMilitaryTitle::EnterFormActionFinished()
{
    m_cover->setEnabled(false);
    bool& taught = hero().progress.bMilitaryTeachingAcomplished;
    if (!taught && isMilitaryNeedTeaching())
        world().keyCondition->initKeyConditions(guide_scenario::kTitle);
    else
        taught = true;
}

bool frmMilitaryTitle::isMilitaryNeedTeaching()
{
    return std::ranges::none_of(hero().militaryTitles, [](const MilitaryTitle* title) { return title->bFinished; });
}

// ---- The list

void frmMilitaryTitle::initTitleTables()
{
    ExitForm();
    const int count = static_cast<int>(hero().militaryTitles.size());
    m_list->setInnerSize(Size(m_list->contentSize().width, count * kRowHeight));
    const ui::Widget& stencil = *find("PNL_TITLE_STENCIL");
    for (int i = 0; i < count; ++i) {
        ui::Widget* row = addCopy(stencil, *m_list, Point(0, m_list->innerSize().height - kRowHeight * (i + 1)));
        onClick(row->find("BTN_TITLE_STENCIL"), &frmMilitaryTitle::BtnTitleItems_Click)->setTag(i);
    }
    initScrollView(*m_list);
}

void frmMilitaryTitle::updateTitleTables()
{
    const int fightingValue = hero().getFightingValue();
    bool earlierOwned = true;
    for (ui::Widget* row : m_list->widgets()) {
        const MilitaryTitle& title = *hero().militaryTitles[row->find("BTN_TITLE_STENCIL")->tag()];
        showPictures(*row, title);
        const bool inReach = title.bFinished || fightingValue >= title.requiredFightingValue;
        row->find("IMG_LENS")->setVisible(!earlierOwned || !inReach);
        earlierOwned = earlierOwned && title.bFinished;
    }
}

void frmMilitaryTitle::checkFitTitle()
{
    if (const auto rows = m_list->widgets(); !rows.empty())
        changeSelectedTitle(*rows.front()->find("BTN_TITLE_STENCIL"));
}

void frmMilitaryTitle::BtnTitleItems_Click(ui::Widget& button)
{
    if (&button == m_selected.get())
        return;
    playEffect(Sound::Click);
    changeSelectedTitle(button);
}

void frmMilitaryTitle::changeSelectedTitle(ui::Widget& button)
{
    if (m_selected)
        m_selected->setBright(true);
    m_selected = &button;
    button.setBright(false);
    RefreshTitleDisplay();
}

// ---- The selected title

MilitaryTitle& frmMilitaryTitle::selectedTitle() const
{
    return *hero().militaryTitles[m_selected->tag()];
}

void frmMilitaryTitle::RefreshTitleDisplay()
{
    const MilitaryTitle& title = selectedTitle();
    showBonuses();
    showPictures(*m_details, title);
    find("IMG_TITLE_COMPELETED")->setVisible(title.bFinished);
    find("BTN_PROMOTE")->setEnabled(!title.bFinished);
    RefreshCurrencyDisplay();
}

void frmMilitaryTitle::showBonuses()
{
    m_bonuses->removeAllWidgets();
    const auto& bonuses = selectedTitle().bonuses;
    const float top = m_bonuses->contentSize().height - kFirstBonusDrop;
    std::size_t shown = 0;
    for (int i = 0; i < std::ssize(bonuses); ++i) {
        if (bonuses[i] == 0)
            continue;
        const auto row = static_cast<float>(shown / kBonusColumns.size());
        const Point place(kBonusColumns[shown++ % kBonusColumns.size()], top - kBonusRowHeight * row);
        ui::Widget* item = addCopy(*find("PNL_ATT_STENCIL"), *m_bonuses, place);
        item->setName("");
        item->find("LBL_DEPUTY_NAME")->setText(strWeaponDeputyAttribe[i]);
        // In a strip of digits "<" is the plus sign.
        item->find("ATL_DEPUTY_VALUE")->setText("<" + digitsOf(EquipAttribute{i}, bonuses[i]));
    }
    // The rows hang from the top; fewer than fill the list are moved down to stand in its middle.
    const auto rows = static_cast<float>((shown + kBonusColumns.size() - 1) / kBonusColumns.size());
    const float topMargin = kFirstBonusDrop - kBonusRowHeight;
    const float bottomMargin = top - kBonusRowHeight * (rows - 1);
    const float sink = std::max(0.0f, (bottomMargin - topMargin) / 2);
    m_bonuses->setPosition({m_bonusesHome.x, m_bonusesHome.y - std::trunc(sink)});
}

void frmMilitaryTitle::RefreshCurrencyDisplay()
{
    const MilitaryTitle& title = selectedTitle();
    const auto show = [&](std::string_view name, int needed, int own) {
        const Color verdict = own < needed ? frmPromptTips::kRed : frmPromptTips::kGreen;
        find(name)->setNumber(needed);
        find(name)->setColor(title.bFinished ? frmPromptTips::kWhite : verdict);
    };
    show("ATL_NEED_FIGHTING", title.requiredFightingValue, hero().getFightingValue());
    show("ATL_BUY_DIAMOND", title.diamondCost, hero().getDiamond());
    show("ATL_BUY_MONEY", title.moneyCost, hero().getMoney());
}

// ---- Gaining it

void frmMilitaryTitle::BTN_PROMOTE_Click()
{
    hero().progress.bMilitaryTeachingAcomplished = true;
    world().keyCondition->hitKeyConditionsEnd(GuideStep::PromoteTitle);
    playEffect(Sound::Click);
    if (m_selected)
        checkPromoteNeedDiamond();
}

void frmMilitaryTitle::checkPromoteNeedDiamond()
{
    MilitaryTitle& title = selectedTitle();
    const int index = m_selected->tag();
    if (index > 0 && !hero().militaryTitles[index - 1]->bFinished)
        return frmPromptTips::mInstance->showText("需要先达成前一军衔"_gbk);
    if (hero().getFightingValue() < title.requiredFightingValue)
        return frmPromptTips::mInstance->showText("战力不足"_gbk);
    if (!hero().isDiamondEnough(title.diamondCost) || !hero().isMoneyEnough(title.moneyCost))
        return;

    gain(title);
    updateTitleTables();
    RefreshTitleDisplay();
    m_cover->setEnabled(true);
    playAnimation(Layout::MilitaryTitle, kPromotion, &frmMilitaryTitle::AccomplishedActionFinished);
}

void frmMilitaryTitle::gain(MilitaryTitle& title)
{
    frmPromptTips::mInstance->checkFightingValueBegin();
    hero().removeAllBuffAffect();
    title.bFinished = true;
    hero().currentTitle = &title;
    world().titleChanged = true;
    hero().addDiamond(-title.diamondCost, true);
    hero().addMoney(-title.moneyCost, true);
    hero().updateAllAttribute();
    hero().addAllBuffAffect();
    frmPromptTips::mInstance->checkFightingValueEnd();
}

void frmMilitaryTitle::AccomplishedActionFinished()
{
    m_cover->setEnabled(false);
    playEffect(Sound::Graded);
}

// ---- Leaving

void frmMilitaryTitle::ExitForm()
{
    m_selected = nullptr;
    m_list->removeAllWidgets();
    m_bonuses->removeAllWidgets();
}

void frmMilitaryTitle::BTN_EXIT_Click()
{
    ExitForm();
    frmPromptTips::mInstance->resumeArrow();
    MusicInfo::sharedMusicInfo().resumeAllEffect();
    playEffect(Sound::Click);
    dismissToPreviousState();
}

} // namespace game
