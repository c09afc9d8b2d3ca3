/*
 * Lets the player pay with tokens or money for a random prize, and shows a few sample weapons. A
 * tap on a kind stores it in m_kind and opens a dialog for the type of draw; its result leads to
 * exhibitionSacrifice, which rolls, takes the price, counts the draw, hands over the prize and
 * shows it. The result dialog can lead back to the first dialog for the same kind. The steps after
 * the tap read m_kind, so it must be set before them.
 */
#include "forms/menu/SacrificePage.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/ids/GuideScenario.h"
#include "core/input/KeyCondition.h"
#include "core/items/GoodsBase.h"
#include "core/items/WeaponSystem.h"
#include "core/tables/RewardManager.h"
#include "core/tables/RewardRolls.h"
#include "forms/frmManager.h"
#include "forms/menu/MenuList.h"
#include "forms/menu/frmSacrificeResultDialog.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {
namespace {

using KindNames = std::array<std::string_view, kSacrificeKindCount>;
// The position in this table and the next is the kind itself, and both must keep the same order.
constexpr KindNames strBTNSacrificeControl{"BTN_SACRIFICE_ITEM0", "BTN_SACRIFICE_ITEM1", "BTN_SACRIFICE_ITEM2",
                                           "BTN_SACRIFICE_ITEM3"};
constexpr KindNames strATLSacrificeControl{"ATL_SACRIFICE_ITEM0", "ATL_SACRIFICE_ITEM1", "ATL_SACRIFICE_ITEM2",
                                           "ATL_SACRIFICE_ITEM3"};

constexpr int kShowcaseCells = 6;
constexpr int kShowcaseOfferRows = 3;

/// Rows of the drop groups for the first kind; those of the other kinds follow each.
struct DrawRows {
    int ordinary;
    int guaranteed;
};
// The kind is added to the row chosen here. For kind 2 the first entry gives 19 + 2 = 21, or 104 +
// 2 = 106 with the guarantee; the second gives 73 or 110. Kinds 0 to 3 thus fill 104 to 107 and
// 108 to 111 without overlap.
constexpr EnumArray<SacrificeDraw, DrawRows, 2> kDrawRows{{{{19, 104}, {71, 108}}}};
constexpr int kGuidedRow = 31;

// No scenario has these steps at present.
constexpr GuideStep kSecondDrawStep{24};
constexpr GuideStep kSecondResultStep{25};
// Values that the level scripts know.
constexpr int kGuidedDrawDone = 2;
constexpr int kOracleDrawWanted = 1;
constexpr int kOracleDrawOffered = 1000;

/// The guides' draws come from tables of their own, and leave the guarantee alone.
bool isGuidedDraw()
{
    const int scenario = world().scriptVar(ScriptVar::Guide);
    return scenario == guide_scenario::kFirstDraw || scenario == guide_scenario::kOracleDraw;
}

// Puts the prize into the hero's hands and returns what the result dialog needs to show it. A
// weapon is also checked against the achievements, which needs the created piece and not just its
// id.
FormArgument grant(ZHero& hero, const Prize& prize)
{
    if (prize.kind == PrizeKind::Goods)
        return hero.addAGoods(prize.id, 1);
    Weapon* weapon = hero.createAWeapon(prize.id);
    world().checkAchieveSacrificeWeapon(*weapon);
    return weapon;
}

} // namespace

SacrificePage::SacrificePage(frmAttribeMain& menu) : MenuPage(menu, Layout::MenuSacrifice)
{
    // Buttons and counters are added in the order of the kinds, so the kind can index both vectors
    // later.
    for (int kind = 0; kind < kSacrificeKindCount; ++kind) {
        m_kindButtons.push_back(
            menu.onClick(strBTNSacrificeControl[kind], [this, kind] { BTN_SACRIFICE_CONTROL_Click(kind); }));
        m_tokenCounts.push_back(find(strATLSacrificeControl[kind]));
    }
    ui::Widget* showcase = find("PNL_SHOWCASE");
    for (int index = 0; index < kShowcaseCells; ++index) {
        // The widgets are numbered from 1 and the cells from 0: cell 0 is BTN_ITEMS_1.
        m_cells.push_back(menu.onClick(showcase->find(fmt::format("BTN_ITEMS_{}", index + 1)),
                                       [this, index] { BTN_DISPLAY_WP_Click(index); }));
    }
}

