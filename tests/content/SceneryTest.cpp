/*
 * Writes tiny YAML and SVG sources into a temporary folder, compiles them with `planMaps` and
 * `planArmatures`, and loads the result with the game's own map drawer and armature classes. The
 * order within such a test is fixed: put the sources, compile without errors, open a headless host
 * on the compiled folder, then load and draw. What is checked is what a player would meet, such as
 * pixels, collisions and drawn quads, or else the text of the compile errors. Two tests stand
 * apart: one feeds bitmaps straight to `visibleParts`, the other plays the animations in the
 * shipped assets.
 */
#include "armatures/Armatures.h"
#include "core/graphics/MapDrawer.h"
#include "core/graphics/XAction.h"
#include "core/graphics/YQBatchNode.h"
#include "core/graphics/ZAnimation.h"
#include "frame/Build.h"
#include "maps/Maps.h"
#include "maps/PieceParts.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureRegistry.h"
#include "platform/backend/HeadlessHost.h"
#include "platform/base/Failure.h"
#include "platform/scene/Director.h"

#include <gmock/gmock.h>

#include <set>

namespace content {
namespace {

using platform::Point;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The wall's fill is a parameter with black as its default. The theme's palette sets it to
// #ff0000, so a full red channel in a screenshot shows both that a wall was drawn there and that
// the palette reached the drawing.
constexpr const char* kArt = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <rect id="wall" width="70" height="480" fill="{{paint|#000}}"/><circle id="bush" cx="10" cy="10" r="10"/></svg>)";
constexpr const char* kTheme = R"(
svg: art.svg
palette: {paint: "#ff0000"}
pieces: {wall: {size: [70, 480], solid: true}, bush: {size: [20, 20]}}
)";
constexpr const char* kBaseMap = R"(
theme: plain
width: 2000
walk: [300, 400]
layers: {far: {parallax: -7, covers: [0, 480], pieces: [{repeat: wall, top: 0}]}}
)";
// `n: 08..10` makes one image for each number and keeps the leading zero, hence the name `dot_09`
// used below. These images have no pivot of their own, unlike `bush`. `leaf` is hidden until a
// movement names it, so `still` draws nothing.
constexpr const char* kBaseArmature = R"(
svg: /maps/themes/art.svg
images:
  bush: {pivot: [10, 20]}
  "dot_{{n}}": {id: bush, n: 08..10}
bones:
  root: {x: "{{left|0}}"}
  leaf: {parent: root, image: bush, hidden: true}
movements:
  still: {length: 1}
  rise: {length: 1, bones: {leaf: {x: 1, y: {0: 0, 1: [40, in]}}}}
  late: {like: rise, bones: {leaf: {y: {0.25: 7, 0.75: 9}}}}
)";

/// Compiles maps and armatures, and reads them with the game's own code.
class SceneryTest : public testing::Test {
protected:
    SceneryTest()
    {
        // The tests' own files take these templates over with `like` and state only what differs,
        // so a change here shifts the numbers that nearly every test of the fixture expects.
        put("maps/themes/art.svg", kArt);
        put("maps/themes/plain.yaml", kTheme);
        put("maps/_base.yaml", kBaseMap);
        put("armatures/_base.yaml", kBaseArmature);
    }
    // The registry is shared by the whole process. Without the purge, an armature that one test
    // added would still be registered in the next, after its temporary folder is gone.
    ~SceneryTest() override { platform::ArmatureRegistry::shared().purge(); }

    void put(const std::string& name, const std::string& text) { writeFile(root / "content" / name, text); }

    std::vector<std::string> compile()
    {
        // Sources and assets stay in place between calls, so a test may compile repeatedly. A
        // source left over from an earlier step is then compiled again with the rest.
        return build({root / "content", root / "assets"}, {{"maps", planMaps}, {"armatures", planArmatures}}).errors;
    }

    // Must stay declared before `root`, whose initialiser asks it for the path: members are
    // initialised in the order of their declaration.
    platform::TemporaryFolder folder;
    std::filesystem::path root = folder.path();
};

