#pragma once

#include "core/graphics/MapFile.h"
#include "core/graphics/TextureMake.h"

#include <span>

namespace game {

/// All that decides how a map looks on one tick.
struct MapView {
    int cameraX = 0;
    int cameraY = 0;
    /// In tenths, by layer: 0 is fixed to the ground, -10 to the screen. A layer without a factor has 0.
    std::span<const int> parallaxX;
    std::span<const int> parallaxY;
    bool dimFront = false;
};

/// The level's scenery and collision grid. Three layers are drawn behind the actors and one in front.
class MapDrawer {
public:
    static MapDrawer& sharedMapDrawer();
    static void pureMapDrawer();

    MapDrawer();
    ~MapDrawer();

    /// Replaces the loaded map. A missing or short file is reported as a failure and leaves no map.
    bool loadMap(Node& back, Node& front, int mapId);
    void release(Node& back, Node& front);

    /// Shows what the camera sees, with the current level's parallax, and a dim front while the hero is in fury.
    /// It stays until the next paint, or until the map's nodes under the two parents lose their children.
    void paint(Node& back, Node& front, int cameraX, int cameraY);
    void paint(Node& back, Node& front, const MapView& view);

    /// In points, y downwards. Everything outside the map is blocked.
    bool isCollision(int x, int y) const { return m_map.isBlocked(x, y); }
    int mapWidth() const { return m_map.width(); }
    int mapHeight() const { return m_map.height(); }

    /// A sprite's rectangle, taken from its own corners, so that an edge that two quads share stays exactly shared.
    struct Box {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

private:
    class Strip;

    /// A sprite made ready at load: its atlas, and its quad about its own centre.
    struct Stamp {
        std::size_t atlas = 0;
        platform::Quad quad;
        bool opaque = false;
        bool upright = true; ///< Unturned, so that a part of it is a rectangle of its texture too.
    };

    /// A sprite in view on this tick, with its quad in place.
    struct InView {
        const Stamp* stamp = nullptr;
        int layer = 0;
        std::size_t index = 0; ///< In its layer.
        platform::Quad quad;
        /// Opaque, but over a sprite that could not be cut: drawn in its place, with blending, which changes nothing.
        mutable bool inOrder = false;
    };

    bool addAImgForMap(int imageId);
    void addAMapNode(Node& parent, int atlas);
    std::optional<Stamp> makeStamp(const MapSprite& sprite);
    void addASpriteToBatchNode(const Stamp& stamp, int layer, Point centre, Color tint);
    Strip& stripFor(const Stamp& stamp, int layer);
    void addQuad(const InView& sprite, const platform::Quad& quad);
    void paintFreeForm(const MapView& view);
    /// `firstLater` is the first of the covers that come after the sprite in view.
    void addUncovered(const InView& sprite, std::size_t firstLater);
    void paintGrid(const MapView& view);

    MapFile m_map;
    std::vector<std::vector<std::optional<Stamp>>> m_stamps; ///< Parallel to the map's layers.
    std::vector<TextureMake> m_atlases;
    std::vector<RefPtr<Strip>> m_strips; ///< By atlas, then by layer.
    std::vector<InView> m_inView;        ///< Kept from tick to tick for its memory.
    struct Cover {
        const InView* sprite = nullptr;
        Box box;
    };
    std::vector<Cover> m_covers; ///< The opaque sprites in view.
    std::vector<Box> m_parts;
};

} // namespace game
