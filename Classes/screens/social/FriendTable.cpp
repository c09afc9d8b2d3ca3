/*
 * Lays out player rows in a scroll view borrowed from a form's layout. attach() must come first:
 * it stores the view and its original inner height, which fill() uses as a minimum and clear()
 * returns to. Each fill() replaces the old rows and returns the new widgets, so the caller can
 * enable the actions it needs by row tag.
 */
#include "screens/social/FriendTable.h"

#include "forms/frmStencil.h"
#include "platform/ui/ScrollView.h"
#include "screens/arena/PlayerWidgets.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int kListPadding = 5;
constexpr int kFirstRowDrop = 65;
constexpr std::string_view kRowActions[] = {"PNL_RANK",       "BTN_PK",           "PNL_APPLY_FROM",
                                            "PNL_MY_FRIENDS", "BTN_APPLY_CANCEL", "BTN_ADD_FRIEND"};

void fillRow(ui::Widget& row, const NetFriend& player)
{
    for (const std::string_view action : kRowActions)
        row.find(action)->setEnabled(false);
    // A player without arena data gets the "none" picture in place of the data panel.
    row.find("PNL_PLAYER_DATA")->setEnabled(player.isPKAvailable());
    row.find("IMG_DATA_NONE")->setVisible(!player.isPKAvailable());
    showPlayer(row, player.icon, player.nickname);
    row.find("ATL_PLAYER_LEVEL")->setNumber(player.level);
    row.find("ATL_PLAYER_FTVALUE")->setNumber(player.getFightingValue());
    row.find("ATL_PLAYER_CMRANK")->setNumber(player.CMRank);
    row.find("ATL_PLAYER_FTRANK")->setNumber(player.FTRank);
}

} // namespace

void showPlayer(ui::Widget& holder, int icon, std::string_view nickname)
{
    holder.find("IMG_PLAYER_ICON")->setPicture(portraitPicture(icon));
    holder.find("LBL_PLAYER_NAME")->setText(nickname);
}

void showNumberOrNone(ui::Widget& holder, std::string_view field, int number)
{
    ui::Widget* digits = holder.find(fmt::format("ATL_PLAYER_{}", field));
    digits->setNumber(number);
    // Both widgets are set on each call, so a holder can be reused for another number.
    digits->setVisible(number != 0);
    holder.find(fmt::format("LBL_PLAYER_{}", field))->setVisible(number == 0);
}

void FriendTable::attach(ui::ScrollView* view)
{
    m_view = view;
    m_initialHeight = static_cast<int>(view->innerSize().height);
}

std::vector<ui::Widget*> FriendTable::fill(const Table<NetFriend>& players)
{
    m_view->removeAllWidgets();
    const int count = static_cast<int>(players.size());
    // Ten players need 70 * 10 + 5 = 705. Two need only 145, so a view 300 high keeps its 300.
    const int height = std::max(kRowPitch * count + kListPadding, m_initialHeight);
    m_view->setInnerSize(Size(m_view->innerSize().width, height));
    for (int index = 0; index < count; ++index) {
        ui::Widget* row = frmStencil::sharedFrmStencil().getStencil(Layout::FriendRow);
        if (!row)
            break;
        // Heights count from the bottom, so rows are placed downwards from the top edge: at 705
        // the first row is at 640, the second at 570 and the tenth at 10.
        row->setPosition(kRowX, height - kFirstRowDrop - kRowPitch * index);
        row->setTag(index);
        fillRow(*row, *players[index]);
        m_view->addWidget(row);
    }
    return m_view->widgets();
}

void FriendTable::clear()
{
    // An empty table removes the rows and brings the height back to the attached one.
    fill({});
}

} // namespace game
