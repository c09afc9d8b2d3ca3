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

} // namespace

/// The visible sprites of one layer and atlas. It is its batch node's only child, so emptying that node hides them all.
class MapDrawer::Strip : public Node {
public:
    explicit Strip(Texture* texture) : m_texture(texture) {}

    void draw(DrawList& list, const Transform& toScreen) override
    {
        list.addQuads(m_texture, platform::Blend::Normal, quads, toScreen);
    }

    std::vector<platform::Quad> quads;

private:
    RefPtr<Texture> m_texture;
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

    Stamp stamp{static_cast<std::size_t>(atlas - m_atlases.begin()), frame->quad({}, sprite.flipped)};
    for (platform::Vertex& vertex : stamp.quad) {
        Point& corner = vertex.position;
        corner = corner - frame->rect.center() + frame->rect.origin();
        for (int turn = 0; turn < sprite.quarterTurns; ++turn)
            corner = {corner.y, -corner.x};
    }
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
        strip->quads.clear();
    if (m_map.freeForm)
        paintFreeForm(view);
    else
        paintGrid(view);

    for (int i = 0; i < std::ssize(m_strips); ++i) {
        const int layer = i % kLayerCount;
        const Node& parent = m_map.freeForm && layer == kFrontLayer ? front : back;
        Node* batch = parent.childByTag(tagOf(i / kLayerCount, layer));
        if (batch && m_strips[i]->parent() != batch && !m_strips[i]->quads.empty())
            batch->addChild(m_strips[i]);
    }
}

void MapDrawer::addASpriteToBatchNode(const Stamp& stamp, int layer, Point centre, Color tint)
{
    if (layer >= kLayerCount)
        return;
    for (platform::Vertex& vertex : m_strips[stamp.atlas * kLayerCount + layer]->quads.emplace_back(stamp.quad)) {
        vertex.position = vertex.position + centre;
        vertex.color = {tint.r, tint.g, tint.b, Node::kOpaque};
    }
}

// The world's root scrolls sideways, so x stays in the world while y is turned into the screen's.
void MapDrawer::paintFreeForm(const MapView& view)
{
    for (int layer = 0; layer < std::ssize(m_map.layers); ++layer) {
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
            addASpriteToBatchNode(*m_stamps[layer][i], layer, centre, tint);
        }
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