TEST_F(SceneryTest, AMapShowsNoSeamAtAnyScaleAndBlocksWhatItSays)
{
    // The block covers columns 500 to 519 and rows 300 to 309, and the walk from the template
    // covers rows 300 to 399. The points below lie on both sides of these limits, since an end
    // that is off by one is the likeliest mistake.
    put("maps/road.yaml", "{like: _base.yaml, id: 12, blocked: [[500, 300, 20, 10]]}");
    ASSERT_THAT(compile(), IsEmpty());
    platform::HeadlessHost host({.assetFolder = root / "assets"});
    platform::Scene* scene = platform::Scene::create();
    platform::Node* front = platform::Node::create();
    platform::Director::shared().runScene(scene);
    game::MapDrawer drawer;
    ASSERT_TRUE(drawer.loadMap(*scene, *front, 12));

    for (const auto& [x, y] : {std::pair{0, 300}, {1999, 399}, {499, 300}, {520, 300}, {500, 310}})
        EXPECT_FALSE(drawer.isCollision(x, y)) << x << ", " << y;
    for (const auto& [x, y] : {std::pair{0, 299}, {0, 400}, {500, 300}, {519, 309}})
        EXPECT_TRUE(drawer.isCollision(x, y)) << x << ", " << y;

    // At scales such as 0.55 and 2.3 the edges of 70-point walls fall between pixels, which is
    // where a seam would show. The parallax given to `paint` repeats the -7 of the map's far
    // layer, and the scene is moved against the camera by hand.
    for (const auto& [cameraX, scale] : {std::pair{0, 0.55f}, {1200, 2.3f}}) {
        drawer.paint(*scene, *front, {cameraX, 0, std::array{-7}});
        scene->setPosition({-cameraX, 0});
        const platform::Image shot = host.screenshot(scale);
        ASSERT_GT(shot.width, 0);
        // Walks the middle row of the shot. A pixel takes four bytes with red first, so the index
        // is (row * width + x) * 4, and an edge blended with a backdrop that is less red would
        // read below 255.
        for (int x = 0; x < shot.width; ++x)
            ASSERT_EQ(shot.pixels[(shot.height / 2 * shot.width + x) * 4], 255) << x << " at scale " << scale;
    }
}

/// The summed area of the map's quads on the screen, in square points.
float drawnArea()
{
    platform::DrawList list;
    platform::Director::shared().render(list);
    float area = 0;
    // Each quad has four vertices in a row, of which the first and third are opposite corners.
    // Overlapping quads count in full each time, which is what lets the sum reveal overdraw.
    for (std::size_t i = 0; i + 3 < list.vertices().size(); i += 4) {
        const Point low = list.vertices()[i].position;
        const Point high = list.vertices()[i + 2].position;
        // `abs` is needed because the first corner need not be the lower one in both directions; a
        // negative product would cancel other quads.
        area += std::abs((high.x - low.x) * (high.y - low.y));
    }
    return area;
}

TEST_F(SceneryTest, WhatANearerOpaquePieceCoversIsNotDrawn)
{
    // The same red wall, once only far and once also in front, half over two of the far walls.
    put("maps/far.yaml", "{like: _base.yaml, id: 1}");
    // The front wall adds 70 * 480 = 33600 square points. The total can stay the same only if
    // exactly that much is cut from the walls behind it.
    put("maps/both.yaml", "{like: _base.yaml, id: 2, layers: {ground: {pieces: [{place: wall, x: 400, top: 0}]}}}");
    ASSERT_THAT(compile(), IsEmpty());
    platform::HeadlessHost host({.assetFolder = root / "assets"});
    platform::Scene* scene = platform::Scene::create();
    platform::Node* front = platform::Node::create();
    platform::Director::shared().runScene(scene);

    std::vector<float> areas;
    std::vector<platform::Image> shots;
    for (const int map : {1, 2}) {
        game::MapDrawer drawer;
        ASSERT_TRUE(drawer.loadMap(*scene, *front, map));
        drawer.paint(*scene, *front, {0, 0, std::array{-7}});
        areas.push_back(drawnArea());
        shots.push_back(host.screenshot(1.5f));
        // Both maps use the same scene and front node, so the first is released before the second
        // loads, and only after its area and screenshot are taken.
        drawer.release(*scene, *front);
    }
    // 800 * 480 is 384000 square points. This bound rules out that both maps drew nothing, which
    // the equality alone would accept.
    EXPECT_GT(areas[0], 800 * 480);
    EXPECT_EQ(areas[1], areas[0]);
    EXPECT_TRUE(shots[1].width == shots[0].width && shots[1].pixels == shots[0].pixels) << "a gap where it was cut";
}

