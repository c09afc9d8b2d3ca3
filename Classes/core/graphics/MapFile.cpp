/*
 * Reads a map asset into a `MapFile` and answers collision queries on its cells. `read` hands the
 * stream to `readScenery`, which takes the sizes, the layers and the cells in the order they are
 * stored, so none of these reads can be moved. A layer holds either free sprites or packed tiles,
 * followed by a list of their transforms.
 */
#include "core/graphics/MapFile.h"

#include "core/io/DataInputStream.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr std::size_t kIntBytes = DataInputStream::kIntBytes;
constexpr std::size_t kSpriteBytes = 7 * kIntBytes;
constexpr int kPresent = 1;
constexpr int kFreeForm = 1;
constexpr int kBlockedCell = 6;
constexpr int kTurnsPerFlip = 4;
constexpr int kOpaqueFlag = 8;
// Far beyond any level, and small enough that no sum of coordinates overflows.
constexpr std::int64_t kFarthestPoints = 1 << 24;

bool isNear(std::int64_t points)
{
    return std::abs(points) <= kFarthestPoints;
}

MapSprite readFreeSprite(DataInputStream& in)
{
    // The braces evaluate from left to right, so the reads follow the order of the members, from
    // `imageId` to `y`.
    const MapSprite sprite{in.readInt(), in.readInt(), in.readInt(), in.readInt(),
                           in.readInt(), in.readInt(), in.readInt()};
    if (!isNear(sprite.width) || !isNear(sprite.height) || !isNear(sprite.x) || !isNear(sprite.y))
        in.reject("has a sprite far outside any map");
    return sprite;
}

/// From the top: 11 bits of image id, 11 of source x and 10 of source y, all signed.
MapSprite readTile(DataInputStream& in, const MapFile& map)
{
    const std::int32_t packed = in.readInt();
    if (packed < 0)
        return {};
    // With 3 << 21 | 64 << 10 | 32 this gives image 3 at source x 64 and y 32. The left shifts
    // drop the higher fields, and the right shifts bring the sign along.
    return {packed >> 21, packed << 11 >> 21, packed << 22 >> 22, map.tileWidth, map.tileHeight};
}

std::vector<MapSprite> readLayer(DataInputStream& in, const MapFile& map)
{
    std::vector<MapSprite> sprites(in.readCount(map.freeForm ? kSpriteBytes : kIntBytes));
    for (MapSprite& sprite : sprites)
        sprite = map.freeForm ? readFreeSprite(in) : readTile(in, map);

    const Bytes transforms = in.readBytes(in.readCount(1));
    for (std::size_t i = 0; i < std::min(sprites.size(), transforms.size()); ++i) {
        // 13 is 8 + 4 + 1: opaque, flipped and turned once. A value of 16 or more leaves the
        // sprite as it is.
        if (transforms[i] < 2 * kOpaqueFlag) {
            sprites[i].quarterTurns = transforms[i] % kTurnsPerFlip;
            sprites[i].flipped = (transforms[i] & kTurnsPerFlip) != 0;
            sprites[i].opaque = (transforms[i] & kOpaqueFlag) != 0;
        }
    }
    return sprites;
}

void readScenery(DataInputStream& in, MapFile& map)
{
    for (int* size : {&map.columns, &map.rows, &map.tileWidth, &map.tileHeight, &map.cellWidth, &map.cellHeight}) {
        *size = in.readInt();
        if (*size < 0 || !isNear(*size))
            in.reject("has an impossible size");
    }
    if (!isNear(std::int64_t{map.columns} * map.tileWidth) || !isNear(std::int64_t{map.rows} * map.tileHeight))
        in.reject("has an impossible size");

    map.freeForm = in.readByte() == kFreeForm;
    // Only a free-form map has this second byte; in a grid the test stops before reading it.
    if (!map.freeForm || in.readByte() == kPresent) {
        for (int rest = in.readByte(); rest > 0; --rest)
            map.layers.push_back(readLayer(in, map));
    }
    map.cells = in.readBytes(in.readCount(1));
}

} // namespace

std::optional<MapFile> MapFile::read(int mapId)
{
    MapFile map;
    const bool whole = readAsset(fmt::format("maps/{}.a", mapId), [&](DataInputStream& in) {
        if (in.readByte() == kPresent)
            readScenery(in, map);
        map.imageIds = in.readIntList();
    });
    return whole ? std::optional(std::move(map)) : std::nullopt;
}

bool MapFile::isBlocked(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height() || cellWidth == 0 || cellHeight == 0)
        return true;
    // With a width of 320 and cells of 16, a row has 20 cells, so (40, 18) is cell 1 * 20 + 2 =
    // 22. A cell past the end of the list is blocked.
    const std::int64_t index = std::int64_t{y / cellHeight} * (width() / cellWidth) + x / cellWidth;
    return index >= std::ssize(cells) || cells[index] == kBlockedCell;
}

} // namespace game
