/*
 * Draws small scenes with an offscreen renderer and compares the captured pixels with colours
 * worked out by hand, or with a second capture of the same list. The fixture makes a renderer for
 * each test, fill appends quads to the fixture's list, and later quads paint over earlier ones.
 * Heights count upwards in the list and in the pixel helpers, but image rows and damage rectangles
 * count down from the top. Where captureChanges is tested, it goes before the whole capture of the
 * same list, which is its reference. The last tests need no renderer and check damage rectangles,
 * screen fitting and PNG files.
 */
#include "platform/backend/Renderer.h"
#include "platform/backend/Damage.h"
#include "platform/backend/Png.h"
#include "platform/backend/TemporaryFolder.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/TextureCache.h"
#include "tests/support/Pixels.h"

#include <cmath>
#include <random>

namespace platform {
namespace {

using support::hasColor;
using Op = DrawList::Op;
using Rgba = std::array<std::uint8_t, 4>;

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
// Colours are premultiplied, so this is full green at half strength: the green is already scaled
// by the alpha and must not exceed it. Drawn into a mask, it covers by 128/255.
constexpr Rgba kHalfGreen{0, 128, 0, 128};

class RendererTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests use the renderer
        // without checking it again.
        std::string error;
        renderer = Renderer::createOffscreen(error);
        ASSERT_TRUE(renderer) << error;
    }

    // Appends an axis-aligned quad of one colour, its corners running anticlockwise from the lower
    // left. The texture's v is 1 along the lower edge and 0 along the upper one, so the first row
    // of an image lands at the top. Without a texture the quad is plain colour; with one, kWhite
    // leaves the texture's own colours as they are.
    void fill(Rect area, Rgba color, Blend blend = Blend::Normal, Texture* texture = nullptr)
    {
        const Quad quad{{{{area.x, area.y}, color, {0, 1}},
                         {{area.maxX(), area.y}, color, {1, 1}},
                         {{area.maxX(), area.maxY()}, color, {1, 0}},
                         {{area.x, area.maxY()}, color, {0, 0}}}};
        // The quad is a local, so the pointer handed over is good only during this call.
        list.addQuads(texture, blend, {&quad, 1}, {});
    }

