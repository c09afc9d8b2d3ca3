#pragma once

#include <cstdint>

/// The game's only source of chance: the C library's 48-bit generator on a state of its own,
/// so that no library can disturb a replay.
namespace platform::chance {

void seed(std::int64_t value);

/// The next number of the rules' stream, from 0 to 2^31 - 1.
std::int32_t next();

/// A value in [0, 1) from a second stream, for looks that run on the frame clock (particles, shakes).
/// The rules must not see it, or the frame rate would change their outcome.
float cosmetic();

} // namespace platform::chance
