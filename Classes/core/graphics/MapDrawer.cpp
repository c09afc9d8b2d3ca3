#include "core/graphics/MapDrawer.h"

#include "core/SharedInstance.h"
#include "core/io/DataInputStream.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextureCache.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kAtlasPoints = 2048;
constexpr std::size_t kMostAtlases = 4;
constexpr int kLayerCount = 4;
constexpr int kFrontLayer = 3;
constexpr int kImageHeaderBytes = 2;
constexpr int kParallaxUnit = 10;
constexpr Color kDimTint{100, 100, 100};

// Shakes and zooms show a little more than the view.
constexpr int kSideMarginPoints = 80;
constexpr int kTopMarginPoints = 48;

int tagOf(int atlas, int layer)
{
    constexpr int kFirstTag = 10000;
    constexpr int kTagsPerLayer = 2500;
    return kFirstTag + atlas + layer * kTagsPerLayer;
}

int parallaxShift(std::span<const int> factors, int layer, int camera)
{
    return layer < std::ssize(factors) ? factors[layer] * camera / kParallaxUnit : 0;
}

bool isInView(int start, int length, int camera, int viewLength, int margin)
{
    return start + length > camera - margin && start < camera + viewLength + margin;
}

struct TileRange {
    int first = 0;
    int end = 0;
};

TileRange tilesInView(int camera, int viewLength, int tileLength, int tileCount)
{
    const int first = camera / tileLength;
    const int end = (camera + viewLength) / tileLength;
    return {first > 0 ? first - 1 : first, end < tileCount - 1 ? end + 1 : end};
}

// Past this many pieces a sprite is drawn whole: a quad costs more than the pixels that it would spare.
constexpr std::size_t kMostUncoveredParts = 32;

using Box = MapDrawer::Box;

Box boxOf(const platform::Quad& quad)
{
    return {quad[0].position.x, quad[0].position.y, quad[2].position.x, quad[2].position.y};
}

/// Of any quad, turned or not.
Box boundsOf(const platform::Quad& quad)
{
    Box box{quad[0].position.x, quad[0].position.y, quad[0].position.x, quad[0].position.y};
    for (const platform::Vertex& vertex : quad) {
        box = {std::min(box.left, vertex.position.x), std::min(box.bottom, vertex.position.y),
               std::max(box.right, vertex.position.x), std::max(box.top, vertex.position.y)};
    }
    return box;
}

bool overlaps(const Box& one, const Box& other)
{
    return one.left < other.right && other.left < one.right && one.bottom < other.top && other.bottom < one.top;
}

/// Bottom left, bottom right, top right, top left, with edges along the texture's.
bool isUpright(const platform::Quad& quad)
{
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad;
    return bottomLeft.position.y == bottomRight.position.y && topRight.position.y == topLeft.position.y &&
           bottomLeft.position.x == topLeft.position.x && bottomRight.position.x == topRight.position.x &&
           bottomLeft.position.x < bottomRight.position.x && bottomLeft.position.y < topLeft.position.y &&
           bottomLeft.uv.y == bottomRight.uv.y && topRight.uv.y == topLeft.uv.y && bottomLeft.uv.x == topLeft.uv.x &&
           bottomRight.uv.x == topRight.uv.x;
}

/// Cuts the hole out of the boxes: what is left of each is up to four boxes.
void cutOut(std::vector<Box>& boxes, const Box& hole)
{
    // Backwards, since what is cut off goes to the end and overlaps the hole no more.
    for (std::size_t i = boxes.size(); i-- > 0;) {
        const Box box = boxes[i];
        if (!overlaps(box, hole))
            continue;
        boxes[i] = boxes.back();
        boxes.pop_back();
        if (box.left < hole.left)
            boxes.push_back({box.left, box.bottom, hole.left, box.top});
        if (hole.right < box.right)
            boxes.push_back({hole.right, box.bottom, box.right, box.top});
        const float left = std::max(box.left, hole.left);
        const float right = std::min(box.right, hole.right);
        if (box.bottom < hole.bottom)
            boxes.push_back({left, box.bottom, right, hole.bottom});
        if (hole.top < box.top)
            boxes.push_back({left, hole.top, right, box.top});
    }
}