    DrawList list;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(RendererTest, BlendsPremultipliedAndClips)
{
    fill({0, 0, 300, 100}, kRed);
    fill({100, 0, 100, 100}, kHalfGreen);
    fill({200, 0, 100, 100}, kHalfGreen, Blend::Additive);
    // Clips intersect. The second one lies wholly outside the first, so nothing of the white fill
    // may appear; if the inner clip replaced the outer, the corner at (5, 5) would turn from red
    // to white.
    list.pushClip({400, 300, 50, 20});
    fill({0, 0, 800, 480}, kBlue);
    list.pushClip({0, 0, 10, 10});
    fill({0, 0, 800, 480}, kWhite);
    list.popClip();
    list.popClip();

    // The list is in points and stays the same while the image grows, so the places looked at are
    // multiplied by the scale.
    for (const int scale : {1, 2}) {
        const Image image = renderer->capture(list, scale);
        ASSERT_EQ(image.width, 800 * scale);
        EXPECT_TRUE(hasColor(image, 5 * scale, 5 * scale, {255, 0, 0}));
        // Normal blending keeps 255 - 128 = 127 parts of the red below and adds the 128 of green.
        // Additive blending keeps all of the red, hence 255 in the next check.
        EXPECT_TRUE(hasColor(image, 150 * scale, 50 * scale, {127, 128, 0}));
        EXPECT_TRUE(hasColor(image, 250 * scale, 50 * scale, {255, 128, 0}));
        EXPECT_TRUE(hasColor(image, 400 * scale, 300 * scale, {0, 0, 255}));
        // The area counted reaches 10 points beyond the clip on each side, so blue that leaks over
        // an edge raises the count above 50 * 20 points, as a clip cut too small lowers it.
        EXPECT_EQ(support::countColor(image, Rect(390 * scale, 290 * scale, 70 * scale, 40 * scale), {0, 0, 255}),
                  50 * 20 * scale * scale);
    }
}

// A group goes BeginMask, the shapes that cover, BeginMasked or BeginInverseMasked, the content,
// EndMasked. The inner group here is part of the outer group's content, so its red needs both: to
// be inside the outer mask and outside the inner one.
TEST_F(RendererTest, MasksNestAndInvert)
{
    fill({0, 0, 800, 480}, kBlue);
    list.addOp(Op::BeginMask);
    fill({100, 100, 200, 100}, kWhite);
    fill({300, 100, 100, 100}, kHalfGreen);
    list.addOp(Op::BeginMasked);
    list.addOp(Op::BeginMask);
    // This covers x 150 to 200 and y 0 to 150, so of the outer mask's first shape it takes out
    // only the lower half of that strip. Hence (190, 120) stays blue while (190, 170), above it,
    // is red.
    fill({150, 0, 50, 150}, kWhite);
    list.addOp(Op::BeginInverseMasked);
    fill({0, 0, 800, 480}, kRed);
    list.addOp(Op::EndMasked);
    // Drawn after the inner group has ended, so only the outer mask still applies. It lands where
    // the inner mask held back the red, and adds its green to the blue: {0, 128, 255}.
    fill({150, 100, 25, 50}, kHalfGreen, Blend::Additive);
    list.addOp(Op::EndMasked);

    const Image image = renderer->capture(list, 1);
    EXPECT_TRUE(hasColor(image, 50, 150, {0, 0, 255}));
    EXPECT_TRUE(hasColor(image, 120, 120, {255, 0, 0}));
    EXPECT_TRUE(hasColor(image, 190, 120, {0, 0, 255}));
    EXPECT_TRUE(hasColor(image, 190, 170, {255, 0, 0}));
    EXPECT_TRUE(hasColor(image, 160, 120, {0, 128, 255}));
    // The half green shape covers by 128/255, so the red comes through at 128 and leaves 127 of
    // the blue.
    EXPECT_TRUE(hasColor(image, 350, 150, {128, 0, 127}));
}

TEST_F(RendererTest, UploadsOnceAndAgainAfterALostContext)
{
    int uploads = 0;
    // The function is the texture's source of pixels, and counting its calls shows when the
    // renderer makes its copy anew.
    const auto redOverBlue = makeRef<Texture>(Size(1, 2), [&] {
        ++uploads;
        return Image{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};
    });
    // Without smoothing the two rows meet in a hard edge at y 50, so that pixels close to it still
    // have pure colours.
    redOverBlue->setSmooth(false);
    fill({0, 0, 100, 100}, kWhite, Blend::Normal, redOverBlue);

    const Image before = renderer->capture(list, 1);
    EXPECT_TRUE(hasColor(before, 50, 51, {255, 0, 0}));
    EXPECT_TRUE(hasColor(before, 50, 48, {0, 0, 255}));
    renderer->capture(list, 1);
    EXPECT_EQ(uploads, 1);

    // The copy on the graphics side goes with the old context, so the next capture has to ask the
    // source again and must give the very same picture.
    ASSERT_TRUE(renderer->restoreContext());
    EXPECT_TRUE(renderer->capture(list, 1).pixels == before.pixels);
    EXPECT_EQ(uploads, 2);
    renderer.reset(); // The texture outlives it.
}

TEST_F(RendererTest, MendsItsCopyWithPatchesAndMakesItAnewFromThePixels)
{
    int uploads = 0;
    std::vector<Texture::Patch> patches;
    // Two sources: the first gives all the pixels, the second hands over the waiting patches and
    // leaves the vector empty, so a patch is delivered once.
    const auto texture = makeRef<Texture>(
        Size(2, 1),
        [&] {
            ++uploads;
            return Image{2, 1, {255, 0, 0, 255, 255, 0, 0, 255}};
        },
        [&] { return std::exchange(patches, {}); }, 1);
    texture->setSmooth(false);
    fill({0, 0, 200, 100}, kWhite, Blend::Normal, texture);
    EXPECT_TRUE(hasColor(renderer->capture(list, 1), 150, 50, {255, 0, 0}));

    // The patch replaces the pixel in column 1, which the quad stretches over x 100 to 200. It is
    // queued before invalidate, so that it is waiting when the next capture looks for changes.
    patches.push_back({1, 0, Image{1, 1, {0, 0, 255, 255}}});
    texture->invalidate();
    const Image patched = renderer->capture(list, 1);
    EXPECT_TRUE(hasColor(patched, 50, 50, {255, 0, 0}));
    EXPECT_TRUE(hasColor(patched, 150, 50, {0, 0, 255}));
    // The count stays at 1: the patch was enough and the whole image was not asked for again.
    EXPECT_EQ(uploads, 1);
    EXPECT_FALSE(texture->hasPatches());

    ASSERT_TRUE(renderer->restoreContext());
    // The patch has been used up and the first source still answers with two red pixels, so the
    // new copy is red where the old one was blue. A source that takes patches must therefore keep
    // its full pixels up to date itself.
    EXPECT_TRUE(hasColor(renderer->capture(list, 1), 150, 50, {255, 0, 0}));
    EXPECT_EQ(uploads, 2);
}

TEST_F(RendererTest, FreesWhatTheFramesAfterASweepDoNotDraw)
{
    int uploads = 0;
    const auto red = makeRef<Texture>(Size(1, 1), [&] {
        ++uploads;
        return Image{1, 1, {255, 0, 0, 255}};
    });
    const auto blue = makeRef<Texture>(Size(1, 1), [] { return Image{1, 1, {0, 0, 255, 255}}; });
    fill({0, 0, 100, 100}, kWhite, Blend::Normal, red);
    fill({100, 0, 100, 100}, kWhite, Blend::Normal, blue);
    const Image before = renderer->capture(list, 1);

    // The sweep does not free at once: it is the captures after it that decide what is still in
    // use. Both textures have been drawn before, so only what follows can tell them apart.
    TextureCache::shared().removeUnused();
    DrawList onlyBlue;
    // The swap sets aside the list with both quads in onlyBlue, and the fixture's list starts
    // empty. From here each swap exchanges the two, whatever the name says.
    std::swap(list, onlyBlue);
    fill({100, 0, 100, 100}, kWhite, Blend::Normal, blue);
    for (int frame = 0; frame < 20; ++frame)
        renderer->capture(list, 1);
    // upload gives nothing for a texture whose copy was freed, which makes it a probe for what the
    // cache still holds.
    EXPECT_FALSE(red->upload());
    EXPECT_TRUE(blue->upload());

    // Drawn again, it is made anew and looks the same. With no further sweep, nothing more is freed.
    std::swap(list, onlyBlue);
    EXPECT_TRUE(renderer->capture(list, 1).pixels == before.pixels);
    EXPECT_EQ(uploads, 2);
    std::swap(list, onlyBlue);
    for (int frame = 0; frame < 20; ++frame)
        renderer->capture(list, 1);
    // As many frames without red as before, but no sweep ahead of them, so the copy stays.
    EXPECT_TRUE(red->upload());
}

TEST_F(RendererTest, FramesDrawnByTheirChangesMatchWholeFrames)
{
    std::vector<Texture::Patch> patches;
    // Four stripes, each 200 points wide on the screen. The patch later turns the one from x 200
    // to 400 yellow, which lies under the quad at 310.
    const auto stripes = makeRef<Texture>(
        Size(4, 1),
        [] {
            return Image{4, 1, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
        },
        [&] { return std::exchange(patches, {}); }, 1);
    // The defaults describe the plain frame, and a look names only what differs from it.
    struct Look {
        Rect quad{300, 200, 50, 50};
        Rgba color = kBlue;
        std::optional<Rect> clip;
        Blend blend = Blend::Normal;
        Op mask = Op::Triangles; ///< None, or how the masked group shows.
        Rect masked{480, 80, 100, 100};
        bool patched = false;
    };
    // Each frame changes one thing of the frame before: where a quad lies, its colour, its clip, its blend, a
    // texture's pixels under a quad that stays, whether a masked group is drawn, how it shows and what it masks.
    const std::vector<Look> looks{
        {},
        {.quad{310, 205, 50, 50}},
        {.quad{310, 205, 50, 50}, .color = kHalfGreen},
        {.quad{310, 205, 50, 50}, .color = kHalfGreen, .clip = Rect(0, 0, 330, 480)},
        {.quad{310, 205, 50, 50}, .color = kHalfGreen, .blend = Blend::Additive},
        {.quad{310, 205, 50, 50}, .color = kHalfGreen, .blend = Blend::Additive, .patched = true},
        {.mask = Op::BeginMasked},
        {.mask = Op::BeginInverseMasked},
        {.mask = Op::BeginInverseMasked, .masked{490, 80, 100, 100}},
        {},
    };
    for (const float scale : {1.f, 1.5f}) {
        // The order matters: captureChanges draws what differs from the frame before, so each look
        // is tested as a step from its predecessor. The scale changes between the rounds, so the
        // first frame of the second round is also a step, from one image size to another.
        for (std::size_t frame = 0; frame < looks.size(); ++frame) {
            const Look& look = looks[frame];
            list.clear();
            if (look.patched) {
                patches.push_back({1, 0, Image{1, 1, {255, 255, 0, 255}}});
                // The quad with the stripes is the same as in the frame before, so only the
                // texture's own change can tell that its pixels need drawing again.
                stripes->invalidate();
            }
            fill({0, 0, 800, 480}, kWhite, Blend::Opaque, stripes);
            if (look.clip)
                list.pushClip(*look.clip);
            fill(look.quad, look.color, look.blend);
            if (look.clip)
                list.popClip();
            if (look.mask != Op::Triangles) {
                list.addOp(Op::BeginMask);
                // The mask lies wholly inside the red, at x 500 to 560 of 480 to 580. Masked, the
                // red shows at half strength in that square; inverted, it is full around the
                // square and half inside.
                fill({500, 100, 60, 60}, kHalfGreen);
                list.addOp(look.mask);
                fill(look.masked, kRed);
                list.addOp(Op::EndMasked);
            }
            const Image changed = renderer->captureChanges(list, scale);
            EXPECT_TRUE(changed.pixels == renderer->capture(list, scale).pixels)
                << "frame " << frame << " at " << scale;
        }
    }
}

TEST_F(RendererTest, ScenesThatChangeAtRandomComeOutAsWholeFramesDo)
{
    // A screen of the usual parts: scenery, a turning and fading sprite, a spray of light, a clipped list, a text
    // whose pixels come anew, and a guide's shade with a soft hole that closes in, over a masked glow of its own;
    // now and then the graphics context is lost.
    std::uint8_t textShade = 0;
    const auto text = makeRef<Texture>(Size(2, 2), [&] {
        // The pixels depend on textShade at the time of the call, so a changed shade shows only
        // after invalidate.
        const std::uint8_t v = textShade;
        return Image{2, 2, {v, 0, 0, 255, 0, v, 0, 255, 0, 0, v, 255, v, v, v, 255}};
    });
    const auto softHole = makeRef<Texture>(Size(3, 3), [] {
        Image hole{3, 3, std::vector<std::uint8_t>(3 * 3 * 4)};
        // Sets red and alpha to the same value, which keeps the pixel premultiplied. The centre
        // covers fully and the eight around it by 96/255, so the hole has a soft rim.
        for (int i = 0; i < 9; ++i)
            hole.pixels[4 * i + 3] = hole.pixels[4 * i] = i == 4 ? 255 : 96;
        return hole;
    });
    struct Scene {
        float turn = 0;
        Point spriteAt{200, 150};
        std::uint8_t fade = 255;
        int sparks = 5;
        float sparksAt = 0;
        float listTop = 300;
        bool guide = true;
        float holeScale = 3;
        bool glow = true;
        float shake = 0;
    };
    // Turns the four corners about the centre of the area, by radians and anticlockwise, while the
    // texture coordinates stay with their corners. The order of the corners is that of fill.
    const auto quadAt = [](Rect area, Rgba color, float turn) {
        const Point centre = area.center();
        const auto corner = [&](float x, float y, Point uv) {
            const float dx = x - centre.x;
            const float dy = y - centre.y;
            return Vertex{{centre.x + dx * std::cos(turn) - dy * std::sin(turn),
                           centre.y + dx * std::sin(turn) + dy * std::cos(turn)},
                          color,
                          uv};
        };
        return Quad{corner(area.x, area.y, {0, 1}), corner(area.maxX(), area.y, {1, 1}),
                    corner(area.maxX(), area.maxY(), {1, 0}), corner(area.x, area.maxY(), {0, 0})};
    };
    // Builds the whole list anew from the scene, so frames share nothing but what the renderer
    // remembers of them.
    const auto build = [&](const Scene& scene) {
        list.clear();
        // Shifts the quads sideways but not the clip, which is given without a transform. A shake
        // of 4 therefore moves the list's rows under a clip that stands still, and bares a strip
        // at the left edge of the screen.
        const Transform shaken{1, 0, 0, 1, scene.shake, 0};
        const auto add = [&](Texture* texture, Blend blend, const Quad& quad) {
            list.addQuads(texture, blend, {&quad, 1}, shaken);
        };
        add(nullptr, Blend::Opaque, quadAt({0, 0, 800, 480}, {40, 60, 80, 255}, 0));
        add(text, Blend::Normal, quadAt({600, 400, 120, 40}, kWhite, 0));
        const std::uint8_t f = scene.fade;
        // Fading scales the red along with the alpha, as premultiplied colour demands; {255, 0, 0,
        // f} would glow instead of fading.
        add(nullptr, Blend::Normal, quadAt({scene.spriteAt, Size(80, 40)}, {f, 0, 0, f}, scene.turn));
        for (int spark = 0; spark < scene.sparks; ++spark)
            add(nullptr, Blend::Additive,
                quadAt({300 + 30.f * spark + scene.sparksAt, 80, 12, 12}, {60, 60, 0, 0}, 0.3f * spark));
        // The clip spans y 250 to 370. With listTop at 300 the first two rows lie inside it, at
        // 300 and 260, and the other two below it, so scrolling brings rows in and out.
        list.pushClip({50, 250, 200, 120});
        for (int row = 0; row < 4; ++row)
            add(nullptr, Blend::Normal, quadAt({60, scene.listTop - 40.f * row, 180, 30}, kBlue, 0));
        list.popClip();
        if (scene.guide) {
            list.addOp(Op::BeginMask);
            const Size hole(120 * scene.holeScale, 60 * scene.holeScale);
            add(softHole, Blend::Normal, quadAt({{400 - hole.width / 2, 240 - hole.height / 2}, hole}, kWhite, 0));
            list.addOp(Op::BeginInverseMasked);
            add(nullptr, Blend::Normal, quadAt({0, 0, 800, 480}, {0, 0, 0, 150}, 0));
            if (scene.glow) {
                list.addOp(Op::BeginMask);
                add(nullptr, Blend::Normal, quadAt({100, 100, 200, 100}, kHalfGreen, 0));
                list.addOp(Op::BeginMasked);
                add(nullptr, Blend::Screen, quadAt({150, 50, 200, 200}, {0, 90, 90, 0}, 0));
                list.addOp(Op::EndMasked);
            }
            list.addOp(Op::EndMasked);
        }
    };
    // The seed is fixed, so a run that fails at some frame can be repeated with the same standard
    // library.
    std::mt19937 chance(21);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(chance); };
    for (const float scale : {1.f, 1.5f}) {
        // Each scale begins with the default scene, but textShade and the random numbers run on
        // from the first round.
        Scene scene;
        for (int frame = 0; frame < 60; ++frame) {
            switch (pick(12)) {
            case 0:
                scene.turn += 0.2f;
                break;
            case 1:
                scene.spriteAt.x += static_cast<float>(pick(40)) - 20;
                break;
            case 2:
                scene.fade = static_cast<std::uint8_t>(pick(256));
                break;
            case 3:
                scene.sparks = pick(8);
                break;
            case 4:
                scene.sparksAt += 3.5f;
                break;
            case 5:
                scene.listTop += static_cast<float>(pick(30)) - 15;
                break;
            case 6:
                scene.guide = !scene.guide;
                break;
            case 7:
                // The hole closes from 360 by 180 points and stops at 60 by 30, so its area never
                // becomes empty.
                scene.holeScale = std::max(0.5f, scene.holeScale * 0.8f);
                break;
            case 8:
                scene.glow = !scene.glow;
                break;
            case 9:
                scene.shake = scene.shake == 0 ? 4.f : 0.f;
                break;
            case 10:
                // What was drawn before is gone with the context, so drawing by changes must not
                // build on it.
                ASSERT_TRUE(renderer->restoreContext());
                break;
            default:
                // Wraps around in eight bits: 240 + 40 gives 24.
                textShade = static_cast<std::uint8_t>(textShade + 40);
                text->invalidate();
            }
            build(scene);
            const Image changed = renderer->captureChanges(list, scale);
            // Stops at the first difference, since later frames would build on a picture that is
            // already wrong.
            ASSERT_TRUE(changed.pixels == renderer->capture(list, scale).pixels)
                << "frame " << frame << " at " << scale;
        }
    }
}

TEST(DamageTest, FindsWhatChangedAndNothingElse)
{
    const auto quad = [](DrawList& list, Rect area, std::array<std::uint8_t, 4> color) {
        const Quad corners{{{{area.x, area.y}, color, {0, 1}},
                            {{area.maxX(), area.y}, color, {1, 1}},
                            {{area.maxX(), area.maxY()}, color, {1, 0}},
                            {{area.x, area.maxY()}, color, {0, 0}}}};
        list.addQuads(nullptr, Blend::Normal, {&corners, 1}, {});
    };
    // Answers for each texture whether its pixels have changed. These quads have none, so the
    // differences come from the quads alone.
    const auto unchanged = [](const Texture&) { return false; };
    const PixelRect whole{0, 0, 800, 480};
    Damage damage;
    DrawList list;
    quad(list, {0, 0, 100, 100}, kRed);
    quad(list, {400, 200, 10, 10}, kRed);
    // compare remembers the list it is given. The first call has nothing to compare with and
    // reports the whole screen; the second gets the same list and reports nothing.
    EXPECT_EQ(damage.compare(list, {1, 1}, 800, 480, unchanged), std::vector{whole});
    EXPECT_TRUE(damage.compare(list, {1, 1}, 800, 480, unchanged).empty());

    // The quad where it was and where it is, with a pixel to spare; y runs down in pixels.
    list.clear();
    quad(list, {0, 0, 100, 100}, kRed);
    quad(list, {420, 200, 10, 10}, kRed);
    // The quad's top is at 210, so it begins 480 - 210 = 270 pixels from the top; one pixel to
    // spare on each side makes 10 into 12 and 270 into 269. The old and the new place stay two
    // rectangles.
    EXPECT_EQ(damage.compare(list, {1, 1}, 800, 480, unchanged),
              (std::vector<PixelRect>{{399, 269, 12, 12}, {419, 269, 12, 12}}));

    // Another colour, and a quad more at the end.
    list.clear();
    quad(list, {0, 0, 100, 100}, kBlue);
    quad(list, {420, 200, 10, 10}, kRed);
    // The quad touches the left and lower edges of the screen, so the spare pixel is cut off there
    // and the size is 101, not 102.
    EXPECT_EQ(damage.compare(list, {1, 1}, 800, 480, unchanged), (std::vector<PixelRect>{{0, 379, 101, 101}}));
    quad(list, {700, 400, 10, 10}, kRed);
    EXPECT_EQ(damage.compare(list, {1, 1}, 800, 480, unchanged), (std::vector<PixelRect>{{699, 69, 12, 12}}));

    // A masked group changes how what lies around it shows, and other pixels change all.
    list.addOp(DrawList::Op::BeginMask);
    EXPECT_EQ(damage.compare(list, {1, 1}, 800, 480, unchanged), std::vector{whole});
    EXPECT_EQ(damage.compare(list, {2, 2}, 1600, 960, unchanged), (std::vector<PixelRect>{{0, 0, 1600, 960}}));
    damage.forget();
    // The same list, scale and size as in the call before: after forget the whole picture counts
    // as changed.
    EXPECT_EQ(damage.compare(list, {2, 2}, 1600, 960, unchanged), (std::vector<PixelRect>{{0, 0, 1600, 960}}));
}

TEST(FitScreenTest, KeepsTheProportions)
{
    // The screen is 800 by 480. The height limits here: 1080 * 800 / 480 = 1800, and the 120 left
    // over are split into 60 on each side. In the square below the width limits: 400 * 480 / 800 =
    // 240, with 80 above and below.
    EXPECT_EQ(fitScreen({1920, 1080}), Rect(60, 0, 1800, 1080));
    EXPECT_EQ(fitScreen({400, 400}), Rect(0, 80, 400, 240));
}

TEST(PngTest, PixelsSurviveTheFileAndRubbishIsRefused)
{
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/two.png";
    // PNG stores colours that are not premultiplied, so the half transparent pixel is divided by
    // its alpha on saving and multiplied again on reading. Equality shows that the rounding of
    // both steps brings back 64.
    const Image image{2, 1, {255, 0, 0, 255, 0, 64, 128, 128}};
    ASSERT_TRUE(savePng(image, path));
    Bytes bytes = files::read(path).value();
    PngDecoder decoder;
    EXPECT_EQ(decoder.decodePng(bytes).value().pixels, image.pixels);
    // Half a file must be refused as a whole, and not give the rows read so far.
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(decoder.decodePng(bytes));
    // Saving does not create the folder; it reports failure.
    EXPECT_FALSE(savePng(image, folder.path() + "/absent/two.png"));
}

TEST(PngTest, EveryKindOfPixelComesOutAsPremultipliedRgba)
{
    // Two pixels of a palette, the first red and half transparent; one grey pixel.
    const Bytes palette{0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
                        0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xc3,
                        0xfc, 0x8f, 0xb8, 0x00, 0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0xff, 0x00, 0x00, 0x00,
                        0x00, 0xff, 0x6c, 0xa1, 0xfd, 0x8e, 0x00, 0x00, 0x00, 0x01, 0x74, 0x52, 0x4e, 0x53, 0x80,
                        0xad, 0x5e, 0x5b, 0x46, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63,
                        0x60, 0x60, 0x04, 0x00, 0x00, 0x04, 0x00, 0x02, 0xbf, 0x7a, 0x3f, 0x4a, 0x00, 0x00, 0x00,
                        0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    const Bytes grey{0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                     0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00,
                     0x00, 0x3a, 0x7e, 0x9b, 0x55, 0x00, 0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78,
                     0x9c, 0x63, 0x38, 0x01, 0x00, 0x00, 0xca, 0x00, 0xc9, 0x99, 0xca, 0x5d, 0x7e, 0x00,
                     0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    PngDecoder decoder;
    // The red comes out as 128, scaled by its alpha, while the opaque blue keeps its 255.
    EXPECT_EQ(decoder.decodePng(palette).value().pixels, Bytes({128, 0, 0, 128, 0, 0, 255, 255}));
    // One grey value fills the three colours, and a picture without transparency gets alpha 255.
    EXPECT_EQ(decoder.decodePng(grey).value().pixels, Bytes({200, 200, 200, 255}));
}

} // namespace
} // namespace platform
