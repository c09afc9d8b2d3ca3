/*
 * Builds map files byte by byte, loads them through one drawer and judges collision, culling,
 * placement and failure by the quads that two nodes put into a draw list. The usual path is
 * freeForm for the bytes, load to write and read them, then paint, which hands both nodes to the
 * drawer but counts the quads of the back one. The last two tests leave maps aside and pack plain
 * filled images into one texture.
 */
#include "GraphicsFixture.h"
#include "core/graphics/MapDrawer.h"
#include "platform/scene/Node.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct SpriteSource {
    int x = 0;
    int y = 0;
    int transform = 0;
    int image = 5;
};
using Layers = std::vector<std::vector<SpriteSource>>;

class MapTest : public GraphicsFixture {
protected:
    MapTest() { putImage(5, 128); }

    void putImage(int id, int side)
    {
        put(fmt::format("maps/{}.am", id), RawFile().i16(0).string(pngHeader(side, side)).bytes);
    }

    /// 2000 x 1000 points in four cells, of which the second is blocked. Every sprite is 40 x 100.
    static std::string freeForm(const Layers& layers, std::initializer_list<int> images = {5})
    {
        // The order of the writes is the format. In each layer all sprite records come before all
        // transforms, and each of the two runs carries its own count. 20 by 10 tiles of 100
        // points, over cells of 1000 by 500, give two by two cells; of their values 0, 6, 5 and 0,
        // the tests find just the 6 blocked.
        RawFile file;
        file.i8(1).i32({20, 10, 100, 100, 1000, 500}).i8(1).i8(1).i8(std::ssize(layers));
        for (const auto& layer : layers) {
            file.put(layer.size(), 4);
            for (const SpriteSource& sprite : layer)
                file.i32({sprite.image, 0, 0, 40, 100, sprite.x, sprite.y});
            file.put(layer.size(), 4);
            for (const SpriteSource& sprite : layer)
                file.i8(sprite.transform);
        }
        return file.i32({4}).i8(0).i8(6).i8(5).i8(0).put(images.size(), 4).i32(images).bytes;
    }

    bool load(const std::string& bytes)
    {
        put("maps/1.a", bytes);
        return drawer.loadMap(*back, *front, 1);
    }

    int draw(Node& parent)
    {
        list.clear();
        parent.visit(list, {});
        return quadCount();
    }

    int paint(const MapView& view)
    {
        drawer.paint(*back, *front, view);
        return draw(*back);
    }

    RefPtr<Node> back = makeRef<Node>();
    RefPtr<Node> front = makeRef<Node>();
    MapDrawer drawer;
};

TEST_F(MapTest, BlocksMarkedCellsAndAllThatIsOutside)
{
    EXPECT_TRUE(drawer.isCollision(0, 0));
    ASSERT_TRUE(load(freeForm({})));
    for (const auto& [x, y] : {std::pair{0, 0}, {999, 499}, {0, 500}, {1999, 999}})
        EXPECT_FALSE(drawer.isCollision(x, y)) << x << ", " << y;
    // x 999 is still in the first cell and 1000 is already in the blocked second one; the other
    // points lie just past an edge of the map.
    for (const auto& [x, y] : {std::pair{1000, 0}, {-1, 0}, {0, -1}, {2000, 0}, {0, 1000}})
        EXPECT_TRUE(drawer.isCollision(x, y)) << x << ", " << y;
    ASSERT_TRUE(load(RawFile().i8(0).i32({0}).bytes));
    EXPECT_TRUE(drawer.isCollision(0, 0));
    EXPECT_EQ(paint({}), 0);
}

TEST_F(MapTest, CullsByTheTurnedSize)
{
    // Each pair straddles an edge. With the view at x 200, a sprite shows once its right edge
    // passes 120: 80 + 40 = 120 is hidden and 81 + 40 = 121 is shown. Turned by 1 it is 100 wide,
    // so the change comes between 20 and 21. Upward the limit is 52: -48 + 100 is hidden, and so
    // is 12 + 40 for the turned sprite.
    const struct {
        SpriteSource sprite;
        int shown;
    } cases[] = {{{80, 200}, 0},    {{81, 200}, 1},   {{21, 200, 1}, 1}, {{20, 200, 1}, 0},
                 {{1079, 200}, 1},  {{1080, 200}, 0}, {{300, -47}, 1},   {{300, -48}, 0},
                 {{300, 12, 7}, 0}, {{300, 627}, 1},  {{300, 628}, 0}};
    for (const auto& test : cases) {
        load(freeForm({{test.sprite}}));
        EXPECT_EQ(paint({200, 100}), test.shown) << "case " << &test - cases;
    }
}

TEST_F(MapTest, ShiftsLayersByParallaxAndTurnsSpritesClockwise)
{
    load(freeForm({{{400, 200}}, {{400, 200, 1}}, {{400, 200, 5}}}));
    ASSERT_EQ(paint({200, 100, std::array{5}, std::array{-5}}), 3);
    EXPECT_THAT(corner(0, 0), ElementsAre(300, 230));
    EXPECT_THAT(corner(1, 0), ElementsAre(400, 380));
    // Corners 0 and 2 of the turned sprite lie 100 apart across and 40 apart down, the 40 by 100
    // size with its sides swapped.
    EXPECT_THAT(corner(1, 2), ElementsAre(500, 340));
    EXPECT_EQ(corner(2, 0), corner(1, 0));
    // At four vertices a quad, vertex 8 is corner 0 of the third quad and vertex 5 is corner 1 of
    // the second. The same place on screen thus shows a different corner of the picture, which
    // tells a mirrored turn from a plain one.
    EXPECT_EQ(list.vertices()[8].uv, list.vertices()[5].uv);
}

