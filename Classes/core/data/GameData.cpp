/*
 * Decodes the part of "gameData.bin" before the missions into plain rows. Each helper takes one
 * record from the stream and leaves it at the next, and `GameData::read` strings them together
 * section by section. Nothing here seeks to a section, so a helper that reads one value too many
 * or too few spoils everything behind it, the missions included.
 */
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

IntPair readPair(DataInputStream& stream)
{
    // A braced list is evaluated from left to right, so the first stored number is surely the
    // first of the pair.
    return {stream.readInt(), stream.readInt()};
}

Bytes readFlags(DataInputStream& stream)
{
    return stream.readBytes(stream.readShort());
}

// Moves the stream past the first section: groups of a string and a counted list of string pairs.
// None of it is kept.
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
    return stream.readItems(stream.readByte(), &DataInputStream::readString);
}

// Reads what the three item kinds share. `groupA` has no stored length, so `columns` must match
// the kind exactly; `groupB` has one, and is read by the callers because the flags stand before
// it.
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
    // Both flag lists have the same form, so swapping these two lines would still read cleanly but
    // exchange their contents.
    row.elementFlags = readFlags(stream);
    row.buffFlags = readFlags(stream);
    row.groupB = stream.readInts(stream.readShort());
    return row;
}

MerchantRow readMerchant(DataInputStream& stream)
{
    // Designated initializers run in the order written, which here is the stored order. The number
    // is a float's bit pattern, not an integer to convert: 0x3F800000 becomes 1.0.
    return {.name = stream.readString(),
            .description = stream.readString(),
            .value = std::bit_cast<float>(stream.readInt()),
            .spareIds = stream.readIntList(),
            .goodsIds = stream.readIntList(),
            .equipmentIds = stream.readIntList()};
}

ProfessionRow readProfession(DataInputStream& stream)
{
    return {.name = stream.readString(), .values = stream.readIntList(), .pairs = stream.readList(readPair)};
}

float readDecimalText(DataInputStream& stream)
{
    // Text that does not begin with a number gives 0.
    return static_cast<float>(std::strtod(stream.readString().bytes().c_str(), nullptr));
}

GameRole::KeyPoint readKeyPoint(DataInputStream& stream)
{
    // The end level is stored as an integer, but the four coefficients as decimal text.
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
    role.skills = stream.readList(readPair);
    role.startingEquipment = stream.readIntList();
    // Two more lists, which no rule reads.
    stream.readList(readPair);
    stream.readIntList();
    // The outer list has one curve for each property, the inner one the stretches of that curve.
    role.curves = stream.readList([](DataInputStream& from) { return from.readList(readKeyPoint); });
    return role;
}

} // namespace

void GameData::read(DataInputStream& stream)
{
    skipGroups(stream);
    scriptVarKinds = stream.readBytes(stream.readInt());
    // A dialog can be as short as one byte, a text count of 0.
    choiceDialogs = stream.readList(readChoiceDialog, 1);
    goods = stream.readList(readGoods);
    equipment = stream.readList(readEquipment);
    skills = stream.readList(readSkill);
    merchants = stream.readList(readMerchant);
    professions = stream.readList(readProfession);
    roles = stream.readList(readRole);
}

} // namespace game
