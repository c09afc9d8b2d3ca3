/*
 * Lists the senders of the waiting gifts and collects them all with a single request. The form
 * closes as soon as the request is out, and the reply then pays a fixed sum for each sender it was
 * opened with and saves the journal.
 */
#include "screens/social/frmMailMain.h"

#include "actors/hero/ZHero.h"
#include "core/save/GameRecord.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "platform/ui/ScrollView.h"
#include "screens/social/FriendTable.h"

namespace game {
namespace {

constexpr int kGoldPerGift = 500;
constexpr int kDiamondsPerGift = 5;
constexpr int kFirstRowDrop = 60;

} // namespace

bool frmMailMain::init()
{
    SocialForm::init();
    onClick("BTN_EXIT", &frmMailMain::BTN_EXIT_Click);
    onClick("BTN_RECEIVE", &frmMailMain::BTN_RECEIVEAll_Click);
    return true;
}

void frmMailMain::initForm(const FormArgument& argument)
{
    // Without such a record the form keeps the senders it already has.
    if (const auto* senders = argument.record<Table<NetFriend>>())
        m_senders = *senders;
    updateMailTable();
    playOpening();
}

void frmMailMain::updateMailTable()
{
    auto* view = find<ui::ScrollView>("SV_MAIL");
    view->removeAllWidgets();
    // The list keeps the layout's height. Gifts past its end are paid all the same.
    const int height = static_cast<int>(view->innerSize().height);
    for (int index = 0; index < std::ssize(m_senders); ++index) {
        ui::Widget* row = copyLayout(Layout::MailRow);
        // Rows run downwards from the top edge: with a height of 400 the first row sits at 340,
        // and each further one lies a row pitch lower.
        row->setPosition(FriendTable::kRowX, height - kFirstRowDrop - FriendTable::kRowPitch * index);
        row->setTag(index);
        showPlayer(*row, m_senders[index]->icon, m_senders[index]->nickname);
        view->addWidget(row);
    }
    initScrollView(*view);
}

void frmMailMain::BTN_RECEIVEAll_Click()
{
    showForm(FormId::Waiting);
    net().receiveAllMail({this, &frmMailMain::receiveAllMailCallBack});
    dismiss();
}

void frmMailMain::receiveAllMailCallBack(const Reply& reply)
{
    if (!endAction(reply, "领取失败，请稍后再试").done)
        return;
    GameRecord& records = GameRecord::sharedGameRecord();
    ZHero& hero = *world().hero;
    // Three senders bring 1500 gold and 15 diamonds. Journal and hero are credited in step, and
    // the journal is saved once after the loop. A failed reply has paid nothing.
    for (std::size_t gift = 0; gift < m_senders.size(); ++gift) {
        records.journal.addMoney(kGoldPerGift);
        hero.addMoney(kGoldPerGift, false);
        records.journal.addDiamond(kDiamondsPerGift);
        hero.addDiamond(kDiamondsPerGift, false);
    }
    records.saveRMS(record::kJournal);
}

} // namespace game