void SacrificePage::initForm(bool fresh)
{
    world().newTips.bSacrificeNewTips = false;
    highlight(kNoKind);
    checkSacrificeList();
    updateDisplaySacrifice();
    updateTablesWithNewTips();
    paint();
    if (fresh)
        playOpening(1);
    else
        menu().EnterFormActionFinished();
}

void SacrificePage::EnterFormActionFinished()
{
    // The script asks for the oracle draw with the value 1. Once the draw is offered the value
    // becomes 1000, so entering the page again does not offer it twice.
    if (world().scriptVar(ScriptVar::OpenSacrificePage) != kOracleDrawWanted)
        return;
    BTN_SACRIFICE_CONTROL_Click(kOracleSacrifice);
    world().setScriptVar(ScriptVar::OpenSacrificePage, kOracleDrawOffered);
}

void SacrificePage::paint()
{
    // The counts are read from the hero at each paint, so paying tokens needs no refresh of its
    // own.
    for (int kind = 0; kind < kSacrificeKindCount; ++kind)
        m_tokenCounts[kind]->setNumber(hero().sacrificeGoods[kind]->getCount());
}

void SacrificePage::updateTablesWithNewTips()
{
    menu().showTabMark(MenuTab::Sacrifice, world().newTips.bSacrificeNewTips);
}

void SacrificePage::checkSacrificeList()
{
    m_showcase.clear();
    const Table<SacrificeEquipMents>& rows = RewardManager::sharedRewardManager()->sacrificeOffers;
    // At most three rows are read, and fewer if the table is shorter.
    for (int row = 0; row < kShowcaseOfferRows && row < std::ssize(rows); ++row) {
        rows[row]->update(true);
        for (const int id : rows[row]->offers)
            m_showcase.emplace_back(WeaponSystem::sharedWeaponSystem().getAWeaponStencil(id));
    }
    // Clicks and drawing index this list by cell without a check, so it must have exactly six
    // entries. Four offers are filled up with two null ones; eight are cut to six.
    m_showcase.resize(kShowcaseCells);
}

void SacrificePage::updateDisplaySacrifice()
{
    for (int index = 0; index < kShowcaseCells; ++index)
        CellGrid::showWeapon(*m_cells[index], m_showcase[index]);
}

void SacrificePage::BTN_DISPLAY_WP_Click(int index)
{
    menu().EnterEquipDisplayWithAction(frmAttribeMain::kDetailRight, m_showcase[index]);
    playEffect(Sound::Click);
}

// The chosen kind is the one that is not bright. kNoKind is -1 and matches no button, so they all
// light up.
void SacrificePage::highlight(int kind)
{
    for (int each = 0; each < kSacrificeKindCount; ++each)
        m_kindButtons[each]->setBright(each != kind);
}

void SacrificePage::BTN_SACRIFICE_CONTROL_Click(int kind)
{
    menu().DisposeWeaponAttribeDialog();
    highlight(kind);
    m_kind = kind;
    world().addATalkingData("献祭类型", kind);
    // The step number is counted from FirstSacrifice, so the steps for the kinds must have
    // consecutive values in the order of the kinds.
    reportSteps({GuideStep{toInt(GuideStep::FirstSacrifice) + kind}});
    playEffect(Sound::Click);
    prepareSacrifice();
}

