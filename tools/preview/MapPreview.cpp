/*
 * Draws a map as one full view, or as a sheet of two by two views spread along its width. showMap
 * takes the map's id and parallax numbers from its JSON file, then points each view at its part of
 * the map before adding it to the stage. The drawer fills a back and a front node, which the view
 * draws itself, clipped to one screenful.
 */
#include "Previews.h"

#include "core/graphics/MapDrawer.h"
#include "platform/base/Failure.h"
#include "platform/base/Json.h"
#include "platform/scene/Node.h"

namespace preview {
namespace {

using namespace platform;
using game::kScreenHeight, game::kScreenWidth;

constexpr int kViews = 4;
constexpr int kCameraMarginPoints = 162;
constexpr int kDotSpacingPoints = 10;
constexpr std::array<std::uint8_t, 4> kDotColor{60, 220, 90, 255};

/// One screenful of a map, drawn by the game's own drawer.
class View : public Node {
public:
    View(int mapId, bool marksWalkable) : m_marksWalkable(marksWalkable)
    {
        if (!m_drawer.loadMap(*m_back, *m_front, mapId))
            logError("{}", failure().value_or("The map cannot be loaded"));
    }

    int lastCameraX() const { return m_drawer.mapWidth() - kScreenWidth - kCameraMarginPoints; }

    void look(const game::MapView& view)
    {
        m_drawer.paint(*m_back, *m_front, view);
        m_cameraX = view.cameraX;
        m_cameraY = view.cameraY;
    }

    void draw(DrawList& list, const Transform& toScreen) override
    {
        list.pushClip(boundsOf({0, 0, kScreenWidth, kScreenHeight}, toScreen));
        // Only the camera's x is taken off here. Its y goes to the drawer through look() and to
        // the test for dots.
        const Transform world = toScreen * Transform{.tx = static_cast<float>(-m_cameraX)};
        m_back->visit(list, world);
        m_front->visit(list, world);
        if (m_marksWalkable)
            list.addQuads(nullptr, Blend::Normal, walkableDots(), toScreen);
        list.popClip();
    }

private:
    // Tests a grid of points and centres a dot on each free one. Map y runs down and node y up, so
    // y = 10 lands at kScreenHeight - 10. The x is already relative to the camera, hence the
    // unshifted transform in draw().
    std::vector<Quad> walkableDots() const
    {
        std::vector<Quad> dots;
        for (int y = 0; y < kScreenHeight; y += kDotSpacingPoints) {
            for (int x = 0; x < kScreenWidth; x += kDotSpacingPoints) {
                if (!m_drawer.isCollision(m_cameraX + x, m_cameraY + y))
                    dots.push_back(makeQuad({x - 1, kScreenHeight - y - 1, 2, 2}, {}, kDotColor));
            }
        }
        return dots;
    }

    RefPtr<Node> m_back = makeRef<Node>();
    RefPtr<Node> m_front = makeRef<Node>();
    game::MapDrawer m_drawer;
    bool m_marksWalkable;
    int m_cameraX = 0;
    int m_cameraY = 0;
};

std::vector<int> numbers(JsonView list)
{
    std::vector<int> values;
    for (const JsonView value : list.elements())
        values.push_back(value.asInt());
    return values;
}

} // namespace

void showMap(const MapOptions& options, Node& stage)
{
    const std::optional<Bytes> file = files::read(fmt::format("maps/{}.json", options.name));
    if (!file)
        return logError("No map is called \"{}\"", options.name);
    const JsonDocument notes(std::string(file->begin(), file->end()));
    const std::vector<int> parallaxX = numbers(notes["parallaxX"]);
    const std::vector<int> parallaxY = numbers(notes["parallaxY"]);

    // Being given counts, not the value: a camera at 0 still means one full view.
    const int side = options.cameraX ? 1 : 2;
    for (int i = 0; i < side * side; ++i) {
        View* view = makeParked<View>(notes["id"].asInt(), options.marksWalkable);
        // Multiplying before dividing makes the last view end exactly at lastCameraX(): if that is
        // 1062, the views stand at 162, 462, 762 and 1062.
        const int spread = kCameraMarginPoints + (view->lastCameraX() - kCameraMarginPoints) * i / (kViews - 1);
        view->look({options.cameraX.value_or(spread), options.cameraY, parallaxX, parallaxY});
        view->setScale(1.0f / static_cast<float>(side));
        // Views 0 and 1 fill the upper half, 2 and 3 the lower.
        view->setPosition({i % side * kScreenWidth / side, (side - 1 - i / side) * kScreenHeight / side});
        stage.addChild(view);
    }
}

} // namespace preview
