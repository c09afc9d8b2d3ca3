// The six boxes of the results screen.
#include "screens/dungeons/frmLevelClearing.h"

#include "actors/hero/ZHero.h"
#include "actors/particles/EParticle.h"
#include "actors/particles/MParticles.h"
#include "core/audio/MusicInfo.h"
#include "core/data/DuplicateInfos.h"
#include "core/items/GoodsSystem.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "core/items/WeaponTables.h"
#include "core/tables/RewardRolls.h"
#include "core/world/ZGame.h"
#include "platform/armature/Armature.h"

namespace game {
namespace {

// Rows of the drop groups.
constexpr int kFreeBoxDrops = 16;
constexpr int kBoughtBoxDrops = 17;
constexpr int kPreciousDrops = 18;
constexpr int kFirstResultsDrops = 75; ///< And one more for the second hero.
constexpr int kFirstPurchaseDrops = 120;

constexpr int kPreciousDiamonds = 30;
constexpr int kRepeatedSSDiamonds = 20;

constexpr int kTapMovement = 3;
constexpr int kLastGuidedDungeon = 2;
constexpr int kCommonSparks = 2;
constexpr int kPreciousSparks = 3;
constexpr int kGuideZ = 1000;
constexpr int kGuideTag = 1000;
constexpr int kCellZ = 1000;
/// Six hands of full size would crowd the shelf: on a box the hand is smaller, and its finger rests on the lock, so
/// that it stays on its own box.
constexpr float kBoxGuideScale = 0.7f;
constexpr Point kBoxLock{4, -8};
constexpr int kSparksZ = 1001;
constexpr float kCellScale = 0.8f;
constexpr float kDetailScale = 0.8f;
constexpr Point kLeftDetailOrigin{0, 50};
constexpr float kOpeningSeconds = 0.8f;
constexpr Color kRewardColor{255, 255, 0};

// False for a box that has not been rolled yet, and also after a roll that brought no prize.
bool isRolled(const RewardItem& item)
{
    return item.weapon || item.goods;
}

// Currency::None stands for no price at all; offerToBuy turns it away.
struct Price {
    Currency currency = Currency::None;
    int amount = 0;
};

Price priceOf(const RewardItem& item)
{
    if (item.weapon)
        return {item.weapon->priceType, item.weapon->price};
    return item.goods ? Price{item.goods->priceType, item.goods->price} : Price{};
}

// The item must be rolled: without goods, the weapon is read untested. The weapon that the hero
// gets is made anew from the id, so the template in the box stays out of the bag.
void give(const RewardItem& item)
{
    ZGame& game = world();
    if (item.goods) {
        game.hero->addAGoods(item.goods->classId, 1);
        game.displayADropGoods(*item.goods, 1);
    } else if (Weapon* weapon = game.hero->createAWeapon(item.weapon->id)) {
        game.displayADropWeapon(*weapon, 1);
    }
}

} // namespace

void frmLevelClearing::initBox(int index)
{
    Box& box = m_boxes[index];
    box.button = onClick(fmt::format("BTN_BOX_{}", index), [this, index] { BTN_BOX_Click(index); });
    box.button->setVisible(false);
    box.button->setEnabled(true);
    box.button->setBright(true);
    showPrice(box, Currency::None, 0);
    box.word = find(fmt::format("LBL_WORD_{}", index));
    box.word->setVisible(false);

    // The cell takes the place of the button but stays disabled until showReward fills it.
    box.cell = copyLayout(Layout::ItemCell);
    box.cell->setAnchor({0.5f, 0.5f});
    box.cell->setPosition(box.button->position());
    box.cell->setScale(kCellScale);
    box.cell->setEnabled(false);
    find("IMG_BOX_NODE")->addWidget(box.cell, kCellZ);
    // The handler refers to the box itself, whose place in m_boxes is fixed. It therefore sees the
    // reward held at the moment of the tap, not the empty one from setup. Goods open no details.
    onClick(box.cell->find("BTN_ITEMS"), [this, &box](ui::Widget& touched) {
        // The details open on the other half of the screen.
        const bool onTheLeft = touched.worldPosition().x < kScreenWidth / 2;
        if (box.reward.weapon)
            inspect(box.reward.weapon, onTheLeft ? kDetailOrigin : kLeftDetailOrigin, kDetailScale);
    })->setTag(index);
}

// Returns a template, not something the hero owns; `give` does the handing over. The level passed
// to the roll is the dungeon's at the difficulty played. If the roll yields no prize, the item
// stays empty and isRolled is false for it.
RewardItem frmLevelClearing::createAGoods(int dropGroup) const
{
    const WeaponSystem& weapons = WeaponSystem::sharedWeaponSystem();
    const std::optional<Prize> prize = rollResultsBox(dropGroup, m_dungeon->getLevel(m_difficulty), equipmentLevel);
    RewardItem item;
    if (prize && prize->kind == PrizeKind::Equipment)
        item.weapon = weapons.getAWeaponStencil(prize->id);
    else if (prize)
        item.goods = GoodsSystem::sharedGoodsSystem().getAGoodsStencil(prize->id);
    return item;
}

void frmLevelClearing::rollPreciousReward()
{
    ZHero::Progress& progress = world().hero->progress;
    // The first paid box has a drop group of its own, 120. A free box, or one bought after that
    // first purchase, uses 18.
    int drops = m_preciousIsFree || progress.hasFristDiamondBUYPrecious ? kPreciousDrops : kFirstPurchaseDrops;
    // std::exchange sets the flag and returns its old value, so this overrides the choice above
    // exactly once: group 75 for hero 0 and 76 for hero 1. The flag is spent by the roll, whether
    // or not the box is opened later.
    if (!std::exchange(progress.hasFirstRewardSS, true))
        drops = kFirstResultsDrops + world().heroID;
    m_boxes[kPreciousBox].reward = createAGoods(drops);
}

void frmLevelClearing::visibleBOX()
{
    for (int index = 0; index < kBoxCount; ++index) {
        const Box& box = m_boxes[index];
        // The common boxes all start out labelled as free, even if the grade allows fewer. When
        // the free ones run out, checkFreeBox hides the word on the boxes left over and shows
        // their prices.
        const bool free = index != kPreciousBox || m_preciousIsFree;
        box.button->setVisible(true);
        box.button->removeAllNodes();
        box.word->setVisible(true);
        box.word->setColor(kWhite);
        box.word->setText(free ? "免费奖励" : "珍贵奖励");
        if (free)
            addGuide(*box.button, kBoxGuideScale, kBoxLock);
    }
    offerPreciousBox();
}

void frmLevelClearing::offerPreciousBox()
{
    const Box& box = m_boxes[kPreciousBox];
    const bool hasOffers = m_mode != DungeonMode::GodTower;
    // At most one of the two offers shows: the free one while this difficulty has no earlier SS,
    // the cheaper one afterwards. GodTower shows neither.
    box.button->find("IMG_SSFREE")->setVisible(hasOffers && !m_hadSS);
    box.button->find("IMG_SS20")->setVisible(hasOffers && m_hadSS);
    if (m_preciousIsFree)
        return;
    // 20 diamonds need an SS both before and in this run. An earlier SS followed by an A costs 30,
    // as does GodTower. A free box returned above, so its price stays hidden as initBox left it.
    m_preciousPrice = hasOffers && m_hadSS && m_grade == Grade::SS ? kRepeatedSSDiamonds : kPreciousDiamonds;
    showPrice(box, Currency::Diamond, m_preciousPrice);
}

void frmLevelClearing::addGuide(ui::Widget& widget, float scale, Point at)
{
    Armature* guide = playArmature(kGuideArmature, kTapMovement);
    guide->setTag(kGuideTag);
    guide->setScale(scale);
    guide->setPosition(at);
    decorate(widget, guide, kGuideZ);
}

// Currency::None hides both icons and the number, which is how initBox blanks a box.
void frmLevelClearing::showPrice(const Box& box, Currency currency, int price)
{
    box.button->find("IMG_MONEY")->setVisible(currency == Currency::Money);
    box.button->find("IMG_STONE")->setVisible(currency == Currency::Diamond);
    ui::Widget* value = box.button->find("ATL_VALUE");
    value->setVisible(isOneOf(currency, Currency::Money, Currency::Diamond));
    value->setNumber(price);
}

void frmLevelClearing::BTN_BOX_Click(int index)
{
    playEffect(Sound::Click);
    if (index == kPreciousBox && m_preciousIsFree) {
        world().addATalkingData("免费开启钻石宝箱");
        // Dropped before the box opens, because checkFreeBox runs at the end of the opening and
        // keeps the close button disabled while this is set.
        m_preciousIsFree = false;
        dealRewardBox(index);
    } else if (index == kPreciousBox) {
        world().addATalkingData("花费开启钻石宝箱");
        offerToBuy(index, Currency::Diamond, m_preciousPrice);
    } else if (m_freeCommonBoxes > 0) {
        world().addATalkingData("免费开启普通宝箱", index);
        // Counted down before the opening, so that checkFreeBox sees what is left: the last free
        // box finds 0 there and puts the others on sale.
        --m_freeCommonBoxes;
        m_boxes[index].reward = createAGoods(kFreeBoxDrops);
        dealRewardBox(index);
    } else {
        world().addATalkingData("花费开启普通宝箱", index);
        // No roll here: checkFreeBox rolled this box when the free ones ran out, and the price
        // comes from that item.
        const Price price = priceOf(m_boxes[index].reward);
        offerToBuy(index, price.currency, price.amount);
    }
}

void frmLevelClearing::offerToBuy(int index, Currency currency, int price)
{
    // An item without a price in gold or diamonds cannot be bought, so the tap ends here without a
    // question.
    if (!isOneOf(currency, Currency::Money, Currency::Diamond))
        return;
    const bool inGold = currency == Currency::Money;
    if (inGold ? !world().hero->isMoneyEnough(price) : !world().hero->isDiamondEnough(price))
        return refuse(inGold ? "金币不足"_gbk : "钻石不足"_gbk);
    ask("是否购买此商品"_gbk, [=, this](FormResult answer) {
        if (answer != FormResult::Yes)
            return;
        ZHero& hero = *world().hero;
        // From now on rollPreciousReward uses the regular group for paid boxes too. Opening the
        // box for free does not set this.
        if (index == kPreciousBox)
            hero.progress.hasFristDiamondBUYPrecious = true;
        if (inGold)
            hero.addMoney(-price, false);
        else
            hero.addDiamond(-price, false);
        dealRewardBox(index);
    });
}

void frmLevelClearing::dealRewardBox(int index)
{
    ui::Widget& button = *m_boxes[index].button;
    // Takes the guide hand off first; done after the sparks were added, it would remove them as
    // well.
    button.removeAllNodes();
    if (EParticle* sparks = MParticles::createEParticle(index == kPreciousBox ? kPreciousSparks : kCommonSparks))
        decorate(button, sparks, kSparksZ);
    button.setBright(false);
    // `after` blocks input for the 0.8 seconds, so the box cannot be tapped again before
    // rewardDoneCallback disables its button.
    after(kOpeningSeconds, [this, index] { rewardDoneCallback(index); });
}

void frmLevelClearing::rewardDoneCallback(int index)
{
    const Box& box = m_boxes[index];
    box.button->setBright(true);
    box.button->removeAllNodes();
    box.button->setEnabled(false);
    if (isRolled(box.reward)) {
        showReward(box);
        give(box.reward);
    }
    // Comes last, because it may start the unlock notices and rolls for the boxes that are still
    // empty; this one must have had its turn by then.
    checkFreeBox();
}

void frmLevelClearing::showReward(const Box& box)
{
    box.cell->setEnabled(true);
    ui::Widget& cell = *box.cell->find("BTN_ITEMS");
    displayItem(box.reward, cell);
    // The word under the box has the name, and a box holds only one.
    cell.find("LBL_ITEMS_NAME")->setVisible(false);
    cell.find("ATL_ITEMS_COUNT")->setVisible(false);

    const Weapon* weapon = box.reward.weapon;
    // Without a weapon the goods are read untested, so the caller checks isRolled first.
    const GbkText& name = weapon ? weapon->name : box.reward.goods->name;
    box.word->setVisible(true);
    box.word->setColor(weapon ? WeaponColorList[weapon->color] : kWhite);
    setText(box.word, name);
    prompt(name, kRewardColor);
}

void frmLevelClearing::checkFreeBox()
{
    // Once the free common boxes are gone, two things follow separately. The way out opens only
    // when the precious box is no longer free either, while the remaining boxes go on sale at
    // once.
    if (m_freeCommonBoxes > 0)
        return;
    // Bought boxes come here too, and must not repeat the gifts of the first clear.
    if (!m_preciousIsFree && !std::exchange(m_freeBoxesDone, true)) {
        if (world().scriptVar(ScriptVar::StoryProgress) <= kLastGuidedDungeon)
            addGuide(*m_closeButton);
        UnlockSystemFunction();
        // The notices may still be running, but `after` blocks input until they are through.
        // Closing earlier would end the form before UnlockEquipMent had handed out its gifts.
        m_closeButton->setEnabled(true);
    }
    // Opened boxes hold a reward and are skipped, as is the precious box, rolled with the grade.
    // With two of the five common boxes opened, the other three are rolled and priced here.
    for (Box& box : m_boxes) {
        if (isRolled(box.reward))
            continue;
        box.reward = createAGoods(kBoughtBoxDrops);
        box.button->removeAllNodes();
        box.word->setVisible(false);
        const Price price = priceOf(box.reward);
        showPrice(box, price.currency, price.amount);
    }
}

} // namespace game
