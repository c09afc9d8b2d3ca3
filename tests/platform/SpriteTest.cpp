/*
 * Checks sprites, texture and frame caches, the draw list and the progress timer against small PNG
 * and plist files written to a temporary folder. The fixture registers itself as the image
 * decoder, so the files need no real pixels and decodes can be counted. Tests put nodes in the
 * scene or fill `list` directly, then read back commands, vertices and logged errors.
 */
#include "platform/base/Services.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureCache.h"
#include "tests/platform/SceneFixture.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace platform {
namespace {

using namespace std::string_literals;

// The start of a PNG of 200 x 100 pixels, and a chunk for 5670 pixels a metre.
const std::string kHeader = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\xC8\0\0\0\x64\x08\x06\0\0\0sum."s;
// The `s` suffix keeps the zero bytes of both strings; built from a plain literal, a string would
// end at the first one.
const std::string kDoubleDensity = "\0\0\0\x09pHYs\0\0\x16\x26\0\0\x16\x26\x01sum."s;

struct SpriteTest : SceneFixture, ImageDecoder {
    SpriteTest()
    {
        std::filesystem::create_directories(folder);
        services().images = this;
    }
    ~SpriteTest() override
    {
        // The service points at this fixture, so it is unhooked before the fixture goes.
        services().images = nullptr;
        std::filesystem::remove_all(folder);
    }
    std::optional<Image> decodePng(std::span<const std::uint8_t>) override
    {
        ++decodes;
        return Image{200, 100};
    }
    std::string write(const char* name, const std::string& bytes)
    {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is handed out.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }

