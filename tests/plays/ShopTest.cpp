/*
 * Drives the town's shops through touches and checks what money, bag and forms look like
 * afterwards. A test gets to a merchant with visit(), or straight to the form with callIn(),
 * selects a row with pick(), then buys or sells through the buttons and reads the result from the
 * global hero and world. The order matters: a row must be selected before the confirm button has
 * anything to act on, and a message box has to be acknowledged before the play goes on. The last
 * test does the same for military titles, which are bought on a form of their own.
 */
#include "core/items/GoodsBase.h"
#include "core/items/MerchantSystem.h"
#include "core/items/Weapon.h"
#include "core/tables/ProgressRecords.h"
#include "platform/ui/ScrollView.h"
#include "screens/shop/frmShopping.h"
#include "tests/plays/ClickPlay.h"
#include "tests/support/AutoPlayer.h"

namespace game {
namespace {

// Positions as merchantAt() takes them. The alchemist and the curios are reached through the same
// person in town, whose question is answered with 0 or 1.
constexpr int kAlchemist = 0;
constexpr int kSmith = 1;
constexpr int kCurios = 11;
// Where they stand in town.
constexpr int kSmithX = 900;
constexpr int kAlchemistX = 1500;
constexpr int kTownGroundY = 340;
constexpr int kTalkingDistance = 40;

class ShopTest : public ClickPlay {
protected:
    // A failed launch ends the set-up here, so enterTown() never runs without a game.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        enterTown();
    }

    /// Goes to the merchant as a player does, and gives the stock. The tower's merchant keeps his shop on a screen of
    /// the tower, so he is called in.
    RewardList visit(int position)
    {
        if (position == kSmith)
            talkTo(kSmithX);
        else if (position == kAlchemist || position == kCurios)
            talkTo(kAlchemistX, position == kAlchemist ? 0 : 1);
        else if (position == MerchantSystem::kExploitMerchant)
            press("BTN_PKSHOP");
        else
            callIn(position);
        settle();
        // A fatal assertion inside talkTo() returns from talkTo() alone, so this check also
        // reports a walk or talk that led to no shop. It cannot be an ASSERT itself, because this
        // method returns a value.
        EXPECT_TRUE(shownForm(FormId::Shopping));
        return MerchantSystem::shardMerchantSystem().merchantAt(position)->getGoodsList();
    }
    /// Walks up to the one who stands there, talks, and gives this answer to a question.
    void talkTo(int x, int answer = 0)
    {
        AutoPlayer player(driver());
        const auto asks = [] { return shownForm(FormId::Choice) || shownForm(FormId::Shopping); };
        ASSERT_TRUE(player.walkTo(x - kTalkingDistance, kTownGroundY));
        tick();
        press("BTN_NPC_TALK");
        // Waits for either form, since a merchant may open the shop at once or ask first. Only in
        // the second case is there a choice to tap, found by its tag among buttons that share one
        // name.
        ASSERT_TRUE(player.readUntil(asks, kTicksPerSecond * 10));
        if (shownForm(FormId::Choice)) {
            ui::forEachDrawnWidget(*shownForm(FormId::Choice), [&](ui::Widget& choice) {
                if (choice.name() == "BTN_Choice" && choice.tag() == answer)
                    tapAt(choice.worldCenter());
            });
            ASSERT_TRUE(tickUntil([] { return shownForm(FormId::Shopping) != nullptr; }, kTicksPerSecond * 5));
        }
    }
    // Opens the shop without walking or talking: the hand-over flag, the form and the game state
    // are all set by hand.
    void callIn(int position)
    {
        world().handOver.shopOpenedFromTown = true;
        showForm(FormId::Shopping, MerchantSystem::shardMerchantSystem().merchantAt(position));
        world().switchToState(GameState::Shopping);
    }

    // The index counts the list's widgets from 0, and at() throws if the row does not exist.
    void pick(FormId form, std::string_view list, int index)
    {
        tapAt(shownForm(form)->find(list)->widgets().at(index)->worldCenter());
        settle();
    }
    void pick(int index) { pick(FormId::Shopping, "SV_SHOPITEMS", index); }

