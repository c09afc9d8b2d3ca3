// Prices, buying and selling.
#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/ids/RecordName.h"
#include "core/items/GoodsBase.h"
#include "core/items/Weapon.h"
#include "core/save/GameRecord.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "online/OnlineState.h"
#include "screens/shop/frmSelling.h"
#include "screens/shop/frmShopping.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

// The question takes the total as its one argument. The shortage text is shown as it stands.
struct CurrencyWords {
    fmt::format_string<int> question;
    std::string_view shortage;
};
/// By `Currency`.
const CurrencyWords kCurrencyWords[] = {{"需要花费{}功勋，是否购买?", "功勋值不足，无法购买"},
                                        {"需要花费{}金币，是否购买?", "金币不足，无法购买"},
                                        {"需要花费{}钻石，是否购买?", "钻石不足，无法购买"},
                                        {"需要花费{}断罪徽章，是否购买?", "断罪徽章不足，无法购买"}};
// Indexed by the colour number that frmSelling reports, from 0 to kSellableColorCount - 1.
constexpr std::array<std::string_view, kSellableColorCount> kColorNames{"白色物品", "绿色物品", "蓝色物品", "橙色物品",
                                                                        "红色物品", "紫色物品", "粉色物品"};

ZHero& hero()
{
    return *world().hero;
}

// Caps large amounts at the top of int instead of letting them wrap to a negative number:
// 3,000,000,000 becomes 2,147,483,647.
int saturated(std::int64_t amount)
{
    return static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()));
}

// The entry must hold goods or a weapon. An empty one would dereference null.
int colorOf(const RewardItem& entry)
{
    return entry.goods ? entry.goods->color : entry.weapon->color;
}

/// Takes it from the hero, and gives what it is worth in money.
std::int64_t handOver(const RewardItem& entry, int count)
{
    // A weapon entry stands for a single piece, so count matters only for goods.
    if (entry.weapon) {
        hero().removeAEquipment(entry.weapon);
        return entry.weapon->sellPrice();
    }
    hero().removeAGoods(entry.goods->classId, count);
    // Multiplied in 64 bits, since a price times a count can exceed int. Callers cap the result
    // with saturated().
    return std::int64_t{count} * entry.goods->sellPrice();
}

void payExploit(int amount)
{
    world().checkAchieveResumeExploit();
    hero().addExploit(-amount);
    NetObject& self = *world().online->self;
    // The online profile takes over the balance as it stands after the deduction, so this has to
    // follow addExploit().
    self.setExploit(hero().getExploit());
    self.updateMYInfos();
    // One commit, so that no crash can part the purchase from its price.
    GameRecord::sharedGameRecord().saveRMS({record::kJournal, record::kNetObject});
}

void pay(Currency currency, int amount)
{
    if (currency == Currency::Exploit)
        payExploit(amount);
    else if (currency == Currency::Money)
        hero().addMoney(-amount, true);
    else if (currency == Currency::Diamond)
        hero().addDiamond(-amount, true);
    else if (currency == Currency::TowerValue)
        hero().addTowerValue(-amount);
}

} // namespace

// ---- Prices

Currency frmShopping::getPriceType() const
{
    const RewardItem entry = selected();
    if (!entry.goods && !entry.weapon)
        return Currency::None;
    // Sales bring in money, whatever currency the item is bought with.
    if (isSelling())
        return Currency::Money;
    if (entry.goods)
        return entry.goods->priceType;
    if (m_merchant->isOrdinary())
        return entry.weapon->priceType;
    // A special merchant sets the currency for weapons itself. getWeaponSinglePrice() makes the
    // same choice between exploitPrice and towerPrice, and the two must agree or the number would
    // be charged in the wrong currency.
    return m_merchant->kind == Merchant::kExploitKind ? Currency::Exploit : Currency::TowerValue;
}

int frmShopping::getSinglePrice() const
{
    const RewardItem entry = selected();
    if (entry.goods)
        return getGoodsBaseSinglePrice(*entry.goods, isSelling());
    return entry.weapon ? getWeaponSinglePrice(*entry.weapon, isSelling()) : 0;
}

int frmShopping::getGoodsBaseSinglePrice(const GoodsBase& goods, bool sell)
{
    return sell ? goods.sellPrice() : goods.price;
}

int frmShopping::getWeaponSinglePrice(const Weapon& weapon, bool sell) const
{
    if (sell)
        return weapon.sellPrice();
    if (m_merchant->isOrdinary())
        return weapon.price;
    return m_merchant->kind == Merchant::kExploitKind ? weapon.exploitPrice : weapon.towerPrice;
}

int frmShopping::total() const
{
    // With a price of 5,000,000 and a quantity of 999 the product is 4,995,000,000, which is
    // capped at 2,147,483,647.
    return saturated(std::int64_t{getSinglePrice()} * m_quantity);
}

