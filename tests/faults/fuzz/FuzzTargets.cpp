/*
 * Pairs each target's name with the function that prepares its reader; building the list prepares
 * none of them.
 */
#include "tests/faults/fuzz/FuzzTargets.h"

namespace game::fuzz {

const std::vector<Target>& targets()
{
    static const std::vector<Target> all = {
        {"save", saveReader},           {"replies", replyReader}, {"level", levelReader},
        {"animation", animationReader}, {"table", tableReader},   {"server", requestReader},
    };
    return all;
}

} // namespace game::fuzz
