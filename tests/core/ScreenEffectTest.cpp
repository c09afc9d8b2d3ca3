/*
 * Checks screen effects by what they do to the scene: the position, scale and anchor of a root
 * node, the opacity of flash layers and the scheduler's time scale. A test asks for an effect with
 * start, lets ticks pass and reads those values. The requests collect in m_own, which the test
 * passes to logicGEffect itself to let their time run out.
 */
#include "core/effects/GameEffect.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using enum EffectPreset;

class ScreenEffectTest : public FieldTest {
protected:
    static GameEffect& effects() { return GameEffect::sharedGameEffect(); }
    static Node& root(RootLayer layer = RootLayer::Actors) { return *world().getRootNode(layer); }
    void start(EffectPreset preset, int ticks = BaseEffect::kUntimed)
    {
        effects().createAEffect(toInt(preset), m_own, ticks);
    }

    // Runs 150 ticks and returns the widest sideways offset seen, checking on each tick that the
    // front map layer stays still.
    float largestShake()
    {
        float largest = 0;
        for (int i = 0; i < 150; ++i) {
            tick();
            largest = std::max(largest, std::abs(root().position().x));
            EXPECT_EQ(root(RootLayer::MapFront).position(), Point());
        }
        return largest;
    }

    EffectRequests m_own;
};

TEST_F(ScreenEffectTest, ShakesAddUpToALimitAndEndByKind)
{
    start(LightShake);
    start(StrongShake);
    EXPECT_NEAR(largestShake(), 11.5, 0.5);
    start(StrongShake, 1);
    EXPECT_NEAR(largestShake(), 14.5, 0.5);

    // The one that runs out takes the other of its kind with it.
    effects().logicGEffect(m_own);
    // The request lasts one tick, so the first call keeps all three. The second drops both strong
    // shakes and leaves the light one.
    EXPECT_EQ(m_own.size(), 3u);
    effects().logicGEffect(m_own);
    EXPECT_EQ(m_own.size(), 1u);
    start(EndLightShake);
    tick(2);
    EXPECT_EQ(largestShake(), 0);
}

TEST_F(ScreenEffectTest, ZoomsStopAtTheirLimitsAndEaseBack)
{
    for (const auto& [zoom, end, limit] : {std::tuple{ZoomIn, EndZoomIn, 1.5f}, {ZoomOut, EndZoomOut, 0.9f}}) {
        start(zoom);
        tick(30);
        EXPECT_FLOAT_EQ(root().scaleX(), limit);
        EXPECT_FLOAT_EQ(root().anchor().x, static_cast<float>(hero().worldX()) / kScreenWidth);
        start(end);
        tick();
        // One tick after the end command the scale is still on its way, so it eases back instead
        // of jumping.
        EXPECT_NE(root().scaleX(), 1);
        tick(30);
        EXPECT_EQ(root().scaleX(), 1);
        EXPECT_EQ(root().anchor(), Point());
        EXPECT_EQ(world().effectLayer->runningActionCount(), 0);
    }
}

TEST_F(ScreenEffectTest, OnlyOneFlashOrSlowMotionRunsAtATime)
{
    start(Flash);
    start(TripleFlash);
    std::vector<int> opacities;
    for (int i = 0; i < 9; ++i) {
        tick();
        for (const Node* child : root(RootLayer::WorldEffects).children()) {
            if (dynamic_cast<const LayerColor*>(child))
                opacities.push_back(child->opacity());
        }
    }
    // A single flash fills six of the nine ticks. A second one running beside it would add more
    // entries.
    EXPECT_EQ(opacities, (std::vector{127, 255, 204, 153, 102, 51}));

    const platform::Scheduler& scheduler = platform::Director::shared().scheduler();
    start(SlowMotion);
    start(SlowMotion);
    EXPECT_EQ(m_own.size(), 2u);
    // Two requests are held, but the speed is halved once, not to 0.25, and one end command
    // restores it.
    EXPECT_EQ(scheduler.timeScale(), 0.5f);
    start(EndSlowMotion);
    EXPECT_EQ(scheduler.timeScale(), 1);
}

} // namespace
} // namespace game
