#pragma once

#include <optional>
#include <vector>

namespace drive {

/// What the driver can tell about the running game.
struct GameProbe {
    struct Hero {
        int level = 0;
        int hp = 0;
        int x = 0;
        int y = 0;
        int money = 0;
        int diamond = 0;
    };

    int state = 0;
    /// The id of the level, once it is fully loaded.
    std::optional<int> level;
    /// The ids of the open forms.
    std::vector<int> forms;
    std::optional<Hero> hero;
};

/// Looks without changing anything.
GameProbe probeGame();

/// Opens the form with no argument, as the game does with the forms that it opens by itself. False when the game is
/// not running or the form cannot be built.
bool openGameForm(int id);

} // namespace drive
