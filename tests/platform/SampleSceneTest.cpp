/*
 * Builds whole scenes from layouts, armatures, particles and clipping nodes, runs them in a host
 * without a display and judges the screenshots. The first test uses small sample content with
 * plain colours, so single pixels can be named; the second uses the game's own content and counts
 * the pixels a node changes when it is hidden. Both hand their scene to the director, step the
 * host to let time pass, and end by requiring that no error was logged.
 */
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureRegistry.h"
#include "platform/backend/HeadlessHost.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Ui.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

// The whole way from the sources in tests/platform/content, through the compiler and the engine, to pixels.

namespace platform {
namespace {

using support::colorAt;
using support::countColor;
using support::hasColor;

constexpr Color kBack{0x20, 0x30, 0x40};
constexpr Color kMagenta{255, 0, 255};
constexpr Color kCyan{0, 255, 255};
constexpr Color kOrange{255, 128, 0};

Armature* createFlag(Point place)
{
    Armature* flag = Armature::create("Flag");
    flag->setPosition(place);
    return flag;
}

// Needs a host to exist already, as the content is loaded from its asset folder. The scene holds a
// layout with a list, a flag that plays "turn", a spark, and an orange layer clipped by a second
// flag, which stands still.
void runSampleScene()
{
    Scene* scene = Scene::create();
    auto* group = ui::TouchGroup::create();
    group->addWidget(ui::readLayout("cui/Sample.ExportJson"));
    scene->addChild(group);

    ArmatureRegistry::shared().addFile("armatures/Flag/Flag.ExportJson");
    Armature* flag = createFlag({300, 200});
    flag->play("turn");
    scene->addChild(flag);

    ParticleSystem* spark = ParticleSystem::create("spark.plist");
    spark->setPosition(550, 100);
    scene->addChild(spark);

    ClippingNode* mask = ClippingNode::create(createFlag({700, 200}));
    // The layer would fill the screen with orange; only the flag's shape lets it through, about 40
    // by 40 points.
    mask->addChild(LayerColor::create(kOrange));
    scene->addChild(mask);
    Director::shared().runScene(scene);
}

// Drags a finger upwards by 220 points in eleven moves, with a frame after each, so that the list
// sees a movement spread over time and not one jump.
void dragListToItsEnd(HeadlessHost& host)
{
    TouchDispatcher& touches = Director::shared().touches();
    touches.touchDown(0, {70, 110});
    for (int y = 130; y <= 330; y += 20) {
        touches.touchMove(0, {70, y});
        host.step();
    }
    touches.touchUp(0, {70, 330});
}

TEST(SampleSceneTest, IsDrawnWithNoDisplay)
{
    HeadlessHost host({.assetFolder = SAMPLE_ASSET_DIR});
    runSampleScene();

    const Image start = host.screenshot();
    ASSERT_EQ(start.width, 800);
    EXPECT_THAT(host.drawnTexts(), testing::ElementsAre("勇者之门"));
    for (int character = 0; character < 4; ++character)
        EXPECT_GT(countColor(start, Rect(320 + 40 * character, 408, 40, 44), {255, 255, 0}), 50) << character;
    // Nothing may be drawn to the left of the title, so each pixel of this area has the background
    // colour.
    EXPECT_EQ(countColor(start, Rect(0, 380, 315, 100), kBack), 315 * 100);

    EXPECT_TRUE(hasColor(start, 70, 240, {255, 0, 0}));
    EXPECT_TRUE(hasColor(start, 70, 100, {0, 255, 0}));
    // One pixel below the green the background begins, so the list is cut off exactly at y 100.
    EXPECT_TRUE(hasColor(start, 70, 99, kBack));

    EXPECT_TRUE(hasColor(start, 300, 210, kMagenta));
    EXPECT_TRUE(hasColor(start, 300, 190, kCyan));
    EXPECT_NEAR(countColor(start, Rect(0, 0, 800, 480), kOrange), 40 * 40, 160);
    EXPECT_TRUE(hasColor(start, 700, 200, kOrange));

    dragListToItsEnd(host);
    // Brings the host to frame 42 whatever the drag has used, so the flag and the spark are always
    // judged at the same moment. The frames before must not exceed 42.
    host.step(42 - host.frameCount());
    const Image later = host.screenshot();
    EXPECT_TRUE(hasColor(later, 70, 110, {0, 0, 255}));
    EXPECT_TRUE(hasColor(later, 70, 260, kBack));
    // Moved to the right and turned clockwise.
    EXPECT_TRUE(hasColor(later, 410, 200, kMagenta));
    EXPECT_TRUE(hasColor(later, 390, 200, kCyan));
    // The spark has risen, and adds its light to what is behind.
    EXPECT_TRUE(hasColor(later, 550, 203, {0xa0, 0x30, 0x40}));
    EXPECT_TRUE(hasColor(later, 550, 100, kBack));

    EXPECT_THAT(host.errors(), testing::IsEmpty());
}

/// The pixels of the area that the node changes: the screen with it against the screen without it.
int pixelsChangedBy(HeadlessHost& host, Node& node, const Rect& area = {{}, Director::kScreenSize})
{
    // Takes two pictures that differ in the node's visibility alone. The node must be visible at
    // the start, and is visible again afterwards.
    const Image with = host.screenshot();
    node.setVisible(false);
    const Image without = host.screenshot();
    node.setVisible(true);
    // Area coordinates serve directly as pixels, so this needs a screenshot with one pixel per
    // point. Bounds are cut to whole numbers and then to the picture; an area outside it counts 0.
    const int right = std::min(static_cast<int>(area.maxX()), with.width);
    const int top = std::min(static_cast<int>(area.maxY()), with.height);
    int count = 0;
    for (int y = std::max(static_cast<int>(area.y), 0); y < top; ++y) {
        for (int x = std::max(static_cast<int>(area.x), 0); x < right; ++x)
            count += !support::isNear(colorAt(with, x, y), colorAt(without, x, y));
    }
    return count;
}

// The upright box around the node on the screen, also when the node is scaled or turned.
Rect screenBounds(const Node& node)
{
    return boundsOf(node.localBounds(), node.toWorldTransform());
}

TEST(SampleSceneTest, TheGamesOwnContentIsDrawnWithNoDisplay)
{
    HeadlessHost host({.assetFolder = ZORAD_ASSET_DIR});
    Scene* scene = Scene::create();
    auto* group = ui::TouchGroup::create();
    ui::Widget* layout = ui::readLayout("cui/Sampler.ExportJson");
    group->addWidget(layout);
    scene->addChild(group);

    ArmatureRegistry::shared().addFile("armatures/NewReward/NewReward.ExportJson");
    Armature* reward = Armature::create("NewReward");
    reward->setPosition(720, 400);
    reward->play("gold");
    scene->addChild(reward);
    ParticleSystem* glow = ParticleSystem::create("particle/loading.plist");
    glow->setPosition(80, 420);
    scene->addChild(glow);
    Sprite* disc = Sprite::create("rocker/rockerBG.png");
    disc->setPosition(130, 100);
    ClippingNode* mask = ClippingNode::create(disc);
    mask->addChild(LayerColor::create(kOrange));
    scene->addChild(mask);
    Director::shared().runScene(scene);
    // Gives the armature and the particles time to show before pixels are counted.
    host.step(20);

    EXPECT_THAT(host.drawnTexts(), testing::IsSupersetOf({"界面样板", "暮光之刃"}));
    ui::Widget* story = layout->find("LBL_STORY");
    EXPECT_GT(pixelsChangedBy(host, *story, screenBounds(*story)), 1000);

    // The list shows the top of its cells and cuts off the rest, until it is moved to its bottom.
    auto* list = layout->find<ui::ScrollView>("SV_CELLS");
    ui::Widget* first = list->find("BTN_CELL0");
    ui::Widget* last = list->find("BTN_CELL14");
    EXPECT_GT(pixelsChangedBy(host, *first, screenBounds(*list)), 1000);
    // Counted over the whole screen, so a cell drawn outside the list's window would be noticed
    // too.
    EXPECT_EQ(pixelsChangedBy(host, *last), 0);
    // At the origin the inner area's lower end meets the window's, which shows the last cells and
    // pushes the first ones out.
    list->setInnerPosition({});
    EXPECT_EQ(pixelsChangedBy(host, *first), 0);
    EXPECT_GT(pixelsChangedBy(host, *last, screenBounds(*list)), 1000);

    EXPECT_GT(pixelsChangedBy(host, *reward), 500);
    EXPECT_GT(pixelsChangedBy(host, *glow, Rect(30, 370, 100, 100)), 20);

    // The orange layer shows only through the round picture, which covers about 0.785 of its square.
    const Rect square = screenBounds(*disc);
    const int masked = pixelsChangedBy(host, *mask, square);
    // A circle fills pi / 4, about 0.785, of the square around it. The next check repeats the
    // count over the whole screen, and an equal number means that no orange lies outside the
    // square.
    EXPECT_NEAR(masked / (square.width * square.height), 0.785, 0.05);
    EXPECT_EQ(pixelsChangedBy(host, *mask), masked);
    EXPECT_THAT(host.errors(), testing::IsEmpty());
}

} // namespace
} // namespace platform
