/*
 * Runs the shop's tabs, grid, selection and quantity. The current tab fills m_entries, the grid's
 * cells point into that list by index, and selected() turns the grid's index back into an entry.
 * Prices and the total are worked out afresh from that entry, the tab and m_quantity, so nothing
 * is cached between clicks. A change of list therefore has to go with a refill of the cells and,
 * if the chosen entry is gone, with dropSelection(). update() repeats the culling, the total and
 * the balances while the form is open.
 */
#include "screens/shop/frmShopping.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/ids/RecordName.h"
#include "core/items/GoodsBase.h"
#include "core/items/Weapon.h"
#include "core/save/GameRecord.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {
namespace {

// By tab.
constexpr std::array strBTNControlBG{"BTN_SHOP_BUYBG", "BTN_SHOP_SELLBG"};
constexpr std::array strIMGControlBG{"IMG_SHOP_BUYBG", "IMG_SHOP_SELLBG"};
/// By `Currency`.
constexpr std::array kCurrencyPictures{"IMG_SHOP_EXPLOIT", "IMG_SHOP_MONEY", "IMG_SHOP_DIAMOND", "IMG_SHOP_TOWERVALUE"};
// Shown by displayGoods() for a goods entry, and hidden again by update() once nothing is
// selected.
constexpr std::array kGoodsPreview{"BTN_GOODS_WP", "IMG_GOODS_ICON", "LBL_GOODS_NAME", "LBL_GOODS_DES"};

constexpr std::array kColumns{5, 110, 215};
constexpr Point kDetailOrigin{480, 50};
constexpr float kDetailScale = 0.68f;
constexpr Point kLargeDetailOrigin{80, 40};
constexpr float kLargeDetailScale = 0.8f;

constexpr int kMostAtOnce = 999;
constexpr std::string_view kRepeat = "quantity";
constexpr float kRepeatDelaySeconds = 2;
constexpr float kRepeatSeconds = 0.05f;

} // namespace

frmShopping::frmShopping() : frmBase(FormId::Shopping, LayerClass::Dialog) {}

frmShopping::~frmShopping()
{
    logDebug("closed frmShopping");
}

bool frmShopping::init()
{
    takeLayout(Layout::MenuShop);
    m_grid.emplace(*this, "SV_SHOPITEMS", "SLD_SHOPITEMS");
    // Moving the grid drops the selection, which also closes the weapon details and puts the
    // quantity back to 1.
    m_grid->onMove([this] { dropSelection(); });
    for (const Tab tab : {Tab::Buy, Tab::Sell})
        onClick(strBTNControlBG[toInt(tab)], [this, tab] { BTN_SHOP_CONTROL_Click(tab); });
    onClick("BTN_SHOP_CONFIRM", &frmShopping::BTN_SHOP_CONFIRM_Click);
    // While one quantity button is held, touchQuantity() makes the other untouchable. The layout
    // outlives the form, so both are made touchable again here in case the last form closed in
    // mid-press.
    onClick("BTN_NUM_ADD", &frmShopping::BTN_NUM_ADD_Click)->setTouchable(true);
    onClick("BTN_NUM_MINUS", &frmShopping::BTN_NUM_MINUS_Click)->setTouchable(true);
    onClick("BTN_GOODS_WP", &frmShopping::BTN_GOODS_WP_Click);
    onClick("BTN_GOODS_TOP", &frmShopping::BTN_GOODS_TOP_Click)->setEnabled(false);
    onClick("BTN_SELLALL", &frmShopping::BTN_SELL_ALL_Click);
    onClick("BTN_EXIT", &frmShopping::BTN_EXIT_Click);
    find("BTN_BUY_COUNTCONTROL")->setEnabled(false);
    scheduleUpdate();
    return true;
}