TEST(PiecePartsTest, PartsShowEveryVisibleTexelOnceAndOpaquePartsOnlyOpaqueOnes)
{
    // The top byte is the alpha: 0xFF is opaque, 0x40 lets the background through. A texel of 0
    // counts as invisible.
    constexpr uint32_t kOpaque = 0xFF'80'40'20;
    constexpr uint32_t kFaint = 0x40'10'08'04;
    constexpr int kDensity = 2;
    // In points: a faint disc with an opaque square in it, a faint dot apart, and a transparent margin.
    const auto picture = [](int width, int height) {
        Bitmap bitmap(width * kDensity, height * kDensity, kDensity);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // For 120 x 90 points the bitmap is 240 x 180 texels and the shapes centre on
                // (120, 60). The square reaches 59 texels to each side, the disc nearly 80, so the
                // disc is cut off by the top edge and the square's corners stick out of it. The
                // dot is the single texel (7, 171).
                const int dx = x - bitmap.width / 2;
                const int dy = y - bitmap.height / 3;
                uint32_t& pixel = bitmap.pixels[static_cast<size_t>(y) * bitmap.width + x];
                if (std::abs(dx) < bitmap.width / 4 && std::abs(dy) < bitmap.width / 4)
                    pixel = kOpaque;
                else if (dx * dx + dy * dy < bitmap.width * bitmap.width / 9 || (x == 7 && y == bitmap.height - 9))
                    pixel = kFaint;
            }
        }
        return bitmap;
    };

    // The sizes cover both sides even, each side odd alone, and both odd, because the split
    // depends on whether the sides are even.
    for (const auto& [width, height] : {std::pair{120, 90}, {121, 90}, {120, 91}, {37, 53}}) {
        const Bitmap bitmap = picture(width, height);
        const std::vector<PiecePart> parts = visibleParts(bitmap, width, height);
        std::vector<int> cover(bitmap.pixels.size());
        bool anyOpaque = false;
        for (const auto& [place, opaque] : parts) {
            // A part's sides are even or odd as the whole piece's are: a piece 120 wide may have
            // only parts of even width, one 37 wide only odd ones.
            EXPECT_EQ(place.width % 2, width % 2) << width << " x " << height;
            EXPECT_EQ(place.height % 2, height % 2) << width << " x " << height;
            anyOpaque = anyOpaque || opaque;
            // Parts are in points and the bitmap in texels, so a part at x = 3 with a width of 4
            // spans texels 6 to 13 at density 2.
            for (int y = place.y * kDensity; y < (place.y + place.height) * kDensity; ++y) {
                for (int x = place.x * kDensity; x < (place.x + place.width) * kDensity; ++x) {
                    ++cover[static_cast<size_t>(y) * bitmap.width + x];
                    // A filtered sample takes the texels beside its own; the piece's edge repeats outwards.
                    for (const int ty : {y - 1, y, y + 1}) {
                        // An opaque part must keep a texel away from anything see-through, or
                        // filtering would blend that into its border. At the edge of the piece the
                        // clamp looks at the edge texel itself, so a part may reach right up to
                        // it.
                        for (const int tx : {x - 1, x, x + 1}) {
                            const uint32_t texel =
                                bitmap.at(std::clamp(tx, 0, bitmap.width - 1), std::clamp(ty, 0, bitmap.height - 1));
                            ASSERT_TRUE(!opaque || texel >> 24 == 0xFF) << width << " x " << height;
                        }
                    }
                }
            }
        }
        // With an odd side, the opaque square must still be covered, but by parts that are not
        // marked as opaque.
        EXPECT_EQ(anyOpaque, width % 2 == 0 && height % 2 == 0)
            << "only even sides are split: " << width << " x " << height;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // A texel drawn twice would blend a faint colour over itself and come out too
                // strong, hence at most once.
                const int times = cover[static_cast<size_t>(y) * bitmap.width + x];
                ASSERT_LE(times, 1) << x << ", " << y << " of " << width << " x " << height;
                // Every texel that a sample of a visible texel may fall on is drawn.
                for (const int ty : {y - 1, y, y + 1}) {
                    for (const int tx : {x - 1, x, x + 1}) {
                        // The lone dot at (7, 171) thus demands texels 6 to 8 in rows 170 to 172.
                        // Neighbours outside the bitmap are skipped here, not clamped. Covering
                        // further transparent texels is allowed.
                        if (tx >= 0 && ty >= 0 && tx < bitmap.width && ty < bitmap.height && bitmap.at(tx, ty) != 0) {
                            ASSERT_EQ(times, 1) << x << ", " << y << " of " << width << " x " << height;
                        }
                    }
                }
            }
        }
    }
    // The two extremes: a fully transparent piece gives no parts at all, and a fully opaque one
    // gives a single part, measured as 20 points and not as 40 texels.
    EXPECT_THAT(visibleParts(Bitmap(40, 40, kDensity), 20, 20), IsEmpty());
    Bitmap solid(40, 40, kDensity);
    std::ranges::fill(solid.pixels, kOpaque);
    EXPECT_THAT(visibleParts(solid, 20, 20), ElementsAre(PiecePart{{0, 0, 20, 20}, true}));
}

