#pragma once

#include "core/tables/Record.h"

#include <string>

namespace game {

/// The hero's wealth and attributes, for the player-information upload.
struct PlayerInfo : Record<PlayerInfo> {
    /// Writes `data` anew from the live hero.
    void updateJson();

    std::string phone;
    std::string data;
};

} // namespace game