/// The part of an upright quad within the box, with its texture coordinates.
platform::Quad partOf(const platform::Quad& whole, const Box& box)
{
    const Box all = boxOf(whole);
    // At the far end exactly the corner's own coordinate, whatever the rounding.
    const auto along = [](float at, float from, float to, float fromUv, float toUv) {
        return at == to ? toUv : fromUv + (at - from) / (to - from) * (toUv - fromUv);
    };
    platform::Quad part = whole;
    const std::array<Point, 4> corners{
        {{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}}};
    for (std::size_t i = 0; i < part.size(); ++i) {
        part[i].position = corners[i];
        part[i].uv = {along(corners[i].x, all.left, all.right, whole[0].uv.x, whole[1].uv.x),
                      along(corners[i].y, all.bottom, all.top, whole[0].uv.y, whole[3].uv.y)};
    }
    return part;
}

} // namespace

/// The visible sprites of one layer and atlas. It is its batch node's only child, so emptying that node hides them all.
/// Opaque sprites are drawn without blending. Once what they cover is cut out of the sprites before them, the order
/// between them and the rest no longer matters, and they go first, in one draw of their own.
class MapDrawer::Strip : public Node {
public:
    explicit Strip(Texture* texture) : m_texture(texture) {}

    void draw(DrawList& list, const Transform& toScreen) override
    {
        if (m_keepsOrder) {
            for (std::size_t first = 0; first < m_quads.size();) {
                std::size_t end = first + 1;
                while (end < m_quads.size() && m_opaque[end] == m_opaque[first])
                    ++end;
                list.addQuads(m_texture, blendOf(m_opaque[first]), std::span(m_quads).subspan(first, end - first),
                              toScreen);
                first = end;
            }
            return;
        }
        m_sorted.clear();
        for (const bool opaque : {true, false}) {
            for (std::size_t i = 0; i < m_quads.size(); ++i) {
                if (m_opaque[i] == opaque)
                    m_sorted.push_back(m_quads[i]);
            }
            list.addQuads(m_texture, blendOf(opaque), m_sorted, toScreen);
            m_sorted.clear();
        }
    }

    bool isEmpty() const { return m_quads.empty(); }

    /// Keeps the memory for the next tick.
    void clear()
    {
        m_quads.clear();
        m_opaque.clear();
        m_keepsOrder = false;
    }

    platform::Quad& add(const platform::Quad& quad, bool opaque)
    {
        m_opaque.push_back(opaque);
        return m_quads.emplace_back(quad);
    }

    /// A sprite drawn whole under an opaque one that comes later.
    void keepOrder() { m_keepsOrder = true; }

private:
    static platform::Blend blendOf(bool opaque) { return opaque ? platform::Blend::Opaque : platform::Blend::Normal; }

    RefPtr<Texture> m_texture;
    std::vector<platform::Quad> m_quads;
    std::vector<bool> m_opaque;
    std::vector<platform::Quad> m_sorted;
    bool m_keepsOrder = false;
};

MapDrawer& MapDrawer::sharedMapDrawer()
{
    return SharedInstance<MapDrawer>::get();
}

void MapDrawer::pureMapDrawer()
{
    SharedInstance<MapDrawer>::purge();
}

MapDrawer::MapDrawer() = default;
MapDrawer::~MapDrawer() = default;

bool MapDrawer::loadMap(Node& back, Node& front, int mapId)
{
    release(back, front);
    std::optional<MapFile> map = MapFile::read(mapId);
    m_atlases.emplace_back(kAtlasPoints, kAtlasPoints);
    if (!map || !std::ranges::all_of(map->imageIds, [this](int id) { return addAImgForMap(id); })) {
        m_atlases.clear();
        return false;
    }

    m_map = std::move(*map);
    for (int atlas = 0; atlas < std::ssize(m_atlases); ++atlas) {
        addAMapNode(back, atlas);
        addAMapNode(front, atlas);
        for (int layer = 0; layer < kLayerCount; ++layer)
            m_strips.push_back(makeRef<Strip>(m_atlases[atlas].getTexture()));
    }
    for (const std::vector<MapSprite>& layer : m_map.layers) {
        auto& stamps = m_stamps.emplace_back();
        for (const MapSprite& sprite : layer)
            stamps.push_back(makeStamp(sprite));
    }
    return true;
}

bool MapDrawer::addAImgForMap(int imageId)
{
    RefPtr<Texture> image;
    const bool whole = readAsset(fmt::format("maps/{}.am", imageId), [&](DataInputStream& in) {
        in.skip(kImageHeaderBytes);
        image = platform::textureFromPng(in.readBytes(in.readCount(1)));
        if (!image)
            in.reject("holds no picture");
    });
    if (!whole)
        return false;

    const auto fitsLast = [&] { return m_atlases.back().addImage(image, imageId) != Rect(); };
    if (fitsLast())
        return true;
    if (m_atlases.size() < kMostAtlases) {
        m_atlases.emplace_back(kAtlasPoints, kAtlasPoints);
        if (fitsLast())
            return true;
    }
    logWarning("The map image {} fits in no atlas", imageId);
    return true;
}

