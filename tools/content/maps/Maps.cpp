/*
 * Turns the YAML source of a map into the game's binary map, notes for the preview and pictures of
 * scenes. Planning comes first: it gives each map and theme a number and registers a job for its
 * file. A map's job then reads the source, derives sizes and parallax, lays out the pieces of each
 * layer, checks that no hole can show, and writes. Scene pictures repeat the same reading and
 * layout with the same seed, so scattered pieces stand where they do in the game.
 */
#include "maps/Maps.h"

#include "frame/ByteWriter.h"
#include "frame/Templates.h"
#include "frame/Value.h"
#include "maps/ScenePicture.h"
#include "maps/Scenery.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace content {
namespace {

constexpr std::string_view kNameKind = "map";
constexpr std::string_view kFolder = "maps";
constexpr const char* kScenesFile = "maps/_scenes.yaml";
constexpr std::array<std::string_view, kMapLayers> kLayerNames{"far", "middle", "ground", "front"};
constexpr int kHighestNumber = 999;

constexpr int kViewWidth = 800;
constexpr int kViewHeight = 480;
// The camera keeps 162 points away from both ends of the map.
constexpr int kLeastWidth = kViewWidth + 2 * 162;
constexpr int kLargestSide = 20000;
// A shake can show this much beside the view.
constexpr int kSideMargin = 80;
constexpr int kParallaxUnit = 10;

constexpr int kCellPoints = 10;
constexpr int kBlockedCell = 6;
constexpr int kFreeForm = 1;
constexpr int kFlipTransform = 4;
constexpr int kOpaqueTransform = 8;

using Layers = std::array<std::vector<PlacedPiece>, kMapLayers>;

Yaml readSource(Job& job, const std::string& path)
{
    Yaml map = readWithTemplate(job, path);
    // `id` is allowed here but read in planSource; the jobs ask for the number by name instead.
    map.allowKeys({"id", "theme", "width", "height", "seed", "walk", "blocked", "layers"});
    map["layers"].allowKeys(kLayerNames);
    return map;
}

// Sizes and edges stay on the grid because toBytes divides by the cell size and tests just the top
// left corner of each cell. An edge at 15 would fall inside the cell from 10 to 20, which can't be
// half blocked.
int onGrid(const Yaml& value, int least, int most)
{
    const int points = value.integer(least, most);
    if (points % kCellPoints != 0)
        value.fail(fmt::format("must be a multiple of {}, the size of a collision cell", kCellPoints));
    return points;
}

// The four values are x, y, width and height, and `info` must already hold the map's size. On a
// map 1200 wide, an x of 1150 leaves a width of at most 50. An x of 1200 leaves the range 1 to 0,
// which no width meets.
PixelRect readBlocked(const Yaml& source, const MapInfo& info)
{
    const std::vector<Yaml> values = source.items(4, 4);
    const int x = onGrid(values[0], 0, info.width);
    const int y = onGrid(values[1], 0, info.height);
    return {x, y, onGrid(values[2], 1, info.width - x), onGrid(values[3], 1, info.height - y)};
}

MapInfo describe(const Yaml& map)
{
    MapInfo info;
    // The least width is 800 + 324 = 1124, which is off the grid, so the narrowest map that passes
    // is 1130. Width and height are read first because they bound the walk rows and the blocked
    // areas.
    info.width = onGrid(map["width"], kLeastWidth, kLargestSide);
    info.height = map.has("height") ? onGrid(map["height"], kViewHeight, kLargestSide) : kViewHeight;
    const std::vector<Yaml> walk = map["walk"].items(2, 2);
    info.walkTop = onGrid(walk[0], 0, info.height);
    info.walkBottom = onGrid(walk[1], info.walkTop + 1, info.height);
    for (const Yaml& area : map["blocked"].items())
        info.blocked.push_back(readBlocked(area, info));
    for (int i = 0; i < kMapLayers; ++i) {
        const Yaml layer = map["layers"][kLayerNames[i]];
        // With -10 a layer stands still in the view, with 0 it moves with the map, and with 10 it
        // moves twice as fast. A layer that is left out gets 0.
        info.parallaxX[i] = layer["parallax"].integerOr(0, -kParallaxUnit, kParallaxUnit);
        info.parallaxY[i] = layer["parallaxY"].integerOr(0, -kParallaxUnit, kParallaxUnit);
    }
    return info;
}

/// The point of a layer that lies at the view's corner.
int scrolled(int camera, int parallax)
{
    // The division drops the fraction towards zero: camera 25 with parallax -3 gives 25 - 7 = 18.
    // As no factor goes below -10, the result never falls while the camera moves on, so reachOf
    // needs to look at just the last camera position.
    return camera + parallax * camera / kParallaxUnit;
}

Span reachOf(const MapInfo& info, int layer)
{
    // For a map 1130 wide the camera stops at 330. With parallax 0 the reach is -80 to 1210; with
    // -5 it ends at 165 + 880 = 1045.
    return {-kSideMargin, scrolled(info.width - kViewWidth, info.parallaxX[layer]) + kViewWidth + kSideMargin};
}

Layers layOut(const Yaml& map, const MapInfo& info, const Theme& theme, const std::string& seed)
{
    Layers layers;
    for (int i = 0; i < kMapLayers; ++i) {
        const Yaml layer = map["layers"][kLayerNames[i]];
        // The layer's list stays empty but keeps its place, since a layer is known by its index
        // from here on.
        if (!layer)
            continue;
        layer.allowKeys({"parallax", "parallaxY", "covers", "pieces", "extra"});
        // The count runs on from `pieces` into `extra` and is part of each entry's seed: the
        // second entry of the ground layer in `forest` gets "forest 2 1". Inserting an entry
        // therefore rolls the later ones of its layer anew, but leaves the other layers alone.
        int count = 0;
        for (const std::string_view list : {"pieces", "extra"}) {
            for (const Yaml& entry : layer[list].items())
                placeEntry(entry, theme, reachOf(info, i), fmt::format("{} {} {}", seed, i, count++), layers[i]);
        }
    }
    return layers;
}

/// Each layer fills the rows that it claims, and together the claims fill the view at every camera height.
void checkNoHoles(const Yaml& map, const MapInfo& info, const Layers& layers)
{
    // A layer without a claim keeps the empty span from 0 to 0, which fills no row in firstGap.
    std::array<Span, kMapLayers> claims;
    for (int i = 0; i < kMapLayers; ++i) {
        const Yaml claim = map["layers"][kLayerNames[i]]["covers"];
        if (!claim)
            continue;
        const std::vector<Yaml> rows = claim.items(2, 2);
        claims[i].from = rows[0].integer(-kLargestSide, kLargestSide);
        claims[i].to = rows[1].integer(claims[i].from + 1, kLargestSide);
        checkCover(layers[i], reachOf(info, i), claims[i], claim);
    }
    // Layers with different vertical factors slide against each other, so a gap may open at one
    // camera height alone. A map 600 high is tried at 0 to 120.
    for (int cameraY = 0; cameraY <= info.height - kViewHeight; ++cameraY) {
        std::vector<Span> onScreen;
        for (int i = 0; i < kMapLayers; ++i) {
            // Claims are in the layer's own rows. With factor -5 and the camera at 100, `top` is
            // 50, so a claim of 300 to 500 fills rows 250 to 450 of the view.
            const int top = scrolled(cameraY, info.parallaxY[i]);
            onScreen.push_back({claims[i].from - top, claims[i].to - top});
        }
        if (const std::optional<int> row = firstGap(std::move(onScreen), {0, kViewHeight}))
            map["layers"].fail(
                fmt::format("no layer covers row {} of the view with the camera at y {}", *row, cameraY));
    }
}

/// A piece is drawn as the parts of it that show, since every pixel of a quad costs the renderer.
void writeLayer(Job& job, const Theme& theme, ByteWriter& out, const std::vector<PlacedPiece>& layer)
{
    struct Sprite {
        const PlacedPiece* placed;
        PiecePart part;
    };
    // Gathered before anything is written, because the count goes ahead of the sprites. Their
    // order is that of the layer, and both lists below must keep it.
    std::vector<Sprite> sprites;
    for (const PlacedPiece& placed : layer) {
        for (const PiecePart& part : theme.visibleParts(job, *placed.piece))
            sprites.push_back({&placed, part});
    }

    out.writeInt(std::ssize(sprites));
    for (const auto& [placed, part] : sprites) {
        const PixelRect& source = placed->piece->place;
        // In a piece 100 wide, a part at 10 that is 30 wide lands at 100 - 10 - 30 = 60 when
        // flipped. The source rectangle stays the same; the transform byte tells of the flip.
        const PixelRect& place = part.place;
        // A flipped piece shows its right side on the left.
        const int left = placed->flipped ? source.width - place.x - place.width : place.x;
        for (const int value : {placed->piece->imageId, source.x + place.x, source.y + place.y, place.width,
                                place.height, placed->x + left, placed->y + place.y})
            out.writeInt(value);
    }
    out.writeInt(std::ssize(sprites));
    // The two flags are separate bits, so a flipped opaque part gets 4 + 8 = 12.
    for (const auto& [placed, part] : sprites)
        out.writeByte((placed->flipped ? kFlipTransform : 0) | (part.opaque ? kOpaqueTransform : 0));
}

std::string toBytes(Job& job, const Theme& theme, const MapInfo& info, const Layers& layers)
{
    constexpr int kPresent = 1;
    const int columns = info.width / kCellPoints;
    const int rows = info.height / kCellPoints;

    ByteWriter out;
    out.writeByte(kPresent).writeInt(columns).writeInt(rows);
    out.writeInt(kCellPoints).writeInt(kCellPoints); // A tile is as large as a collision cell.
    out.writeInt(kCellPoints).writeInt(kCellPoints);
    out.writeByte(kFreeForm).writeByte(kPresent).writeByte(kMapLayers);
    std::set<int> imageIds;
    for (const std::vector<PlacedPiece>& layer : layers) {
        writeLayer(job, theme, out, layer);
        // Taken from the placed pieces and not from the sprites, so a piece without visible parts
        // still lists its image.
        for (const PlacedPiece& placed : layer)
            imageIds.insert(placed.piece->imageId);
    }
    out.writeInt(columns * rows);
    // Cells go row by row. With 113 columns, cell 115 is column 2 of row 1, which tests the point
    // (20, 10).
    for (int cell = 0; cell < columns * rows; ++cell)
        out.writeByte(info.isWalkable(cell % columns * kCellPoints, cell / columns * kCellPoints) ? 0 : kBlockedCell);
    // Ascending, because the game finds an image's atlas by the last id in it.
    out.writeInt(std::ssize(imageIds));
    for (const int id : imageIds)
        out.writeInt(id);
    return out.bytes();
}

/// What the preview needs to show a map without a level.
std::string previewNotes(int id, const MapInfo& info)
{
    const auto list = [](const auto& factors) { return Value::List(factors.begin(), factors.end()); };
    return Value(Value::Map{{"id", id}, {"parallaxX", list(info.parallaxX)}, {"parallaxY", list(info.parallaxY)}})
        .toJson();
}

/// The name that a source's file gives it, placed at that file for errors.
Yaml ownName(Job& job, std::string_view folder)
{
    return job.yaml(job.name()).withText(nameWithin(job.name(), folder));
}

void compileMap(Job& job)
{
    const Yaml name = ownName(job, kFolder);
    const Yaml map = readSource(job, job.name());
    const MapInfo info = describe(map);
    const Theme theme(job, map["theme"]);
    const Layers layers = layOut(map, info, theme, map["seed"].textOr(name.text()));
    // Comes before both writes, so that a hole is reported ahead of any output.
    checkNoHoles(map, info, layers);
    const int id = job.number(kNameKind, name);
    // The game's file is named by number, the preview's by the map's name.
    job.write(fmt::format("maps/{}.a", id), toBytes(job, theme, info, layers));
    job.write(fmt::format("maps/{}.json", name.text()), previewNotes(id, info));
}

void compileScenes(Job& job)
{
    for (const auto& [number, scene] : job.yaml(kScenesFile).entries()) {
        const Yaml name = scene.allowKeys({"map", "camera"})["map"];
        const MapInfo info = readMapInfo(job, name);
        // Read again because readMapInfo returns just the description, while the layout needs the
        // entries themselves.
        const Yaml map = readSource(job, fmt::format("{}/{}.yaml", kFolder, name.text()));
        const Theme theme(job, map["theme"]);
        const Layers layers = layOut(map, info, theme, map["seed"].textOr(name.text()));
        const int camera = scene["camera"].integer(0, info.width - kViewWidth);
        ScenePicture picture;
        // From far to front, as each layer is blended over those before it.
        for (int i = 0; i < kMapLayers; ++i)
            picture.addLayer(job, theme, layers[i], scrolled(camera, info.parallaxX[i]));
        job.write(fmt::format("icon/scene/{}.png", number), picture.bitmap().toPng());
    }
}

void compileTheme(Job& job)
{
    Theme(job, ownName(job, Theme::kFolder)).write(job);
}

void planSource(Plan& plan, const std::string& path)
{
    const Yaml source = plan.yaml(path);
    // The added slash keeps a map whose path merely begins like the theme folder from being taken
    // for a theme.
    if (path.starts_with(std::string(Theme::kFolder) + "/")) {
        plan.names().assign(Theme::kNameKind, nameWithin(path, Theme::kFolder), 0, kHighestNumber, source);
        return plan.job(path, compileTheme);
    }
    // A written `id` pins the map's number; without one the number is assigned from the same
    // range.
    if (const Yaml id = source["id"])
        plan.names().pin(kNameKind, nameWithin(path, kFolder), id.integer(0, kHighestNumber), id);
    else
        plan.names().assign(kNameKind, nameWithin(path, kFolder), 0, kHighestNumber, source);
    plan.job(path, compileMap);
}

} // namespace

bool MapInfo::isWalkable(int x, int y) const
{
    const auto holds = [&](const PixelRect& area) {
        return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
    };
    // Ends are exclusive: with walk rows 300 to 460, row 459 is walkable and row 460 is not. The
    // strip is as wide as the map, so points beside the map are not walkable either.
    return holds({0, walkTop, width, walkBottom - walkTop}) && std::ranges::none_of(blocked, holds);
}

MapInfo readMapInfo(Job& job, const Yaml& name)
{
    job.number(kNameKind, name); // An unknown name fails here, at the place that uses it.
    return describe(readSource(job, fmt::format("{}/{}.yaml", kFolder, name.text())));
}

void planMaps(Plan& plan)
{
    for (const std::string& path : plan.files(kFolder, ".yaml")) {
        // Matched before isSharedPart is asked, so the scenes file gets its job whatever that test
        // says of its name.
        if (path == kScenesFile)
            plan.job(path, compileScenes);
        else if (!isSharedPart(path))
            plan.attempt([&] { planSource(plan, path); });
    }
}

} // namespace content
