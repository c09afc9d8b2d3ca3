/*
 * Moves a player's score and exploit by steps, each remembering the value before it and its
 * unsigned size.
 */
#include "online/NetObject.h"

#include "actors/AttributeSets.h"

#include <cstdlib>

namespace game {

void NetObject::Tally::add(int delta)
{
    previous = value;
    change = saturated(std::abs(std::int64_t{delta}));
    value = saturated(std::int64_t{value} + delta);
}

void NetObject::addScore(int delta)
{
    m_score.add(delta);
    // A score of 5 less 12 ends at 0, with previous 5 and change still 12.
    m_score.value = std::max(0, m_score.value);
}

} // namespace game
