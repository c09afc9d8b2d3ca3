/*
 * Helpers shared by the dungeon screens: they switch widgets, write amounts and star counts, start
 * a sweep and open an item's details. They add no state of their own; startSweep relies on the
 * world's online flag and current mode.
 */
#include "screens/dungeons/DungeonForm.h"

#include "core/audio/MusicInfo.h"
#include "core/data/DuplicateInfos.h"
#include "core/items/WeaponTables.h"
#include "core/tables/RewardRecords.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"

#include <algorithm>

namespace game {
namespace {

/// An index into `WeaponColorList`.
int checkDUPStarColor(int stars)
{
    // Each entry is the highest count of its band and must stay in rising order for the search. 20
    // stars give index 0, 21 give 1 and 100 give 7; a count above 100 falls back to 0.
    constexpr std::array<int, kWeaponColorCount> kMostStars{20, 40, 50, 60, 70, 80, 90, 100};
    const auto* const band = std::ranges::lower_bound(kMostStars, stars);
    return band == kMostStars.end() ? 0 : static_cast<int>(band - kMostStars.begin());
}

} // namespace

void DungeonForm::showOnly(std::span<const std::string_view> names, int index) const
{
    for (int i = 0; i < std::ssize(names); ++i)
        find(names[i])->setVisible(i == index);
}

void DungeonForm::showOnlyNumber(std::string_view prefix, int count, int number) const
{
    // These names count from 1, so a number of 0 hides them all.
    for (int i = 1; i <= count; ++i)
        find(fmt::format("{}{}", prefix, i))->setVisible(i == number);
}

void DungeonForm::displayAmounts(const DuplicateReward& box, ui::Widget& holder)
{
    holder.find("ATL_REWARD_EXP")->setNumber(box.experience);
    holder.find("ATL_REWARD_MONEY")->setNumber(box.money);
    holder.find("ATL_REWARD_DIAMOND")->setNumber(box.diamonds);
}

void DungeonForm::displayHardStars(const DuplicateInfos& dungeon, ui::Widget& star, ui::Widget& number)
{
    star.setVisible(true);
    number.setNumber(dungeon.hardStars);
    number.setColor(WeaponColorList[checkDUPStarColor(dungeon.hardStars)]);
}

void DungeonForm::startSweep()
{
    if (!world().onlineRun) {
        tell("普通模式下无法使用一键扫荡，建议打开网络进入极限模式后重试。"_gbk);
        return;
    }
    // The rewards are worked out before the sweeping form opens, as it gets no argument.
    world().updateSweepRewardList(world().curDuplicateMode);
    showForm(FormId::Sweeping);
}

void DungeonForm::inspect(Weapon* weapon, Point origin, float scale)
{
    DismissWeaponDisplayAttribe();
    playEffect(Sound::Click);
    if (weapon)
        EnterEquipDisplayWithAction(weapon, origin, scale);
}

void DungeonForm::inspectInTower(Weapon* weapon, Point origin)
{
    inspect(weapon, origin);
    if (weapon)
        playEffect(Sound::Click);
}

} // namespace game