TEST_F(SceneryTest, ScatterFollowsTheSeed)
{
    // Both the gaps and the heights are ranges, so the seed decides them. Map 3 names the seed `a`
    // and matches `a.yaml`, which names none: the file's name is the default seed, and the id has
    // no part in the result.
    const std::string map =
        "like: _base.yaml\nlayers: {front: {pieces: [{scatter: bush, every: [20, 90], top: [0, 99]}]}}\n";
    put("maps/a.yaml", map + "id: 1");
    put("maps/b.yaml", map + "id: 2");
    put("maps/c.yaml", map + "id: 3\nseed: a");
    ASSERT_THAT(compile(), IsEmpty());
    EXPECT_NE(readFile(root / "assets/maps/1.a"), readFile(root / "assets/maps/2.a"));
    EXPECT_EQ(readFile(root / "assets/maps/1.a"), readFile(root / "assets/maps/3.a"));
}

TEST_F(SceneryTest, AnArmatureFollowsItsTemplateAndKeys)
{
    put("armatures/Family/Tree.yaml", "{like: ../_base.yaml, parameters: {left: 100}}");
    ASSERT_THAT(compile(), IsEmpty());
    platform::HeadlessHost host({.assetFolder = root / "assets"});
    // The source `Family/Tree.yaml` becomes a folder of its own with the description inside. It
    // has to be added before `create` can find the armature by its name.
    ASSERT_TRUE(platform::ArmatureRegistry::shared().addFile("armatures/Family/Tree/Tree.ExportJson"));
    platform::Armature* tree = platform::Armature::create("Tree");

    // Plays half of a movement that lasts 1 and returns the middle of the first quad, from two
    // opposite corners. No vertices means that the leaf is hidden, which is kept apart from a leaf
    // at the origin.
    const auto centreHalfway = [&](int movement) -> std::optional<Point> {
        tree->playWithIndex(movement);
        tree->advance(0.5f);
        platform::DrawList list;
        tree->draw(list, {});
        if (list.vertices().empty())
            return std::nullopt;
        return (list.vertices()[0].position + list.vertices()[2].position) * 0.5f;
    };
    EXPECT_EQ(centreHalfway(0), std::nullopt);
    // x is 100 from the parameter plus 1 from the leaf. Halfway, easing `in` has covered a quarter
    // of the 40, so y is 10, and the pivot at the bush's lower edge puts its middle another 10
    // higher.
    EXPECT_EQ(centreHalfway(1), Point(101, 20));
    // Halfway between the keys at 0.25 and 0.75 lies 8, plus the same 10 for the pivot. The x of
    // 101 shows that `late` keeps what it does not restate from `rise`.
    EXPECT_EQ(centreHalfway(2), Point(101, 18));
    EXPECT_TRUE(tree->setBoneImage("leaf", "dot_09.png"));
    // The new image turns about (50, 50), the middle of the drawing. The bush's centre at (10, 10)
    // is thus 40 to the left and 40 above: 101 - 40 = 61 and 8 + 40 = 48.
    EXPECT_EQ(centreHalfway(2), Point(61, 48));
}

