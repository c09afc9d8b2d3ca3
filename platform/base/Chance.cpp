#include "platform/base/Chance.h"

#include <array>
#include <cstdlib>

namespace platform::chance {
namespace {

using State = std::array<unsigned short, 3>;

// The state that srand48 makes of a seed.
constexpr State seeded(std::int64_t value)
{
    return {0x330E, static_cast<unsigned short>(value), static_cast<unsigned short>(value >> 16)};
}

State g_rules = seeded(0);
State g_looks = seeded(-1);

} // namespace

void seed(std::int64_t value)
{
    g_rules = seeded(value);
    g_looks = seeded(~value);
}

std::int32_t next()
{
    return static_cast<std::int32_t>(nrand48(g_rules.data()));
}

float cosmetic()
{
    // 24 bits fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(nrand48(g_looks.data()) >> 7) * 0x1p-24f;
}

} // namespace platform::chance
