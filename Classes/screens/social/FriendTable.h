#pragma once

#include "forms/frmBase.h"
#include "online/NetFriend.h"

namespace game {

/// Fills "IMG_PLAYER_ICON" and "LBL_PLAYER_NAME" under `holder`.
void showPlayer(ui::Widget& holder, int icon, std::string_view nickname);
/// Shows the number in "ATL_PLAYER_<field>", or for 0 the label "LBL_PLAYER_<field>" in its place.
void showNumberOrNone(ui::Widget& holder, std::string_view field, int number);

/// A scroll view of friend rows.
class FriendTable {
public:
    static constexpr int kRowPitch = 70;
    static constexpr int kRowX = 2;

    void attach(ui::ScrollView* view);
    /// Makes a row for each player, tagged with its index. Every action of a row starts out disabled.
    std::vector<ui::Widget*> fill(const Table<NetFriend>& players);
    /// Leaves the shared layout as it was found.
    void clear();

private:
    ui::ScrollView* m_view = nullptr;
    int m_initialHeight = 0;
};

} // namespace game