bool frmShopping::canAfford() const
{
    switch (getPriceType()) {
    case Currency::Exploit:
        return hero().isExploitEnough(total());
    case Currency::Money:
        return hero().isMoneyEnough(total());
    case Currency::Diamond:
        return hero().isDiamondEnough(total());
    case Currency::TowerValue:
        return hero().isTowerValueEnough(total());
    default:
        // Reached for None, so without a selection nothing is affordable. BUY_CallBack() relies on
        // this to buy nothing if the selection has gone since the question.
        return false;
    }
}

// ---- One entry

void frmShopping::BTN_SHOP_CONFIRM_Click()
{
    world().addATalkingData("商店卖入卖出确定");
    if (!m_grid->selectedCell() || m_quantity <= 0) // NOLINT(bugprone-unchecked-optional-access): made in init
        return;
    if (isSelling())
        sell(selected());
    else
        offerPurchase();
}

void frmShopping::sell(const RewardItem& entry)
{
    playEffect(Sound::Sold);
    const int earned = saturated(handOver(entry, m_quantity));
    // A weapon or an emptied stack leaves the list, and the next entry would move up into the
    // selected index. Selling 5 of 8 goods leaves 3, so that entry stays selected.
    if (entry.weapon || entry.goods->getCount() < 1)
        dropSelection();
    hero().addMoney(earned, true);
    tell(formatGbk("售出成功，获得{}金钱", earned));
    refreshAfterTrade();
}

void frmShopping::offerPurchase()
{
    const Currency currency = getPriceType();
    // Goods can be bought with Exploit, Money or Diamond, and weapons with TowerValue too. Other
    // values, None included, end here, which also keeps the index into kCurrencyWords in range.
    if (!isWithin(currency, Currency::Exploit, m_merchant->sellsGoods ? Currency::Diamond : Currency::TowerValue))
        return;
    const CurrencyWords& words = kCurrencyWords[toInt(currency)];
    if (canAfford())
        ask(formatGbk(words.question, total()), &frmShopping::BUY_CallBack);
    else
        tell(GbkText::fromUtf8(words.shortage));
}

void frmShopping::BUY_CallBack(FormResult result)
{
    // A list that was still gliding, or a second finger, may have changed the order since the question.
    if (result == FormResult::Yes && canAfford())
        buy(selected());
    // Runs after a refusal as well, so the quantity goes back to 1 either way.
    refreshAfterTrade();
}

void frmShopping::buy(const RewardItem& entry)
{
    playEffect(Sound::Bought);
    if (entry.goods) {
        hero().addAGoods(entry.goods->classId, m_quantity);
        world().displayADropGoods(*entry.goods, m_quantity);
    } else {
        Weapon* piece = hero().createAWeapon(entry.weapon->id);
        // No weapon was made, so the hero pays nothing.
        if (!piece)
            return;
        // The journal entry must precede pay(), because payExploit() saves the journal together
        // with the new balance. Added later, it would miss that save.
        if (getPriceType() == Currency::Exploit)
            GameRecord::sharedGameRecord().journal.addAEquipMent(piece);
        world().displayADropWeapon(*piece, 1);
    }
    // The total still depends on m_quantity and the selection, so paying comes before
    // refreshAfterTrade(). For 10 goods at 50 this takes 500; with the quantity already reset it
    // would take 50.
    pay(getPriceType(), total());
}

void frmShopping::refreshAfterTrade()
{
    // Resets the quantity, then retakes the entries, then refills the cells from them. The last
    // two cannot be swapped, or the cells would show the list from before the trade.
    updateGoodsCount();
    updateShopObjectList();
    updateShoppingTables();
}

// ---- All of one colour

void frmShopping::BTN_SELL_ALL_Click()
{
    showForm(FormId::SellAll)->addListenerCallBack(this, &frmShopping::BTN_SELL_ALL_CallBack);
}

void frmShopping::BTN_SELL_ALL_CallBack(FormResult color)
{
    // Kept in a member because the sale happens only in SELL_ALL_CallBack(), whose result carries
    // just the Yes or No.
    m_colorToSell = toInt(color);
    const std::string_view name = kColorNames[m_colorToSell];
    if (checkHaveCommonGoods(m_colorToSell))
        ask(formatGbk("是否出售所有{}?", name), &frmShopping::SELL_ALL_CallBack);
    else
        tell(formatGbk("暂无可以出售的{}", name));
}

bool frmShopping::checkHaveCommonGoods(int color) const
{
    return std::ranges::count(m_entries, color, colorOf) > 0;
}

void frmShopping::SELL_ALL_CallBack(FormResult result)
{
    if (result != FormResult::Yes)
        return;
    std::int64_t earned = 0;
    // Walks the form's own list, not the hero's, which handOver() shortens along the way. Goods go
    // as whole stacks and weapons singly.
    for (const RewardItem& entry : m_entries | std::views::reverse) {
        if (colorOf(entry) == m_colorToSell)
            earned += handOver(entry, entry.goods ? entry.goods->getCount() : 1);
    }
    hero().addMoney(saturated(earned), true);
    // Any selected entry may have been sold, so the selection goes before the list is retaken.
    dropSelection();
    refreshAfterTrade();
    tell(formatGbk("售出成功，共获得{}金钱", earned));
}

} // namespace game