TEST_F(SceneryTest, FaultsNameTheirPlace)
{
    // Each text is laid over a faultless template, so it holds the one fault of its case. Where
    // the text is empty, the file name alone brings the demand: `EXPAni` must have certain bones,
    // and once a case supplies them, certain images. A wall fills rows 0 to 479, so covering up to
    // 481 leaves row 480 bare.
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"maps/x.yaml", "width: 1100", "1124"},
        {"maps/x.yaml", "walk: [305, 400]", "multiple of 10"},
        {"maps/x.yaml", "layers: {far: {covers: [0, 400]}}", "row 400"},
        {"maps/x.yaml", "layers: {far: {covers: [0, 481]}}", "(-80, 480)"},
        {"maps/x.yaml", "layers: {far: {covers: [0, 480], pieces: [{repeat: wall, top: 0, to: 1180}]}}", "(1180, 0)"},
        {"maps/x.yaml", "layers: {front: {extra: [{place: tree, x: 0, top: 0}]}}", "no such piece"},
        {"maps/x.yaml", "layers: {front: {extra: [{scatter: bush, every: 0, top: 0}]}}", "every"},
        {"maps/themes/x.yaml", "pieces: {bush: {solid: true}}", "does not fill"},
        {"maps/themes/x.yaml", "pieces: {rock: {size: [5, 5]}}", "no element"},
        {"armatures/x.yaml", "bones: {root: {parent: leaf}}", "listed before"},
        {"armatures/x.yaml", "bones: {root: {image: rock}}", "no such image"},
        {"armatures/x.yaml", "images: {icon: {picture: gone.png}}", "gone.png"},
        {"armatures/x.yaml", "movements: {m: {length: 1, bones: {twig: {}}}}", "no such bone"},
        {"armatures/x.yaml", "movements: {m: {length: 1, bones: {root: {x: {1: 0, 0: 0}}}}}", "must rise"},
        {"armatures/MapName.yaml", "", "14 movements"},
        {"armatures/MainMenu.yaml", "movements: {still: {length: 1, loop: true}}", "end of the first movement"},
        {"armatures/EXPAni.yaml", "", "bone 'LY_0'"},
        {"armatures/EXPAni.yaml", "bones: {LY_0: {}, LY_1: {}, LY_2: {}, LY_3: {}, LY_4: {}, LY_5: {}, LY_6: {}}",
         "image 'EXP_0'"},
    };
    for (const auto& test : cases) {
        const bool isTheme = test.file.starts_with("maps/themes");
        put(test.file, fmt::format("like: {}.yaml\n{}", isTheme ? "plain" : "_base", test.text));
        // Exactly one error is expected, so a fault must not set off further messages about its
        // consequences.
        EXPECT_THAT(compile(), ElementsAre(AllOf(HasSubstr(".yaml:"), HasSubstr(test.message)))) << test.text;
        // A faulty file left behind would add its error to every later case.
        std::filesystem::remove(root / "content" / test.file);
    }
    put("maps/x.yaml", "like: x.yaml");
    EXPECT_THAT(compile(), ElementsAre(HasSubstr("circle")));
}

TEST(ShippedAnimationsTest, EveryIndexedAnimationPlaysRoundWithAllItsModules)
{
    platform::HeadlessHost host({.assetFolder = ZORAD_ASSET_DIR});
    game::XAction index;
    ASSERT_TRUE(index.loadDefaultLib());
    std::set<int> ids;
    for (const std::vector<int>& row : index.rows)
        ids.insert(row.begin(), row.end());
    // Marks a cell of the index without an animation, so there is nothing to load for it.
    ids.erase(game::XAction::kNoAnimation);
    ASSERT_THAT(ids, testing::Not(IsEmpty()));

    for (const int id : ids) {
        const auto node = platform::makeRef<game::YQBatchNode>();
        const auto animation = game::ZAnimation::loadAnimation(*node, id);
        ASSERT_TRUE(animation) << platform::failure().value_or("");
        game::PlayState state;
        game::ModulePoses poses;
        animation->reset(state, poses);
        // A freshly reset state is already at its start, so the test comes after the first update.
        // The loop ends only when the animation comes round again; one that never does would hang
        // here.
        do {
            platform::DrawList list;
            animation->paint({*node, list, {}}, 0, 0, state.action, poses, false);
            // Four vertices for each pose: a module that could not be drawn leaves the list short.
            ASSERT_EQ(list.vertices().size(), 4 * poses.size()) << "animation " << id;
            animation->updateAnimation(state, poses);
        } while (!state.isAtStart());
    }
    game::ZAnimation::clearVarry();
}

} // namespace
} // namespace content