    // The process id keeps test processes that run side by side out of each other's files.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("zorad-sprites-{}", getpid());
    int decodes = 0;
};

TEST_F(SpriteTest, ATextureIsSizedInPointsAndDecodedOnlyOnDemand)
{
    TextureCache& cache = TextureCache::shared();
    EXPECT_EQ(cache.load(write("plain.png", kHeader))->size(), Size(200, 100));
    const std::string sharp = write("sharp.png", kHeader + kDoubleDensity);
    auto* sprite = attach<Sprite>();
    sprite->setFile(sharp);
    director.render(list);
    EXPECT_EQ(sprite->contentSize(), Size(100, 50));
    // The sprite still holds the sharp texture, so the purge must spare it and the next load must
    // yield the same object.
    cache.removeUnused();
    EXPECT_EQ(cache.load(sharp), sprite->texture());
    // Sizes come from the header alone: even rendering has decoded nothing, and the pixels() call
    // below is the first to need the decoder.
    EXPECT_EQ(decodes, 0);
    EXPECT_EQ(sprite->texture()->pixels().width, 200);
}

// Each of the four failures logs one error. The 20 bytes of short.png end right after the width,
// so the height cannot be read.
TEST_F(SpriteTest, WhatIsMissingIsLoggedAndDrawsNothing)
{
    director.scene()->addChild(Sprite::create("none.png"));
    director.scene()->addChild(Sprite::create(write("short.png", kHeader.substr(0, 20))));
    director.scene()->addChild(Sprite::createWithFrame(SpriteFrameCache::shared().frame("none")));
    EXPECT_FALSE(SpriteFrameCache::shared().addAtlas("none.plist"));
    director.render(list);
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_TRUE(list.commands().empty());
}

TEST_F(SpriteTest, ATrimmedAtlasFrameKeepsItsPlaceAndMirrorsWithinItsSource)
{
    write("sheet.png", kHeader + kDoubleDensity);
    std::string numbers;
    for (const auto& [key, value] : {std::pair("x", 50),
                                     {"y", 0},
                                     {"width", 25},
                                     {"height", 25},
                                     {"offsetX", 5},
                                     {"offsetY", 2},
                                     {"sourceWidth", 40},
                                     {"sourceHeight", 30}})
        numbers += fmt::format("<key>{}</key><real>{}</real>", key, value);
    ASSERT_TRUE(SpriteFrameCache::shared().addAtlas(
        write("sheet.plist", "<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict>"
                             "<key>arm</key><dict>" +
                                 numbers + "</dict></dict></dict></plist>")));

    Sprite* sprite = Sprite::createWithFrame(SpriteFrameCache::shared().frame("arm"));
    // Offsets count from the top left of the 40 x 30 source: the left edge is 5 and the bottom 30
    // - 2 - 25 = 3. The sheet measures 100 x 50 points, so that corner lies at 50 / 100 and 25 /
    // 50.
    EXPECT_EQ(sprite->quad()[0].position, Point(5, 3));
    EXPECT_EQ(sprite->quad()[0].uv, Point(0.5f, 0.5f));
    // Mirroring turns the picture within the whole source, not within its trimmed part: the left
    // edge becomes 40 - 5 - 25 = 10 and the bottom 2. The transform then takes off the centre
    // anchor, 20 and 15.
    const Quad mirrored = sprite->frame().quad({}, true, true);
    EXPECT_EQ(sprite->toParentTransform().apply(mirrored[0].position), Point(10 - 20, 2 - 15));
    EXPECT_EQ(mirrored[0].uv, Point(0.75f, 0));
}

TEST_F(SpriteTest, NeighboursShareACommandUntilBlendOrClipChange)
{
    const auto texture = textureFromImage({8, 8});
    for (const Blend blend : {Blend::Normal, Blend::Normal, Blend::Screen}) {
        auto* sprite = attach<Sprite>();
        sprite->setTexture(texture);
        sprite->setBlend(blend);
    }
    director.render(list);
    list.pushClip({0, 0, 100, 100});
    list.pushClip({50, 50, 100, 100});
    list.addQuad(texture, Blend::Screen, {}, {});
    list.noteText("clipped", {0, 0, 40, 40});

    ASSERT_EQ(list.commands().size(), 3u);
    // Two quads of six indices share the first command. The Screen sprite takes indices 12 to 17,
    // so the clipped quad starts at 18, and its first vertex is 12 after three quads of four.
    EXPECT_EQ(list.commands()[0].indexCount, 12);
    EXPECT_EQ(list.commands()[2].firstIndex, 18);
    EXPECT_EQ(list.indices()[18], 12);
    // Nested clips intersect, and the text at 0 to 40 falls wholly outside what is left.
    EXPECT_EQ(list.commands()[2].clip, Rect(50, 50, 50, 50));
    EXPECT_TRUE(list.texts().empty());
}

TEST_F(SpriteTest, AProgressTimerCoversItsShareOnTheRightSide)
{
    const struct {
        bool reversed;
        float percentage, area, left, right;
    } cases[] = {{false, 25, 25, 0, 5},
                 {true, 50, 50, -5, 0},
                 {true, 62.5f, 62.5f, -5, 5},
                 {false, 150, 100, -5, 5},
                 {false, -1, 0, 0, 0}};
    auto* timer = attach<ProgressTimer>(*Sprite::createWithTexture(textureFromImage({10, 10})));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percentage);
        timer->setReversed(c.reversed);
        timer->setPercentage(c.percentage);
        director.render(list);
        float area = 0;
        float left = 0;
        float right = 0;
        const auto& vertices = list.vertices();
        // Three vertices in a row form a triangle, and half the cross product of two sides is its
        // area, whichever way it winds.
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            const Point u = vertices[i + 1].position - vertices[i].position;
            const Point v = vertices[i + 2].position - vertices[i].position;
            area += std::abs(u.x * v.y - u.y * v.x) / 2;
        }
        for (const Vertex& vertex : vertices) {
            left = std::min(left, vertex.position.x);
            right = std::max(right, vertex.position.x);
        }
        EXPECT_NEAR(area, c.area, 1e-3);
        EXPECT_NEAR(left, c.left, 1e-3);
        EXPECT_NEAR(right, c.right, 1e-3);
    }
}

} // namespace
} // namespace platform