void frmShopping::initForm(const FormArgument& merchant)
{
    // RefPtr keeps the merchant alive for as long as the form. Without one in the argument, a
    // newly created merchant stands in, so the code below can use m_merchant unchecked.
    m_merchant = merchant.object<Merchant>();
    if (!m_merchant) {
        logError("the shop was opened without a merchant");
        m_merchant = Merchant::create();
    }
    // Comes before updateShopObjectList(), which asks the merchant for the goods list.
    m_merchant->updateRareList();
    m_tab = Tab::Buy;

    setText(find("LBL_MERCHANT"), m_merchant->name);
    // Merchants that are not ordinary only sell to the hero, so their Sell tab is disabled.
    find(strBTNControlBG[toInt(Tab::Sell)])->setEnabled(m_merchant->isOrdinary());
    for (const char* name : {"ATL_TOTAL_EXPLOIT", "IMG_TOTAL_EXPLOIT"})
        find(name)->setVisible(m_merchant->kind == Merchant::kExploitKind);
    for (const char* name : {"ATL_TOWERVALUE", "IMG_TOWERVALUE"})
        find(name)->setVisible(m_merchant->kind == Merchant::kTowerKind);
    playEffect(m_merchant->sellsGoods ? Sound::GoodsMerchant : Sound::EquipMerchant);
    find("IMG_GOODS_BG")->setVisible(m_merchant->sellsGoods);

    updateGoodsCount();
    updateShopObjectList();
    initShopForm(true);
    UpdateControlsWithTables();
    showWallet();
    hideAllPriceType();
    find("ATL_SHOP_TOTALPRICE")->setVisible(false);
    for (const char* name : kGoodsPreview)
        find(name)->setVisible(false);
}

void frmShopping::update(float)
{
    // The visibility follows the grid's selection on each update, so code that drops the selection
    // need not hide the preview itself.
    const bool hasSelection = m_grid->selectedCell();
    find("IMG_ICON_DEFAULT")->setVisible(!hasSelection);
    find("ATL_SHOP_TOTALPRICE")->setVisible(hasSelection);
    if (!hasSelection) {
        for (const char* name : kGoodsPreview)
            find(name)->setVisible(false);
    }
    handleShopTables();
    displayGoodsCount();
    showWallet();
}

void frmShopping::BTN_EXIT_Click()
{
    GameRecord::sharedGameRecord().saveRMS(record::kGameData);
    DismissWeaponDisplayAttribe();
    // The layout outlives the form, and its cells may hold armatures.
    m_grid->clear();
    if (world().handOver.shopOpenedFromTown)
        dismissToPreviousState();
    else
        dismiss();
}

// ---- Tabs and the grid

void frmShopping::BTN_SHOP_CONTROL_Click(Tab tab)
{
    world().addATalkingData("商店界面按钮", toInt(tab));
    // exchange() stores the new tab and returns the old one. A click on the tab already open ends
    // here and keeps the selection and scroll position.
    if (std::exchange(m_tab, tab) == tab)
        return;
    // The selection is an index into the old tab's list. Kept across the switch, it would point at
    // an unrelated entry of the new one.
    dropSelection();
    UpdateControlsWithTables();
    updateShopObjectList();
    initShopForm(true);
}

void frmShopping::UpdateControlsWithTables()
{
    for (const Tab tab : {Tab::Buy, Tab::Sell}) {
        ui::Widget* button = find(strBTNControlBG[toInt(tab)]);
        button->setBright(tab != m_tab);
        button->find("BTN_LINK")->setBright(tab != m_tab);
        find(strIMGControlBG[toInt(tab)])->setVisible(tab == m_tab);
    }
}

void frmShopping::updateShopObjectList()
{
    find("IMG_BUY")->setVisible(!isSelling());
    find("IMG_SELL")->setVisible(isSelling());
    find("BTN_SELLALL")->setEnabled(isSelling());
    find("LBL_SELLALL")->setEnabled(isSelling());

    // Each entry made here for the Sell tab holds either a weapon or goods, with the other pointer
    // null. The list is a snapshot of what the hero owns, so refreshAfterTrade() has to take it
    // again after a sale.
    m_entries.clear();
    if (!isSelling()) {
        m_entries = m_merchant->getGoodsList();
    } else if (m_merchant->sellsGoods) {
        for (GoodsBase* goods : world().hero->ownedGoods)
            m_entries.push_back({nullptr, goods});
    } else {
        for (Weapon* weapon : world().hero->bag)
            m_entries.push_back({weapon, nullptr});
    }
}