void SacrificePage::prepareSacrifice()
{
    auto* dialog = static_cast<frmSacrificeTypeDialog*>(showForm(FormId::SacrificeType, m_kind));
    // The choice is read from the dialog when its result arrives, not when the listener is added.
    // The cast relies on this form id giving that dialog type.
    dialog->addListenerCallBack(menu().lifetime().guard(
        [this, dialog](FormResult result) { BTN_SACRIFICETYPE_CallBack(result, dialog->chosenDraw()); }));
}

// kPaid means a draw for money; other results are treated as a draw with tokens. The count is
// tested here to tell the player about a shortage, before a prize is rolled.
void SacrificePage::BTN_SACRIFICETYPE_CallBack(FormResult result, SacrificeDraw draw)
{
    const bool inMoney = result == frmSacrificeTypeDialog::kPaid;
    if (!inMoney) {
        reportSteps({GuideStep::SacrificeDraw, kSecondDrawStep});
        if (hero().sacrificeGoods[m_kind]->getCount() < tokensFor(draw))
            return overlay().showText("物品数量不足");
    }
    exhibitionSacrifice(draw, inMoney);
}

int SacrificePage::dropGroupOf(SacrificeDraw draw) const
{
    // A guided draw ignores both the type of draw and the guarantee: kind 1 reads row 31 + 1 = 32.
    if (isGuidedDraw())
        return kGuidedRow + m_kind;
    const bool guaranteed = hero().checkSacrificeMinGuarantee(m_kind);
    return (guaranteed ? kDrawRows[draw].guaranteed : kDrawRows[draw].ordinary) + m_kind;
}

// The token count is tested before anything is removed, so a false result on that path leaves the
// tokens as they were.
bool SacrificePage::pay(SacrificeDraw draw, bool inMoney)
{
    if (inMoney)
        return payForSacrifice(m_kind, draw);
    GoodsBase& tokens = *hero().sacrificeGoods[m_kind];
    if (tokens.getCount() < tokensFor(draw))
        return false;
    hero().removeAGoods(tokens, tokensFor(draw));
    return true;
}

void SacrificePage::countDraw() const
{
    // Just the first guide's draw is reported as done. An oracle draw changes neither this
    // variable nor the guarantee.
    if (world().scriptVar(ScriptVar::Guide) == guide_scenario::kFirstDraw)
        world().setScriptVar(ScriptVar::GuidedSacrifice, kGuidedDrawDone);
    if (!isGuidedDraw())
        hero().updateSacrificeMinGuarantee(m_kind);
}

void SacrificePage::exhibitionSacrifice(SacrificeDraw draw, bool inMoney)
{
    // A table that gives nothing is a fault of the content, which the roll reports; the hero then keeps what it had.
    const std::optional<Prize> prize = rollSacrifice(dropGroupOf(draw), hero().level, equipmentLevel);
    // The price is taken only after a prize is known, and a failed payment ends the draw before
    // the guarantee moves or the prize is given.
    if (!prize || !pay(draw, inMoney))
        return;
    // Counting has to come after dropGroupOf, which reads the guarantee as it stood before this
    // draw.
    countDraw();
    showForm(FormId::SacrificeResult, grant(hero(), *prize))
        ->addListenerCallBack(
            menu().lifetime().guard([this](FormResult result) { BTN_SACRIFICERESULT_CallBack(result); }));
    menu().updateTablesNewTips(MenuTab::Equipment);
    menu().updateTablesNewTips(MenuTab::Items);
    // The save follows both the payment and the grant, so it holds the two together. It does not
    // wait for the result dialog to close, and it is left out during the first guide's draw.
    if (world().scriptVar(ScriptVar::Guide) != guide_scenario::kFirstDraw)
        menu().saveInUI();
}

void SacrificePage::BTN_SACRIFICERESULT_CallBack(FormResult result)
{
    reportSteps({GuideStep::SacrificeResult, kSecondResultStep});
    // A repeat goes back to the type dialog with the same m_kind, so the player chooses and pays
    // again.
    if (result == frmSacrificeResultDialog::kRepeat)
        prepareSacrifice();
}

} // namespace game
