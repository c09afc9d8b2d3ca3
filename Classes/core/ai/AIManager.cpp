#include "core/ai/AIManager.h"

#include "core/io/DataInputStream.h"

#include <algorithm>

namespace game {
namespace {

template <class Item>
std::vector<Item> readList(DataInputStream& stream, Item (*readItem)(DataInputStream&))
{
    std::vector<Item> items(stream.readCount(DataInputStream::kIntBytes));
    std::ranges::generate(items, [&] { return readItem(stream); });
    return items;
}

AIExcute readExcute(DataInputStream& stream)
{
    return {stream.readInt(), stream.readInt(), stream.readInt(), stream.readInt(), stream.readInt()};
}

HPInfos readHPInfos(DataInputStream& stream)
{
    HPInfos entry;
    for (int* field : {&entry.actionIndex, &entry.randomSetIndex, &entry.hpPercent, &entry.waitTicks, &entry.speechId,
                       &entry.chainNext})
        *field = stream.readInt();
    return entry;
}

AIInfos readPhase(DataInputStream& stream)
{
    AIInfos phase;
    phase.excutes = readList(stream, readExcute);
    phase.hpInfos = readList(stream, readHPInfos);
    return phase;
}

ActionInfos readStep(DataInputStream& stream)
{
    return {stream.readInt(), stream.readInt()};
}

ActionData readAction(DataInputStream& stream)
{
    return {stream.readInt(), readList(stream, readStep)};
}

RandomData readRandomSet(DataInputStream& stream)
{
    return {stream.readInts(stream.readCount(DataInputStream::kIntBytes))};
}

} // namespace

void AIManager::load(std::string_view path)
{
    const bool sound = readAsset(path, [this](DataInputStream& stream) {
        phases = readList(stream, readPhase);
        actions = readList(stream, readAction);
        randomSets = readList(stream, readRandomSet);
    });
    if (!sound)
        *this = {};
}

} // namespace game