void frmShopping::initShopForm(bool rewind)
{
    // Cells must be built for the new entry count before they are filled. A trade skips this step
    // and only refills the existing cells, which leaves the scroll position alone.
    initShoppingTables();
    if (rewind)
        m_grid->rewind();
    updateShoppingTables();
}

void frmShopping::initShoppingTables()
{
    m_grid->build(m_entries.size(), kColumns, [this](int index) { BtnShopItems_Click(index); });
}

void frmShopping::updateShoppingTables()
{
    for (ui::Widget* cell : m_grid->cells()) {
        // The tag is the cell's index in m_entries. After a trade there can be more cells than
        // entries: when the last of 10 goods is sold out, the cell tagged 9 gets an empty entry
        // and showGoodsCell() hides it.
        const RewardItem entry = cell->tag() < std::ssize(m_entries) ? m_entries[cell->tag()] : RewardItem{};
        if (m_merchant->sellsGoods)
            showGoodsCell(*cell, entry.goods);
        else
            CellGrid::showWeapon(*cell, entry.weapon);
    }
}

void frmShopping::showGoodsCell(ui::Widget& cell, const GoodsBase* goods) const
{
    cell.setVisible(goods != nullptr);
    if (!goods)
        return CellGrid::showWeapon(cell, nullptr);
    displayGoodsBase(*goods, cell);
    cell.find("LBL_ITEMS_NAME")->setVisible(false);
    // A count is shown only for goods the hero owns, not for the merchant's stock.
    cell.find("ATL_ITEMS_COUNT")->setVisible(isSelling());
    cell.setEnabled(true);
}

// ---- The selection

RewardItem frmShopping::selected() const
{
    const int index = m_grid->selectedIndex();
    // Gives an empty entry both without a selection and when the index lies past a list that has
    // shrunk.
    return index >= 0 && index < std::ssize(m_entries) ? m_entries[index] : RewardItem{};
}

void frmShopping::BtnShopItems_Click(int index)
{
    // A cell left over from a longer list can still carry a tag past the end.
    if (index >= std::ssize(m_entries))
        return;
    if (const RewardItem& entry = m_entries[index]; entry.goods)
        displayGoods(*entry.goods);
    else
        displayWeapon(entry.weapon);
    // The grid gets the new index before updateGoodsCount(), which reads selected() to decide
    // whether a quantity can be chosen and what the total is.
    m_grid->updateItemsEffect(index);
    updateGoodsCount();
}

void frmShopping::displayGoods(const GoodsBase& goods)
{
    find("IMG_ICON_DEFAULT")->setVisible(false);
    for (const char* name : kGoodsPreview)
        find(name)->setVisible(true);
    const std::string frame = world().getIcon(IconKind::Rank, goods.color);
    find("BTN_GOODS_WP")->setPictures(frame, frame, frame);
    find("IMG_GOODS_ICON")->setPicture(world().getIcon(IconKind::Goods, goods.classId));
    setText(find("LBL_GOODS_NAME"), goods.name);
    setText(find("LBL_GOODS_DES"), goods.description);
}

void frmShopping::displayWeapon(Weapon* weapon)
{
    EnterEquipDisplayWithAction(weapon, kDetailOrigin, kDetailScale);
}

void frmShopping::BTN_GOODS_WP_Click()
{
    if (const RewardItem entry = selected(); entry.weapon) {
        EnterEquipDisplayWithAction(entry.weapon, kLargeDetailOrigin, kLargeDetailScale);
        // This widget is enabled only while the large details are open, and a click on it closes
        // them.
        find("BTN_GOODS_TOP")->setEnabled(true);
    }
}

