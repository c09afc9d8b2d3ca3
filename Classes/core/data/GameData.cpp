#include "core/data/GameData.h"

#include "core/io/DataInputStream.h"

#include <bit>
#include <cstdlib>

namespace game {

namespace {

constexpr std::size_t kIntBytes = DataInputStream::kIntBytes;
constexpr int kGoodsColumns = 7;
constexpr int kEquipmentColumns = 8;
constexpr int kSkillColumns = 14;

template <class Read>
auto readItems(DataInputStream& stream, int count, Read readItem)
{
    std::vector<decltype(readItem(stream))> items;
    for (int i = 0; i < count && !stream.failed(); ++i)
        items.push_back(readItem(stream));
    return items;
}

/// An int count and that many items.
template <class Read>
auto readList(DataInputStream& stream, Read readItem)
{
    return readItems(stream, stream.readCount(1), readItem);
}

std::vector<int> readIntList(DataInputStream& stream)
{
    return stream.readInts(stream.readInt());
}

IntPair readPair(DataInputStream& stream)
{
    return {stream.readInt(), stream.readInt()};
}

Bytes readFlags(DataInputStream& stream)
{
    return stream.readBytes(stream.readShort());
}

void skipGroups(DataInputStream& stream)
{
    for (int groups = stream.readCount(2 * kIntBytes); groups > 0; --groups) {
        stream.readString();
        for (int pairs = stream.readCount(2 * kIntBytes); pairs > 0; --pairs) {
            stream.readString();
            stream.readString();
        }
    }
}

std::vector<GbkText> readChoiceDialog(DataInputStream& stream)
{
    return readItems(stream, stream.readByte(), [](DataInputStream& from) { return from.readString(); });
}

template <class Row>
Row readItemHead(DataInputStream& stream, int columns)
{
    Row row;
    row.name = stream.readString();
    row.description = stream.readString();
    row.note = stream.readString();
    row.groupA = stream.readInts(columns);
    return row;
}

GoodsRow readGoods(DataInputStream& stream)
{
    auto row = readItemHead<GoodsRow>(stream, kGoodsColumns);
    row.buffFlags = readFlags(stream);
    row.groupB = stream.readInts(stream.readShort());
    return row;
}

EquipmentRow readEquipment(DataInputStream& stream)
{
    auto row = readItemHead<EquipmentRow>(stream, kEquipmentColumns);
    row.elementFlags = readFlags(stream);
    row.groupB = stream.readInts(stream.readShort());
    return row;
}

SkillRow readSkill(DataInputStream& stream)
{
    auto row = readItemHead<SkillRow>(stream, kSkillColumns);
    row.elementFlags = readFlags(stream);
    row.buffFlags = readFlags(stream);
    row.groupB = stream.readInts(stream.readShort());
    return row;
}

MerchantRow readMerchant(DataInputStream& stream)
{
    return {.name = stream.readString(),
            .description = stream.readString(),
            .value = std::bit_cast<float>(stream.readInt()),
            .spareIds = readIntList(stream),
            .goodsIds = readIntList(stream),
            .equipmentIds = readIntList(stream)};
}

ProfessionRow readProfession(DataInputStream& stream)
{
    return {.name = stream.readString(), .values = readIntList(stream), .pairs = readList(stream, readPair)};
}

float readDecimalText(DataInputStream& stream)
{
    return static_cast<float>(std::strtod(stream.readString().bytes().c_str(), nullptr));
}

GameRole::KeyPoint readKeyPoint(DataInputStream& stream)
{
    return {.endLevel = static_cast<float>(stream.readInt()),
            .a = readDecimalText(stream),
            .b = readDecimalText(stream),
            .c = readDecimalText(stream),
            .d = readDecimalText(stream)};
}

GameRole readRole(DataInputStream& stream)
{
    GameRole role;
    role.name = stream.readString();
    stream.skip(2 * kIntBytes);
    role.skills = readList(stream, readPair);
    role.startingEquipment = readIntList(stream);
    // Two more lists, which no rule reads.
    readList(stream, readPair);
    readIntList(stream);
    role.curves = readList(stream, [](DataInputStream& from) { return readList(from, readKeyPoint); });
    return role;
}

} // namespace

void GameData::read(DataInputStream& stream)
{
    skipGroups(stream);
    scriptVarKinds = stream.readBytes(stream.readInt());
    choiceDialogs = readList(stream, readChoiceDialog);
    goods = readList(stream, readGoods);
    equipment = readList(stream, readEquipment);
    skills = readList(stream, readSkill);
    merchants = readList(stream, readMerchant);
    professions = readList(stream, readProfession);
    roles = readList(stream, readRole);
}

} // namespace game
