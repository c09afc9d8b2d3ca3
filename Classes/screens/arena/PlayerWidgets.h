#pragma once

#include "forms/frmBase.h"

// How the online screens show a player.
namespace game {

constexpr int kPortraitCount = 12;

/// The picture of a player's portrait; an unknown number gives the first.
std::string portraitPicture(int icon);
/// The name of the button that picks this portrait in "PNL_PLAYER_ICON".
std::string portraitButton(int icon);
void showPortraitPanel(ui::Widget& panel, bool shown);

/// The widgets that show a place in a ranking.
struct RankWidgets {
    std::array<std::string_view, 3> medals;
    std::string_view number;
};
constexpr RankWidgets kBadgeRank{{"IMG_RANK_FIRST", "IMG_RANK_SECOND", "IMG_RANK_THIRD"}, "ATL_RANK_VALUE"};
constexpr RankWidgets kRowRank{{"IMG_1ST", "IMG_2ND", "IMG_3RD"}, "ALT_MINGCI"};

/// A medal for the first three, and the number for any other.
void showRank(ui::Widget& holder, const RankWidgets& names, int rank);
/// Shows one of "IMG_HERO_ID0" and "IMG_HERO_ID1".
void showHeroMark(ui::Widget& holder, int heroId);

} // namespace game