void frmShopping::BTN_GOODS_TOP_Click()
{
    DismissWeaponDisplayAttribe();
    find("BTN_GOODS_TOP")->setEnabled(false);
}

void frmShopping::EquipDisplayAttribeFinished(FormResult result)
{
    // `No` is the close button of the details.
    if (result == FormResult::No)
        dropSelection();
}

void frmShopping::DismissAllShopItemsDialog()
{
    // Forgetting comes first, so that updateGoodsCount() finds no entry, turns the quantity
    // control off and computes a total of 0.
    m_grid->forgetSelection();
    updateGoodsCount();
}

void frmShopping::dropSelection()
{
    DismissWeaponDisplayAttribe();
    DismissAllShopItemsDialog();
}

// ---- The quantity and the total

void frmShopping::touchQuantity(int step, std::string_view otherButton, ui::TouchPhase phase)
{
    // Moving the finger neither ends a press nor counts as a step.
    if (phase == ui::TouchPhase::Moved)
        return;
    const bool held = phase == ui::TouchPhase::Began;
    find(otherButton)->setTouchable(!held);
    find("BTN_BUY_COUNTCONTROL")->setEnabled(held);
    if (held) {
        // A press held for two seconds starts repeating, at about 20 steps a second.
        const auto repeat = [this, step](float) { stepQuantity(step); };
        return schedule(kRepeat, kRepeatSeconds, repeat, kRepeatDelaySeconds);
    }
    // A short tap lifts before the repeat has fired, so its single step is made here. After a long
    // hold m_hasStepped is true and lifting adds nothing. A cancelled touch makes no step of its
    // own either.
    if (phase == ui::TouchPhase::Ended && !m_hasStepped)
        stepQuantity(step);
    m_hasStepped = false;
    unschedule(kRepeat);
}

void frmShopping::stepQuantity(int step)
{
    m_hasStepped = true;
    const RewardItem entry = selected();
    // Weapons are traded one at a time: without goods the quantity stays at the 1 that
    // updateGoodsCount() set.
    if (!entry.goods)
        return;
    const int most = isSelling() ? entry.goods->getCount() : kMostAtOnce;
    m_quantity += step;
    // The quantity wraps at both ends. With 5 owned on the Sell tab, a step up from 5 gives 1 and
    // a step down from 1 gives 5. When buying, the upper end is 999.
    if (m_quantity > most)
        m_quantity = 1;
    else if (m_quantity < 1)
        m_quantity = most;
    displayGoodsCount();
}

void frmShopping::updateGoodsCount()
{
    find("IMG_BUY_COUNTCONTROL")->setEnabled(selected().goods != nullptr);
    m_quantity = 1;
    displayGoodsCount();
}

void frmShopping::displayGoodsCount()
{
    find("ATL_GOODS_COUNT")->setNumber(m_quantity);
    hideAllPriceType();
    // Without a selection the currency is None, which has no picture. The range check keeps it
    // from being used as an index.
    if (const Currency currency = getPriceType(); isWithin(currency, Currency::Exploit, Currency::TowerValue))
        find(kCurrencyPictures[toInt(currency)])->setVisible(true);
    ui::Widget* price = find("ATL_SHOP_TOTALPRICE");
    price->setNumber(total());
    // Red marks a purchase the hero cannot afford. A sale is white whatever the balance.
    price->setColor(isSelling() || canAfford() ? frmPromptTips::kWhite : frmPromptTips::kRed);
}

void frmShopping::hideAllPriceType()
{
    for (const char* name : kCurrencyPictures)
        find(name)->setVisible(false);
}

void frmShopping::showWallet()
{
    find("ATL_TOTAL_EXPLOIT")->setNumber(world().hero->getExploit());
    find("ATL_TOWERVALUE")->setNumber(world().hero->getTowerValue());
}

} // namespace game