void MapDrawer::addAMapNode(Node& parent, int atlas)
{
    for (int layer = 0; layer < kLayerCount; ++layer)
        parent.addChild(makeRef<platform::SpriteBatchNode>(m_atlases[atlas].getTexture()), layer, tagOf(atlas, layer));
}

std::optional<MapDrawer::Stamp> MapDrawer::makeStamp(const MapSprite& sprite)
{
    // A map lists its images in ascending order.
    const auto atlas =
        std::ranges::find_if(m_atlases, [&](const TextureMake& it) { return it.lastKey() >= sprite.imageId; });
    if (atlas == m_atlases.end())
        return std::nullopt;
    const auto frame = atlas->getSprite(sprite.imageId, sprite.sourceX, sprite.sourceY, sprite.width, sprite.height);
    if (!frame)
        return std::nullopt;

    Stamp stamp{static_cast<std::size_t>(atlas - m_atlases.begin()), frame->quad({}, sprite.flipped), sprite.opaque};
    for (platform::Vertex& vertex : stamp.quad) {
        Point& corner = vertex.position;
        corner = corner - frame->rect.center() + frame->rect.origin();
        for (int turn = 0; turn < sprite.quarterTurns; ++turn)
            corner = {corner.y, -corner.x};
    }
    stamp.upright = isUpright(stamp.quad);
    stamp.opaque = stamp.opaque && stamp.upright;
    return stamp;
}

void MapDrawer::release(Node& back, Node& front)
{
    for (int atlas = 0; atlas < std::ssize(m_atlases); ++atlas) {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            back.removeChildByTag(tagOf(atlas, layer));
            front.removeChildByTag(tagOf(atlas, layer));
        }
    }
    m_map = {};
    m_stamps.clear();
    m_atlases.clear();
    m_strips.clear();
    platform::TextureCache::shared().removeUnused();
}

void MapDrawer::paint(Node& back, Node& front, const MapView& view)
{
    for (Strip* strip : m_strips)
        strip->clear();
    if (m_map.freeForm)
        paintFreeForm(view);
    else
        paintGrid(view);

    for (int i = 0; i < std::ssize(m_strips); ++i) {
        const int layer = i % kLayerCount;
        const Node& parent = m_map.freeForm && layer == kFrontLayer ? front : back;
        Node* batch = parent.childByTag(tagOf(i / kLayerCount, layer));
        if (batch && m_strips[i]->parent() != batch && !m_strips[i]->isEmpty())
            batch->addChild(m_strips[i]);
    }
}

void MapDrawer::addASpriteToBatchNode(const Stamp& stamp, int layer, Point centre, Color tint)
{
    if (layer >= kLayerCount)
        return;
    Strip& strip = *m_strips[stamp.atlas * kLayerCount + layer];
    // Nothing is cut out of a grid's tiles.
    strip.keepOrder();
    for (platform::Vertex& vertex : strip.add(stamp.quad, stamp.opaque)) {
        vertex.position = vertex.position + centre;
        vertex.color = {tint.r, tint.g, tint.b, Node::kOpaque};
    }
}

// With one atlas the layers behind the actors share the first one's strip: its opaque sprites of all three go first,
// and the rest in the layers' order, in two draws.
MapDrawer::Strip& MapDrawer::stripFor(const Stamp& stamp, int layer)
{
    return *m_strips[m_atlases.size() == 1 && layer != kFrontLayer ? 0 : stamp.atlas * kLayerCount + layer];
}

void MapDrawer::addQuad(const InView& sprite, const platform::Quad& quad)
{
    stripFor(*sprite.stamp, sprite.layer).add(quad, sprite.stamp->opaque && !sprite.inOrder);
}