TEST_F(MapTest, TheFourthLayerLiesInFrontAndDimsAndEmptiedNodesShowNothing)
{
    // Sprites sit in the first, fourth and fifth layers. The back shows one and the front one, so
    // the fifth layer adds nothing to either.
    load(freeForm({{{}}, {}, {}, {{}}, {{}}}));
    paint({});
    EXPECT_EQ(paint({.dimFront = true}), 1);
    EXPECT_THAT(list.vertices()[0].color, ElementsAre(255, 255, 255, 255));
    ASSERT_EQ(draw(*front), 1);
    EXPECT_THAT(list.vertices()[0].color, ElementsAre(100, 100, 100, 255));

    back->childByTag(10000)->removeAllChildren(false);
    EXPECT_EQ(draw(*back), 0);
    EXPECT_EQ(paint({}), 1);
    drawer.release(*back, *front);
    EXPECT_TRUE(back->children().empty() && front->children().empty());
}

TEST_F(MapTest, DropsImagesBeyondTheFourthAtlas)
{
    std::vector<SpriteSource> sprites;
    for (int id = 1; id <= 5; ++id) {
        putImage(id, 1500);
        sprites.push_back({.image = id});
    }
    ASSERT_TRUE(load(freeForm({sprites}, {1, 2, 3, 4, 5})));
    EXPECT_EQ(paint({}), 4);
    EXPECT_EQ(list.commands().size(), 4u);
}

TEST_F(MapTest, PlacesGridTilesInTheView)
{
    // The tile packs image 5, source x 8 and source y 4 into one number. It is the fourth of two
    // by two tiles, so it starts at (32, 32), and a view at (10, 6) puts it at (22, 26); counted
    // from the bottom of a 480-point screen that is 454.
    constexpr int kTile = 5 << 21 | 8 << 10 | 4;
    RawFile file;
    file.i8(1).i32({2, 2, 32, 32, 32, 32}).i8(0).i8(1).i32({4, -1, -1, -1, kTile, 0, 0}).i32({1, 5});
    ASSERT_TRUE(load(file.bytes));
    ASSERT_EQ(paint({10, 6}), 1);
    EXPECT_THAT(corner(0, 3), ElementsAre(22, 454));
    EXPECT_FLOAT_EQ(list.vertices()[3].uv.x * 129, 9);
    EXPECT_FLOAT_EQ(list.vertices()[3].uv.y * 129, 5);
}

TEST_F(MapTest, BadFilesFailByNameAndLeaveNoMap)
{
    const std::string whole = freeForm({{{}}});
    // Every proper prefix of a good file has to fail, so no field may be read past the end or
    // quietly default.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(load(whole.substr(0, length))) << length;
        EXPECT_THAT(takeFailure(), HasSubstr("maps/1.a"));
    }
    put("maps/5.am", RawFile().i16(0).string("no picture").bytes);
    EXPECT_FALSE(load(whole));
    EXPECT_THAT(takeFailure(), HasSubstr("maps/5.am"));
    EXPECT_EQ(drawer.mapWidth(), 0);
    EXPECT_TRUE(back->children().empty());
}

RefPtr<Texture> filled(int side, std::uint8_t value, int density = 1)
{
    const int pixels = side * density;
    return platform::textureFromImage({pixels, pixels, platform::Bytes(pixels * pixels * 4, value)},
                                      static_cast<float>(density));
}

TEST(TextureMakeTest, PacksBesideThenBelowAndNeverPastTheEdge)
{
    // Images need a gap at the edge, so 24 does not fit into 24. The second image starts at 1 + 10
    // + 2 = 13. The 11-point one no longer fits beside it, goes below at y 13 and ends exactly at
    // 24. A known key gives back its old place, whatever image comes with it, and a refused image
    // leaves the last key at 3.
    TextureMake packer(24, 24);
    EXPECT_EQ(packer.addImage(filled(24, 1), 9), Rect());
    EXPECT_EQ(packer.addImage(filled(10, 1), 1), Rect(1, 1, 10, 10));
    EXPECT_EQ(packer.addImage(filled(10, 2), 2), Rect(13, 2, 10, 10));
    EXPECT_EQ(packer.addImage(filled(11, 3), 3), Rect(2, 13, 11, 11));
    EXPECT_EQ(packer.addImage(filled(11, 4), 4), Rect());
    EXPECT_EQ(packer.addImage(filled(2, 5), 2), Rect(13, 2, 10, 10));
    EXPECT_EQ(packer.lastKey(), 3);
    EXPECT_FALSE(packer.getSprite(4, 0, 0, 1, 1));
}

TEST(TextureMakeTest, TheTextureIsAsSharpAsItsSharpestImageAndOutlivesThePacker)
{
    TextureMake packer(2048, 2048);
    packer.addImage(filled(4, 1), 1);
    packer.addImage(filled(4, 2, 2), 2);
    packer.replaceImage(filled(9, 3), 1);
    const RefPtr<Texture> texture = packer.getTexture();
    packer.clear();

    const platform::Image image = texture->pixels();
    ASSERT_EQ(Size(image.width, image.height), Size(22, 12));
    std::string row;
    // One image has two pixels to the point, so the whole texture does. The row reads one point of
    // gap, four points of the replaced image, two of gap and four of the second image: 2 + 8 + 4 +
    // 8 = 22 pixels. The 9-point replacement keeps to the 4-point place it took over.
    for (int x = 0; x < image.width; ++x)
        row += std::to_string(image.pixels[(5 * image.width + x) * 4]);
    EXPECT_EQ(row, "0033333333000022222222");
}

} // namespace
} // namespace game
