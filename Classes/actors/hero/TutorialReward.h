#pragma once

namespace game {

struct TutorialReward {
    int money = 0;
    int diamonds = 0;
    int potions = 0; ///< Of each of the two kinds.
};

constexpr TutorialReward tutorialReward(bool oldUser)
{
    return oldUser ? TutorialReward{50000, 100, 10} : TutorialReward{5000, 10, 2};
}

} // namespace game
