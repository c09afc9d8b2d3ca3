/*
 * Reads a boss script from an asset in a fixed order: phases, then actions, then random sets, each
 * list with its own record reader.
 */
#include "core/ai/AIManager.h"

#include "core/io/DataInputStream.h"

#include <algorithm>

namespace game {
namespace {

AIExcute readExcute(DataInputStream& stream)
{
    // Braces are evaluated left to right, which parentheses would not promise, so the reads follow
    // the field order.
    return {stream.readInt(), stream.readInt(), stream.readInt(), stream.readInt(), stream.readInt()};
}

HPInfos readHPInfos(DataInputStream& stream)
{
    // Filled through pointers because the file puts hpPercent third, between randomSetIndex and
    // waitTicks, while the struct holds it after the inherited fields.
    HPInfos entry;
    for (int* field : {&entry.actionIndex, &entry.randomSetIndex, &entry.hpPercent, &entry.waitTicks, &entry.speechId,
                       &entry.chainNext})
        *field = stream.readInt();
    return entry;
}

AIInfos readPhase(DataInputStream& stream)
{
    AIInfos phase;
    phase.excutes = stream.readList(readExcute);
    phase.hpInfos = stream.readList(readHPInfos);
    return phase;
}

ActionInfos readStep(DataInputStream& stream)
{
    return {stream.readInt(), stream.readInt()};
}

ActionData readAction(DataInputStream& stream)
{
    return {stream.readInt(), stream.readList(readStep)};
}

RandomData readRandomSet(DataInputStream& stream)
{
    return {stream.readIntList()};
}

} // namespace

void AIManager::load(std::string_view path)
{
    const bool sound = readAsset(path, [this](DataInputStream& stream) {
        phases = stream.readList(readPhase);
        actions = stream.readList(readAction);
        randomSets = stream.readList(readRandomSet);
    });
    // Clears all three lists, since a read that fails midway can leave the earlier ones filled.
    if (!sound)
        *this = {};
}

} // namespace game