    // The message must match the whole expected text. Closing the box here uncovers the form below
    // for the next press.
    void acknowledge(const std::string& message)
    {
        EXPECT_TRUE(shows(message)) << message;
        closeForm(FormId::MessageBox);
    }

    void buy()
    {
        press("BTN_SHOP_CONFIRM");
        press("BTN_YES");
    }

    // The table is indexed by class id and keeps its entry at a count of 0, so this also answers
    // for goods that are sold out.
    static int owned(const GoodsBase& goods) { return hero().goodsTable[goods.classId]->getCount(); }
};

TEST_F(ShopTest, EachCurrencyBuysAtItsPriceAndNotForOneLess)
{
    // Member pointers let one loop body serve four currencies: set and get reach the hero's purse,
    // price the matching field of a piece.
    struct Case {
        int merchant;
        void (ZObject::*set)(int);
        int (ZObject::*get)() const;
        int Weapon::*price; ///< None for goods.
        std::string refusal;
    };
    const Case cases[] = {
        {kSmith, &ZObject::setMoney, &ZObject::getMoney, &Weapon::price, "金币不足"},
        {kCurios, &ZObject::setDiamond, &ZObject::getDiamond, nullptr, "钻石不足"},
        {MerchantSystem::kExploitMerchant, &ZObject::setExploit, &ZObject::getExploit, &Weapon::exploitPrice,
         "功勋值不足"},
        {MerchantSystem::kTowerMerchant, &ZObject::setTowerValue, &ZObject::getTowerValue, &Weapon::towerPrice,
         "断罪徽章不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        const RewardList stock = visit(c.merchant);
        // Looks for an entry charged in this case's currency: goods must cost diamonds, a piece
        // anything but diamonds. If none fits, the first entry is taken.
        const auto wanted = std::ranges::find_if(stock, [](const RewardItem& entry) {
            return entry.goods ? entry.goods->priceType == Currency::Diamond
                               : entry.weapon->priceType != Currency::Diamond;
        });
        const auto entry = wanted == stock.end() ? stock.begin() : wanted;
        const int price = c.price ? *entry->weapon.*c.price : entry->goods->price;
        // Goods grow a stack, while a piece adds an entry to the inventory, so each is counted in
        // its own way.
        const auto count = [&] { return entry->goods ? owned(*entry->goods) : std::ssize(hero().inventory); };
        const auto before = count();
        pick(static_cast<int>(entry - stock.begin()));

        (hero().*c.set)(price - 1);
        press("BTN_SHOP_CONFIRM");
        acknowledge(c.refusal);
        EXPECT_EQ(drawn("ATL_SHOP_TOTALPRICE")->color(), (Color{255, 0, 0}));
        EXPECT_EQ((hero().*c.get)(), price - 1);
        EXPECT_EQ(count(), before);

        (hero().*c.set)(price + 7);
        // The row is still selected after the refusal, so no second pick is needed. With a price
        // of 100, the hero is refused at 99, then holds 107 and must keep exactly 7.
        buy();
        EXPECT_EQ((hero().*c.get)(), 7);
        EXPECT_EQ(count(), before + 1);
        press("BTN_EXIT");
        // The next round may walk to its merchant, which needs the game running again.
        EXPECT_EQ(world().curState, GameState::Run);
    }
}

TEST_F(ShopTest, AnExploitPurchaseAndItsPriceOutliveACrashInTheShop)
{
    hero().setExploit(1'000'000);
    const std::size_t pieces = hero().inventory.size();
    const int price = visit(MerchantSystem::kExploitMerchant).front().weapon->exploitPrice;
    EXPECT_FALSE(drawn("BTN_SHOP_SELLBG"));
    pick(0);
    buy();
    // The shop is still open at this point, so the purchase has to be in the save before any exit
    // from the shop.
    restart();
    enterTown();
    EXPECT_EQ(hero().getExploit(), 1'000'000 - price);
    EXPECT_EQ(hero().inventory.size(), pieces + 1);
}

TEST_F(ShopTest, GoodsAreCountedBoughtAndSoldByTheStack)
{
    // The reference keeps the potion alive after the temporary stock list is gone.
    const RefPtr<GoodsBase> potion = visit(kAlchemist).at(3).goods;
    // With nothing else owned, the potion is sure to be row 0 of the sell list later on.
    hero().ownedGoods.clear();
    hero().goodsTable[potion->classId]->setCount(0);
    hero().setMoney(3 * potion->price);
    pick(3);
    // One step down from the lowest count wraps to 999, even though the money covers only three.
    press("BTN_NUM_MINUS");
    EXPECT_EQ(textOf("ATL_GOODS_COUNT"), "999");
    // A held button does not repeat during the first 70 ticks. In the next 50 the count wraps past
    // 999 and climbs to about 20, give or take one step.
    driver().down(0, drawn("BTN_NUM_ADD")->worldCenter());
    tick(70);
    EXPECT_EQ(textOf("ATL_GOODS_COUNT"), "999");
    tick(50);
    driver().up(0);
    EXPECT_NEAR(std::stoi(textOf("ATL_GOODS_COUNT")), 20, 1);

    // Picking the row again resets the count to 1, so two steps make 3 and the purchase uses up
    // all the money.
    pick(3);
    press("BTN_NUM_ADD");
    press("BTN_NUM_ADD");
    buy();
    EXPECT_EQ(owned(*potion), 3);
    EXPECT_EQ(hero().getMoney(), 0);

    press("BTN_SHOP_SELLBG");
    pick(0);
    // When selling, the step down from 1 wraps to the whole stack, here 3.
    press("BTN_NUM_MINUS");
    press("BTN_SHOP_CONFIRM");
    // The division is rounded down for each potion before multiplying: a sellValue of 50 gives 3 *
    // 2 = 6, not 150 / 20 = 7.
    acknowledge(fmt::format("售出成功，获得{}金钱", 3 * (potion->sellValue / 20)));
    EXPECT_EQ(owned(*potion), 0);
    // With the stack gone, another confirm must pay nothing more.
    press("BTN_SHOP_CONFIRM");
    EXPECT_EQ(hero().getMoney(), 3 * (potion->sellValue / 20));
}

TEST_F(ShopTest, SellAllTakesOneColourFromTheBagAndNothingWorn)
{
    for (const RewardItem& entry : visit(kSmith))
        hero().createAWeapon(entry.weapon->id);
    hero().setMoney(0);
    press("BTN_SHOP_SELLBG");
    // Read before the sale, while the piece is still at the front of the bag. Row 0 of the sell
    // list is that same piece.
    int earned = hero().bag.front()->sellBase / 10;
    pick(0);
    press("BTN_SHOP_CONFIRM");
    acknowledge(fmt::format("获得{}金钱", earned));

    press("BTN_SELLALL");
    press("BTN_SELL_6");
    acknowledge("暂无可以出售的粉色物品");

    // A copy of the bag, taken after the single sale. Once colour 0 is erased from it, it is the
    // exact bag expected at the end, order included.
    ZHero::Weapons kept = hero().bag;
    const auto worn = hero().worn;
    for (const Weapon* piece : kept)
        earned += piece->color == 0 ? piece->sellBase / 10 : 0;
    // At least two pieces must go, or selling all would look no different from selling one.
    ASSERT_GT(std::erase_if(kept, [](const Weapon* piece) { return piece->color == 0; }), 1u);
    press("BTN_SELLALL");
    press("BTN_SELL_0");
    press("BTN_YES");
    EXPECT_EQ(hero().getMoney(), earned);
    EXPECT_TRUE(hero().bag == kept && hero().worn == worn);
}

TEST_F(ShopTest, AColourChosenWhileSellAllIsClosingLeavesNoAnimationBehind)
{
    visit(kSmith);
    press("BTN_SHOP_SELLBG");
    press("BTN_SELLALL");
    const Point pink = drawn("BTN_SELL_6")->worldCenter();
    tapAt(shownForm(FormId::SellAll)->find("BTN_EXIT")->worldCenter());
    // Proves that the form is still closing when the second touch lands; otherwise the test would
    // show nothing.
    ASSERT_TRUE(shownForm(FormId::SellAll));
    tapAt(pink);
    settle();
    EXPECT_FALSE(shownForm(FormId::SellAll));
    acknowledge("暂无可以出售的粉色物品");

    // Opening the form once more shows that the interrupted close left it usable.
    press("BTN_SELLALL");
    press("BTN_SELL_6");
    acknowledge("暂无可以出售的粉色物品");
}

TEST_F(ShopTest, TheDetailsCloseWithTheSelectionAndNeedNoListener)
{
    const RefPtr<Weapon> piece = visit(kSmith).front().weapon;
    pick(0);
    ASSERT_TRUE(shownForm(FormId::WeaponDetail));
    press("BTN_BACK");
    EXPECT_FALSE(shownForm(FormId::WeaponDetail));
    EXPECT_FALSE(drawn("ATL_SHOP_TOTALPRICE"));

    // Shown directly this time, with no row selected in the shop, so the back button has nobody to
    // close the form and it stays.
    showForm(FormId::WeaponDetail, piece.get());
    settle();
    press("BTN_BACK");
    EXPECT_TRUE(shownForm(FormId::WeaponDetail));
}

TEST_F(ShopTest, APauseLetGoOfOnceATownScriptHasOpenedAShopLeavesTheShopInFront)
{
    // The finger is already on the pause button when the merchant's script opens his shop.
    driver().down(0, drawn("BTN_PAUSE")->worldCenter());
    tick();
    callIn(kSmith);
    driver().up(0);
    settle();
    EXPECT_FALSE(shownForm(FormId::Pause));
    ASSERT_TRUE(shownForm(FormId::Shopping));
    // Leaving must lead back to the running game, not to a pause left over from the released
    // touch.
    press("BTN_EXIT");
    EXPECT_FALSE(shownForm(FormId::Shopping));
    EXPECT_EQ(world().curState, GameState::Run);
}

TEST_F(ShopTest, TitlesAreGainedInOrderAtTheirPrice)
{
    const MilitaryTitle& first = *hero().militaryTitles[0];
    MilitaryTitle& second = *hero().militaryTitles[1];
    // A title's badge need not be the one of its row.
    second.icon = 7;
    const int power = hero().getFightingValue();
    // One coin short: neither the title nor the money may change.
    hero().setMoney(first.moneyCost - 1);
    press("BTN_TITLE_ICON");
    tick(2 * kTicksPerSecond); // The guide closes in on the button.
    press("BTN_PROMOTE");
    EXPECT_FALSE(first.bFinished);
    EXPECT_EQ(hero().getMoney(), first.moneyCost - 1);

    hero().setMoney(first.moneyCost + second.moneyCost);
    // The money would cover the first two titles, but row 4 is refused for its order.
    pick(FormId::MilitaryTitle, "SV_TITLE", 4);
    press("BTN_PROMOTE");
    EXPECT_TRUE(shows("需要先达成前一军衔"));
    EXPECT_EQ(textOf("ATL_DEPUTY_VALUE"), "<1>50=");
    pick(FormId::MilitaryTitle, "SV_TITLE", 0);
    press("BTN_PROMOTE");
    settle();
    EXPECT_EQ(hero().currentTitle, &first);
    EXPECT_EQ(hero().getMoney(), second.moneyCost);
    EXPECT_GT(hero().getFightingValue(), power);
    EXPECT_FALSE(drawn("BTN_PROMOTE"));

    // Set after the first promotion, which has itself raised the fighting value. One point too
    // many is refused, and an equal value is enough.
    second.requiredFightingValue = hero().getFightingValue() + 1;
    pick(FormId::MilitaryTitle, "SV_TITLE", 1);
    press("BTN_PROMOTE");
    EXPECT_TRUE(shows("战力不足"));
    --second.requiredFightingValue;
    press("BTN_PROMOTE");
    settle();
    EXPECT_TRUE(second.bFinished);
    press("BTN_EXIT");
    EXPECT_EQ(world().curState, GameState::Run);
    EXPECT_EQ(drawn("BTN_TITLE_ICON")->picture(), "icon/titleICON/7.png");
}

} // namespace
} // namespace game
