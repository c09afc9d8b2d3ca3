/*
 * Draws the friends' ranking, switches it between score and fighting value, and starts a fight
 * with a friend from a row. Turning the page loads the list again, and the page changes only once
 * a good reply is in. A fight needs one left in the daily count, otherwise the player is offered
 * one for diamonds; the rival is then looked up and the fight forms take over.
 */
#include "screens/social/frmFriendMain.h"

#include "actors/hero/ZHero.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "screens/arena/ArenaRules.h"
#include "screens/arena/PlayerWidgets.h"

namespace game {
namespace {

// Indexed by the value of ArenaList, so the order must follow that enum.
constexpr std::string_view strFriendRankTitle[] = {"IMG_CM_LIST", "IMG_FT_LIST"};

} // namespace

void frmFriendMain::updateFriendRankTable()
{
    for (ui::Widget* row : m_rankTable.fill(online().friendRanks)) {
        const RefPtr<NetFriend>& entry = online().friendRanks[row->tag()];
        row->find("PNL_RANK")->setEnabled(true);
        // The player's own entry is added to this ranking too, and must not offer a fight against
        // oneself.
        row->find("BTN_PK")->setEnabled(entry->isPKAvailable() && entry->getUserID() != own().getUserID());
        showRank(*row, kRowRank, row->tag() + 1);
        bindRow(*row, "BTN_BACKGROUND", entry, &frmFriendMain::stencilBTN_BACKGROUND_Click);
        bindRow(*row, "BTN_PK", entry, &frmFriendMain::stencilBTN_PK_Click);
    }
}

void frmFriendMain::updateFriendRankTitle()
{
    for (int page = 0; page < std::ssize(strFriendRankTitle); ++page)
        find(strFriendRankTitle[page])->setVisible(page == static_cast<int>(m_rankPage));
}

void frmFriendMain::turnRankPage()
{
    showForm(FormId::Waiting);
    net().getFriendInfos({this, &frmFriendMain::getFriendRankInfosCallBack}, own(), FriendType::Friends);
}

void frmFriendMain::getFriendRankInfosCallBack(const Reply& reply)
{
    if (!endList(reply, kNothingFound, online().friendRanks))
        return;
    // A failed reply has returned above and leaves the old page and title. The reply has just
    // replaced the list, so the player must be added again, for the new page, before the table is
    // drawn.
    m_rankPage = m_rankPage == ArenaList::Score ? ArenaList::Fighting : ArenaList::Score;
    world().addSelfToFriendRanks(m_rankPage);
    updateFriendRankTable();
    updateFriendRankTitle();
}

void frmFriendMain::stencilBTN_PK_Click(NetFriend& entry)
{
    // A friend fight needs a fight left today, but spends none.
    if (world().getReceivePKCount() <= 0)
        Prepare_BUY_PKCOUNT();
    else if (beginRequest())
        net().searchNetObjectBYUserID({this, &frmFriendMain::findPKNetObjectCallBack}, entry.getUserID());
}

void frmFriendMain::findPKNetObjectCallBack(const Reply& reply)
{
    const RefPtr<NetObject> rival = endSearch(reply, "好友数据读取失败，稍后再试");
    if (!rival)
        return;
    online().friendFight = true;
    // The next initForm takes this view back, so the player returns to the same tab and page.
    online().friendViewBeforeFight = {m_tab, m_rankPage};
    world().setRandomPKObject(rival);
    showForm(FormId::PKBackground);
    showForm(FormId::PKFound);
    dismiss();
}

void frmFriendMain::Prepare_BUY_PKCOUNT()
{
    const int price = checkBuyPKNeedDiamond();
    if (world().hero->getDiamond() >= price)
        ask(formatGbk("是否花费{}钻购买1次竞技次数", price), &frmFriendMain::BTN_BUY_PKCOUNT_CallBack);
}

void frmFriendMain::BTN_BUY_PKCOUNT_CallBack(FormResult answer)
{
    if (answer == FormResult::Yes)
        buyArenaFight();
}

} // namespace game
