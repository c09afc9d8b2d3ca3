/*
 * Lets the player choose one of two draws for a kind of token and reports how it is to be paid,
 * without taking anything. `initForm` fixes the kind, which decides the token picture, labels and
 * prices on show. A press on a draw looks at the hero's tokens first and at his gold or diamonds
 * second. `payForSacrifice` stands apart from the dialog, but uses the same price table and the
 * same check.
 */
#include "forms/menu/frmSacrificeTypeDialog.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/items/GoodsBase.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {
namespace {

// Must keep the order of the enum, since button names and prices are found by the draw's number.
constexpr SacrificeDraw kDraws[] = {SacrificeDraw::Inspiration, SacrificeDraw::Focus};
constexpr std::string_view strSacrificeTypeName[] = {"BTN_INSPIRATION", "BTN_FOCUS"};

/// By `priceIndex`. The first kind costs gold, the others diamonds. The layout shows the same numbers.
constexpr int kPrices[] = {5000, 25000, 15, 75, 40, 200};
constexpr int kKindForGold = 0;

// Two prices for each kind: kind 1 with Focus is 1 * 2 + 1 = 3, thus 75 diamonds.
// `kOracleSacrifice` would give 6 or 7, past the end of the table, so callers rule it out first.
int priceIndex(int kind, SacrificeDraw draw)
{
    return kind * static_cast<int>(std::size(kDraws)) + toInt(draw);
}

int tokenCount(int kind)
{
    return world().hero->sacrificeGoods[kind]->getCount();
}

bool canPay(int kind, SacrificeDraw draw)
{
    const ZHero& hero = *world().hero;
    const int price = kPrices[priceIndex(kind, draw)];
    return kind == kKindForGold ? hero.isMoneyEnough(price) : hero.isDiamondEnough(price);
}

} // namespace

bool payForSacrifice(int kind, SacrificeDraw draw)
{
    // The oracle test must stay on the left, since it keeps `canPay` from reading past the price
    // table. The balance is checked again here, whatever the dialog reported.
    if (kind == kOracleSacrifice || !canPay(kind, draw))
        return false;
    ZHero& hero = *world().hero;
    const int price = kPrices[priceIndex(kind, draw)];
    if (kind == kKindForGold)
        hero.addMoney(-price, true);
    else
        hero.addDiamond(-price, true);
    return true;
}

bool frmSacrificeTypeDialog::init()
{
    takeLayout(Layout::SacrificeType);
    for (const SacrificeDraw draw : kDraws)
        onClick(strSacrificeTypeName[toInt(draw)], [this, draw] { BTN_SELECTTYPE_Click(draw); });
    onClick("BTN_CONTINUE", &frmSacrificeTypeDialog::BTN_CONTINUE_Click);
    return true;
}

void frmSacrificeTypeDialog::initForm(const FormArgument& kind)
{
    // The kind indexes tokens and prices, so a number out of range is moved to the nearest valid
    // kind; -1 becomes 0.
    m_kind = std::clamp(kind.number(), 0, kSacrificeKindCount - 1);
    setUsable(false);
    checkDisplayStyle();
    playAnimation(Layout::SacrificeType, kOpening, &frmSacrificeTypeDialog::EnterFormActionFinished);
}

// With 4 tokens of kind 1, Inspiration is false, as it needs 1, and Focus is true, as it needs 5.
// The oracle kind is false whatever the count, which also keeps it away from the price table.
bool frmSacrificeTypeDialog::isPaidInMoney(SacrificeDraw draw) const
{
    return m_kind != kOracleSacrifice && tokenCount(m_kind) < tokensFor(draw);
}

void frmSacrificeTypeDialog::hideAllSacrificePrice()
{
    for (std::size_t index = 0; index < std::size(kPrices); ++index)
        find(fmt::format("IMG_ITEMS_N{}", index))->setVisible(false);
}

void frmSacrificeTypeDialog::checkDisplayStyle()
{
    for (int kind = 0; kind < kSacrificeKindCount; ++kind) {
        ui::Widget* token = find(fmt::format("IMG_ITEMS{}", kind));
        token->setVisible(kind == m_kind);
        token->find("ATL_VALUE")->setNumber(tokenCount(kind));
    }
    // All prices are hidden first, so that those of a kind shown earlier do not remain; the loop
    // then brings back at most one for each draw.
    hideAllSacrificePrice();
    for (const SacrificeDraw draw : kDraws) {
        find(fmt::format("LBL_ITEMS_N{}", toInt(draw)))->setVisible(!isPaidInMoney(draw));
        if (isPaidInMoney(draw))
            find(fmt::format("IMG_ITEMS_N{}", priceIndex(m_kind, draw)))->setVisible(true);
    }
}

void frmSacrificeTypeDialog::setUsable(bool usable)
{
    for (const std::string_view name : strSacrificeTypeName)
        find(name)->setTouchable(usable);
    find("BTN_CONTINUE")->setEnabled(usable);
}

void frmSacrificeTypeDialog::BTN_SELECTTYPE_Click(SacrificeDraw draw)
{
    playEffect(Sound::Click);
    // Stored before the report, because `kPaid` does not say which draw was meant and the listener
    // has to ask `chosenDraw`.
    m_draw = draw;
    // With neither tokens nor money enough, nothing is reported and the dialog stays open for
    // another choice.
    if (!isPaidInMoney(draw))
        SacrificeOK(FormResult{toInt(draw)});
    else if (canPay(m_kind, draw))
        SacrificeOK(kPaid);
}

void frmSacrificeTypeDialog::SacrificeOK(FormResult result)
{
    onCallBack(result);
    dismiss();
}

void frmSacrificeTypeDialog::BTN_CONTINUE_Click()
{
    playEffect(Sound::Click);
    dismiss();
}

} // namespace game
