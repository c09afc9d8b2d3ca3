/*
 * Shows the hero's goods in a grid, split into a common and a rare list, and lets the player use
 * or discard the selected one. The selection lives in the grid as an index into m_goods; paint
 * reads it to fill the detail texts, so other methods need not refresh them. Using goods takes two
 * steps: the effect comes at once, and the count and cooldown change when the message closes.
 * After a stack is gone the list is filtered again and the existing cells are redrawn.
 */
#include "forms/menu/PropPage.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/items/GoodsBase.h"
#include "core/tables/Record.h"
#include "platform/scene/ProgressTimer.h"

namespace game {
namespace {

// Ties a list to the three widgets that stand for it. The constructor and updatePropButtonList
// both walk this table, so the taps and the highlighting stay in step.
struct SubList {
    SellKind kind;
    std::string_view button, background, mark;
};

constexpr SubList kSubLists[] = {{SellKind::Common, "BTN_PROP_PROP", "BTN_PROP_PROPBG", "IMG_PROP_PROP"},
                                 {SellKind::Rare, "BTN_PROP_RARE", "BTN_PROP_RAREBG", "IMG_PROP_RARE"}};
constexpr int kColumns[] = {25, 130, 235, 340};
constexpr int kDialZ = 0;
constexpr int kDialTag = 0;

void addCoolDownDial(ui::Widget& cell, const GoodsBase& goods)
{
    auto* dial = platform::ProgressTimer::create(Sprite::create("icon/goods/goodsCoolDown2.png"));
    dial->setReversed(true);
    const int length = goods.getCoolDown();
    // The dial shows the share of the cooldown still left: 3 of 12 gives 3 * 100 / 12 = 25.
    // Multiplying first keeps the share from being cut to 0 in whole numbers, and a length of 0 is
    // caught before the division.
    dial->setPercentage(length == 0 ? 0 : goods.coolDownLeft * 100 / length);
    cell.addNode(dial, kDialZ, kDialTag);
}

} // namespace

// The icons are found through m_price, which the class declares before them and which is therefore
// already set here.
PropPage::PropPage(frmAttribeMain& menu)
    : MenuPage(menu, Layout::MenuItems), m_moneyIcon(m_price->parentWidget()->find("IMG_MONEY_ICON")),
      m_diamondIcon(m_price->parentWidget()->find("IMG_STONE_ICON"))
{
    for (const SubList& list : kSubLists) {
        for (const std::string_view name : {list.button, list.background})
            menu.onClick(name, [this, kind = list.kind] { ButtonPropControls_Click(kind); });
    }
    m_grid.onMove([this] { dismissDialogs(); });
    onClick("SV_PROP", &PropPage::PropSV_Click);
    onClick("BTN_PROPDIALOG0_USING", &PropPage::BTN_PROP_USING_Click);
    onClick("BTN_PROPDIALOG0_DISCARD", &PropPage::BTN_PROP_DIACARD_Click);
}

void PropPage::initForm(bool fresh)
{
    if (fresh) {
        m_list = SellKind::Common;
        world().newTips.bGoodsNewTips = false;
        // Cooldown dials are held back while the opening plays; EnterFormActionFinished turns them
        // on and redraws. A change of list leaves the flag as it is.
        m_showsCoolDowns = false;
    }
    m_inUse = nullptr;
    m_grid.slider().setVisible(false);
    // The cells must exist before updatePropTables can fill them, and m_goods is filtered in the
    // same call.
    initPropTables();
    m_grid.rewind();
    updatePropTables();
    updatePropButtonList();
    updateTablesWithNewTips();
    if (fresh)
        playOpening(0);
    else
        menu().EnterFormActionFinished();
}

void PropPage::EnterFormActionFinished()
{
    m_grid.slider().setVisible(true);
    m_showsCoolDowns = true;
    updatePropTables();
}

void PropPage::paint()
{
    m_grid.cull();
    const GoodsBase* goods = selectedGoods();
    m_name->setVisible(goods != nullptr);
    m_description->setVisible(goods != nullptr);
    m_moneyIcon->setVisible(goods && goods->priceType == Currency::Money);
    m_diamondIcon->setVisible(goods && goods->priceType == Currency::Diamond);
    // The price follows the two icons, so goods priced in neither money nor diamonds show no
    // number.
    m_price->setVisible(m_moneyIcon->isVisible() || m_diamondIcon->isVisible());
    if (!goods)
        return;
    m_name->setText(goods->name.utf8());
    m_description->setText(goods->description.utf8());
    if (m_price->isVisible())
        m_price->setNumber(goods->price);
}

void PropPage::updateTablesWithNewTips()
{
    menu().showTabMark(MenuTab::Items, world().newTips.bGoodsNewTips);
}

// The selection is not explicitly dropped here; callers that want it gone call forgetSelection as
// well.
void PropPage::dismissDialogs()
{
    m_grid.cleanItemsEffect();
    hideDialog(Layout::Dialog2);
    hideDialog(Layout::Dialog3);
}

void PropPage::exitForm()
{
    m_goods.clear();
    m_grid.clear();
}

void PropPage::checkGoodsList()
{
    // The page filters its own vector of references, and the hero keeps the full list.
    m_goods = hero().ownedGoods;
    std::erase_if(m_goods, [this](const GoodsBase* goods) { return goods->sellKind != m_list; });
}

void PropPage::initPropTables()
{
    checkGoodsList();
    m_grid.build(m_goods.size(), kColumns, [this](int index) { BtnPropItems_Click(index); });
}

void PropPage::updatePropTables()
{
    for (ui::Widget* cell : m_grid.cells()) {
        const GoodsBase* goods = rowAt(m_goods, cell->tag());
        // A cell can have no goods behind it. When the third of five is used up, the last two move
        // one place forward and the fifth cell is drawn empty, without the grid being built anew.
        if (!goods) {
            CellGrid::showWeapon(*cell, nullptr);
            continue;
        }
        frmBase::displayGoodsBase(*goods, *cell);
        cell->find("LBL_ITEMS_NAME")->setVisible(false);
        cell->setEnabled(true);
        if (goods->cooling && m_showsCoolDowns)
            addCoolDownDial(*cell, *goods);
    }
    updatePropItemWithNewTips();
}

void PropPage::updatePropItemWithNewTips()
{
    for (ui::Widget* cell : m_grid.cells()) {
        const GoodsBase* goods = rowAt(m_goods, cell->tag());
        cell->find("IMG_NEW_TIPS")->setVisible(goods && goods->newTips);
    }
}

void PropPage::updatePropButtonList()
{
    for (const SubList& list : kSubLists) {
        find(list.button)->setBright(list.kind != m_list);
        find(list.background)->setBright(list.kind != m_list);
        find(list.mark)->setVisible(list.kind == m_list);
    }
}

GoodsBase* PropPage::selectedGoods() const
{
    return rowAt(m_goods, m_grid.selectedIndex());
}

void PropPage::ButtonPropControls_Click(SellKind list)
{
    // Set before initForm(false), which keeps this value and filters by it.
    m_list = list;
    dismissDialogs();
    initForm(false);
    playEffect(Sound::Click);
}

void PropPage::PropSV_Click()
{
    dismissDialogs();
    m_grid.forgetSelection();
}

void PropPage::BtnPropItems_Click(int index)
{
    GoodsBase* goods = rowAt(m_goods, index);
    if (!goods)
        return;
    // The old highlight and dialogs go first, then the new cell is selected; the dialog's place is
    // read from that cell, so updateItemsEffect has to come before showDialog.
    dismissDialogs();
    m_grid.updateItemsEffect(index);
    showDialog(Layout::Dialog2, m_grid.selectedCell()->worldPosition());
    goods->newTips = false;
    updatePropItemWithNewTips();
    playEffect(Sound::Click);
}

// The checks run from the most general to the most passing: rare goods are refused, goods that
// open the sacrifice tab switch to it and are not used up, and goods still cooling are refused.
// Nothing about the goods changes before these checks have passed.
void PropPage::BTN_PROP_USING_Click()
{
    GoodsBase* goods = selectedGoods();
    if (!goods)
        return;
    world().addATalkingData("使用道具");
    if (goods->sellKind != SellKind::Common)
        return refuseWithMessage("物品不可使用，仅供出售"_gbk);
    if (goods->opensSacrifice()) {
        menu().switchTo(MenuTab::Sacrifice);
        playEffect(Sound::Click);
        return;
    }
    dismissDialogs();
    if (goods->cooling)
        return refuseWithMessage("物品冷却中，无法使用"_gbk);

    goods->affactObject(&hero());
    // Remembered here because the selection may have changed by the time the message is closed.
    m_inUse = goods;
    if (frmBase* message = frmAttribeMain::tell(goods->effectText))
        message->addListenerCallBack(
            menu().lifetime().guard(std::bind_front(&PropPage::BTN_PROP_USING_CallBack, this)));
    playEffect(Sound::Click);
}

void PropPage::BTN_PROP_USING_CallBack(FormResult)
{
    // Taking the pointer out makes a second call do nothing. The local reference keeps the goods
    // alive through removeAGoods, as their count is read afterwards.
    const RefPtr<GoodsBase> goods = std::exchange(m_inUse, nullptr);
    if (!goods)
        return;
    hero().removeAGoods(*goods, 1);
    // The cooldown starts before the redraw below, which puts the dial on the cell.
    ZObject::setGoodsCoolDown(*goods);
    if (goods->getCount() <= 0) {
        // With the stack gone, the old index would point to the goods that moved into its place,
        // so the selection is dropped.
        m_grid.forgetSelection();
        checkGoodsList();
    }
    updatePropTables();
    dismissDialogs();
    playEffect(Sound::Click);
}

void PropPage::BTN_PROP_DIACARD_Click()
{
    menu().ask("是否确定丢弃该物品"_gbk, [this](FormResult answer) { BTN_PROP_DIACARD_CallBack(answer); });
    playEffect(Sound::Click);
}

void PropPage::BTN_PROP_DIACARD_CallBack(FormResult answer)
{
    // The selection is looked up when the answer arrives and not when the question is asked, so it
    // may be empty by then.
    GoodsBase* goods = selectedGoods();
    if (answer != FormResult::Yes || !goods)
        return;
    // The whole stack goes at once. The pointer must not be used after checkGoodsList, since
    // m_goods may have held the last reference.
    hero().removeAGoods(*goods, goods->getCount());
    checkGoodsList();
    dismissDialogs();
    m_grid.forgetSelection();
    updatePropTables();
}

} // namespace game