// What an opaque sprite drawn later covers needs no drawing. Later is a nearer layer, or later in the same layer and
// atlas; the front layer hangs from a node of its own, and is compared only with itself.
void MapDrawer::addUncovered(const InView& sprite, std::size_t firstLater)
{
    const auto drawnLater = [&](const InView& other) {
        if ((other.layer == kFrontLayer) != (sprite.layer == kFrontLayer))
            return false;
        return other.layer > sprite.layer || other.stamp->atlas == sprite.stamp->atlas;
    };
    const auto later = std::span(m_covers).subspan(firstLater);
    const Box whole = boxOf(sprite.quad);
    m_parts.assign(1, whole);
    if (sprite.stamp->upright) {
        for (const auto& [cover, box] : later) {
            if (overlaps(whole, box) && drawnLater(*cover))
                cutOut(m_parts, box);
            if (m_parts.empty() || m_parts.size() > kMostUncoveredParts)
                break;
        }
    }
    if (!sprite.stamp->upright || m_parts.size() > kMostUncoveredParts) {
        // Drawn whole, it must come before the opaque sprites over it, which therefore keep their place and blend.
        const Box bounds = boundsOf(sprite.quad);
        for (const auto& [cover, box] : later) {
            if (overlaps(bounds, box) && drawnLater(*cover))
                cover->inOrder = true;
        }
        return addQuad(sprite, sprite.quad);
    }
    for (const Box& part : m_parts)
        addQuad(sprite, part.left == whole.left && part.right == whole.right && part.bottom == whole.bottom &&
                                part.top == whole.top
                            ? sprite.quad
                            : partOf(sprite.quad, part));
}

// The world's root scrolls sideways, so x stays in the world while y is turned into the screen's.
void MapDrawer::paintFreeForm(const MapView& view)
{
    m_inView.clear();
    for (int layer = 0; layer < std::min<int>(std::ssize(m_map.layers), kLayerCount); ++layer) {
        const int shiftX = parallaxShift(view.parallaxX, layer, view.cameraX);
        const int shiftY = parallaxShift(view.parallaxY, layer, view.cameraY);
        const Color tint = layer == kFrontLayer && view.dimFront ? kDimTint : Color();
        for (std::size_t i = 0; i < m_map.layers[layer].size(); ++i) {
            const MapSprite& sprite = m_map.layers[layer][i];
            const int x = sprite.x - shiftX;
            const int y = sprite.y - shiftY;
            if (!m_stamps[layer][i] ||
                !isInView(x, sprite.drawnWidth(), view.cameraX, kScreenWidth, kSideMarginPoints) ||
                !isInView(y, sprite.drawnHeight(), view.cameraY, kScreenHeight, kTopMarginPoints))
                continue;
            const Point centre(x + sprite.drawnWidth() / 2,
                               view.cameraY - y - sprite.drawnHeight() / 2 + kScreenHeight);
            InView& placed = m_inView.emplace_back(InView{&*m_stamps[layer][i], layer, i, {}});
            placed.quad = placed.stamp->quad;
            for (platform::Vertex& vertex : placed.quad) {
                vertex.position = vertex.position + centre;
                vertex.color = {tint.r, tint.g, tint.b, Node::kOpaque};
            }
        }
    }
    m_covers.clear();
    for (const InView& sprite : m_inView) {
        if (sprite.stamp->opaque)
            m_covers.push_back({&sprite, boxOf(sprite.quad)});
    }
    // Only the covers after a sprite in this list can be drawn after it.
    std::size_t firstLater = 0;
    for (const InView& sprite : m_inView) {
        if (firstLater < m_covers.size() && m_covers[firstLater].sprite == &sprite)
            ++firstLater;
        addUncovered(sprite, firstLater);
    }
}

void MapDrawer::paintGrid(const MapView& view)
{
    const int width = m_map.tileWidth;
    const int height = m_map.tileHeight;
    if (width == 0 || height == 0)
        return;
    const TileRange columns = tilesInView(view.cameraX, kScreenWidth, width, m_map.columns);
    const TileRange rows = tilesInView(view.cameraY, kScreenHeight, height, m_map.rows);
    for (int column = std::max(columns.first, 0); column < std::min(columns.end, m_map.columns); ++column) {
        for (int row = std::max(rows.first, 0); row < std::min(rows.end, m_map.rows); ++row) {
            const Point centre(width * (column - columns.first) + width / 2 - view.cameraX % width,
                               kScreenHeight - height * (row - rows.first) - height / 2 + view.cameraY % height);
            const std::size_t cell = static_cast<std::size_t>(row) * m_map.columns + column;
            for (int layer = 0; layer < std::ssize(m_stamps); ++layer) {
                if (cell < m_stamps[layer].size() && m_stamps[layer][cell])
                    addASpriteToBatchNode(*m_stamps[layer][cell], layer, centre, Color());
            }
        }
    }
}

} // namespace game
