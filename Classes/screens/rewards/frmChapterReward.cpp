/*
 * Shows one gift of the chapter chain and pays it out when the player takes it. initForm turns the
 * row number into m_gift, and both the labels and the payment read from that one row, so they
 * agree. Taking a gift opens the form for the following row, and the chain ends where initForm
 * meets a row that is no gift and hides the form.
 */
#include "screens/rewards/frmChapterReward.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/items/ItemIds.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardManager.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"

namespace game {

bool frmChapterReward::init()
{
    takeLayout(Layout::ChapterReward);
    onClick("BTN_GET", &frmChapterReward::BTN_GET_Click);
    onClick("BTN_EXIT", &frmChapterReward::BTN_EXIT_Click);
    blockInput(true);
    return true;
}

void frmChapterReward::initForm(const FormArgument& rowIndex)
{
    m_rowIndex = rowIndex.number();
    // Everything after this check uses m_gift without testing it again, so it has to stay ahead of
    // initDefaultFrame and the animation.
    m_gift = rowAt(RewardManager::sharedRewardManager()->chapterRewards, m_rowIndex);
    if (!m_gift || m_gift->kind != ChapterReward::kGiftKind)
        return setVisible(false);
    // Kept until it is taken, so that a gift closed unopened can be offered again.
    world().setScriptVar(ScriptVar::ChapterGiftKept, keptGift(m_rowIndex));
    initDefaultFrame();
    playAnimation(Layout::ChapterReward, kOpening, [this] { blockInput(false); });
}

void frmChapterReward::initDefaultFrame()
{
    find("ATL_CHAPTER_TITLE")->setNumber(m_gift->chapter);
    find("ATL_CHAPTER_NUMBER")->setNumber(m_gift->chapter);
    // An icon of 0 leaves the layout's own picture in place.
    if (m_gift->icon != 0)
        find("IMG_FEE_ICON")->setPicture(fmt::format("icon/SHOP_ICON/{}.png", m_gift->icon));
    setPresent(*find("PNL_REWARD_FREE"), true);
    find("ATL_MONEY")->setNumber(m_gift->money);
    find("ATL_DIAMOND")->setNumber(m_gift->diamonds);
    find("ATL_HPCOUNT")->setNumber(m_gift->hpPotions);
    find("ATL_MPCOUNT")->setNumber(m_gift->mpPotions);
}

// Pays in memory only and does not clear m_gift, so a second call pays again. The caller has to
// save afterwards, as BTN_GET_Click does through saveAndClose.
void frmChapterReward::ReceiveAllReward()
{
    ZHero& hero = *world().hero;
    hero.addMoney(m_gift->money, false);
    hero.addDiamond(m_gift->diamonds, false);
    hero.addAGoods(toInt(GoodsId::HPPotion), m_gift->hpPotions);
    hero.addAGoods(toInt(GoodsId::MPPotion), m_gift->mpPotions);
}

void frmChapterReward::BTN_GET_Click()
{
    playEffect(Sound::Click);
    ReceiveAllReward();
    // Saved with the payment: the next gift of the chain is on offer now, or none.
    const ChapterReward* next = rowAt(RewardManager::sharedRewardManager()->chapterRewards, m_rowIndex + 1);
    const bool chained = next && next->kind == ChapterReward::kGiftKind;
    // Taking row 4 keeps row 5 if that is a gift, and stores 0 otherwise.
    world().setScriptVar(ScriptVar::ChapterGiftKept, chained ? keptGift(m_rowIndex + 1) : 0);
    saveAndClose();
    showForm(FormId::ChapterReward, m_rowIndex + 1);
}

void frmChapterReward::BTN_EXIT_Click()
{
    playEffect(Sound::Click);
    saveAndClose();
}

void frmChapterReward::saveAndClose()
{
    GameRecord::sharedGameRecord().saveRMS(record::kGameData);
    dismiss();
}

} // namespace game
