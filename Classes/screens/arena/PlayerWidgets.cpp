/*
 * Fills the widgets that show a player's portrait, rank and hero, replacing unknown numbers by
 * defaults.
 */
#include "screens/arena/PlayerWidgets.h"

#include "screens/arena/ArenaRules.h"

namespace game {

std::string portraitPicture(int icon)
{
    // Numbers outside 0 to 11 fall back to picture 0.
    return fmt::format("icon/JJC/{}.png", isWithin(icon, 0, kPortraitCount - 1) ? icon : 0);
}

std::string portraitButton(int icon)
{
    return fmt::format("BTN_PLAYER_ICON{}", icon);
}

void showPortraitPanel(ui::Widget& panel, bool shown)
{
    panel.setEnabled(shown);
    panel.setVisible(shown);
}

void showRank(ui::Widget& holder, const RankWidgets& names, int rank)
{
    int place = 0;
    for (const std::string_view medal : names.medals)
        holder.find(medal)->setVisible(++place == rank);
    ui::Widget* number = holder.find(names.number);
    // The loop leaves place at 3, so ranks 1 to 3 hide the number, while 0 and 4 show it.
    number->setVisible(!isWithin(rank, 1, place));
    number->setNumber(rank);
}

void showHeroMark(ui::Widget& holder, int heroId)
{
    holder.find("IMG_HERO_ID0")->setVisible(knownHero(heroId) == 0);
    holder.find("IMG_HERO_ID1")->setVisible(knownHero(heroId) == 1);
}

} // namespace game
