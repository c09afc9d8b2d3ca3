#include "screens/dungeons/DungeonForm.h"

#include "core/audio/MusicInfo.h"
#include "core/tables/RewardRecords.h"

namespace game {

void DungeonForm::showOnly(std::span<const std::string_view> names, int index) const
{
    for (int i = 0; i < std::ssize(names); ++i)
        find(names[i])->setVisible(i == index);
}

void DungeonForm::showOnlyNumber(std::string_view prefix, int count, int number) const
{
    for (int i = 1; i <= count; ++i)
        find(fmt::format("{}{}", prefix, i))->setVisible(i == number);
}

void DungeonForm::displayAmounts(const DuplicateReward& box, ui::Widget& holder)
{
    holder.find("ATL_REWARD_EXP")->setNumber(box.experience);
    holder.find("ATL_REWARD_MONEY")->setNumber(box.money);
    holder.find("ATL_REWARD_DIAMOND")->setNumber(box.diamonds);
}

void DungeonForm::inspect(Weapon* weapon, Point origin, float scale)
{
    DismissWeaponDisplayAttribe();
    playEffect(Sound::Click);
    if (weapon)
        EnterEquipDisplayWithAction(weapon, origin, scale);
}

} // namespace game
