#pragma once

#include "core/ids/Enum.h"

namespace game {

/// What the game is doing. Each state but `Booting`, which `GameManager` runs itself, has one `GameLayer`.
enum class GameState {
    Booting = 0,
    MainMenu = 1,
    Loading = 2,
    Run = 3,
    TrailerRun = 4, ///< A cut-scene track moves the actors.
    ScriptDialog = 5,
    SelectDialog = 6,
    ScriptViewSpot = 7, ///< A script pans the camera.
    UI = 8,             ///< The hero menu and the mode screens, over a hidden world.
    Shopping = 9,
    Pause = 10,
};

/// Where the hero of a level that is being loaded comes from.
enum class LoadMode {
    NewGame = 0,
    Continue = 1,
    KeepHero = 2,
};

/// The rules of the running level.
enum class FightMode {
    Normal = 0,
    Arena = 1,
    Endless = 2,
};

} // namespace game
