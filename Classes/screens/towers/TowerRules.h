#pragma once

#include <cstdint>
#include <string>

namespace game {

/// On a new day, gives each tower one try and starts it again from the bottom. `now` is in seconds since 1970.
void checkRecieveTWCount(std::int64_t now);

std::string floorNamePicture(int number);

} // namespace game
