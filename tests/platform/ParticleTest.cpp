/*
 * Plays particle systems frame by frame and checks how many particles live, where they are and how
 * they are coloured. Most systems come from a property list put together in the test, where
 * setting() writes one key with a number or a range. The counts rest on a default frame of a
 * fortieth of a second and on particles that live for 0.99 seconds.
 */
#include "SceneFixture.h"
#include "platform/base/Files.h"
#include "platform/base/Plist.h"
#include "platform/particles/ParticleSystem.h"

namespace platform {
namespace {

std::string setting(std::string_view key, double value)
{
    return fmt::format("<key>{}</key><real>{}</real>", key, value);
}

std::string setting(std::string_view key, double low, double high)
{
    return fmt::format("<key>{}</key><array><real>{}</real><real>{}</real></array>", key, low, high);
}

class ParticleTest : public SceneFixture {
protected:
    // The emitters name their texture relative to this folder.
    ParticleTest() { files::setAssetFolder(ZORAD_ASSET_DIR); }

    /// One emitter, whose particles live for just under a second.
    ParticleSystem* start(float duration, const std::string& settings)
    {
        // The result of parse() is used unchecked, so the settings must form a valid list.
        return attach<ParticleSystem>(*Plist::parse(fmt::format(
            "<plist><dict>{}<key>emitters</key><array><dict><key>texture</key>"
            "<string>particle/textures/dot.png</string>{}{}{}</dict></array></dict></plist>",
            setting("duration", duration), setting("life", 0.99, 0.99), setting("size", 10, 10), settings)));
    }

    void expectFirstParticleAt(Point expected)
    {
        director.render(list);
        ASSERT_GE(list.vertices().size(), 4u);
        // The first and third vertices are opposite corners, so their midpoint is the particle's
        // centre whatever its size or turn.
        const Point center = (list.vertices()[0].position + list.vertices()[2].position) * 0.5f;
        EXPECT_NEAR(center.x, expected.x, 0.1);
        EXPECT_NEAR(center.y, expected.y, 0.1);
    }
};

TEST_F(ParticleTest, EmitsAlikeAtAnyFrameRate)
{
    for (const int framesPerSecond : {10, 40, 144}) {
        ParticleSystem* system = start(0.51f, setting("rate", 20) + setting("burst", 3));
        // Runs for up to 0.9 seconds, past the end of emission but before the first particle dies.
        // At 20 a second, 0.51 seconds give 10 whole particles, and the burst adds 3.
        run(framesPerSecond * 9 / 10, 1.0f / framesPerSecond);
        EXPECT_EQ(system->particleCount(), 13) << framesPerSecond;
        EXPECT_FALSE(system->isActive());
    }
}

TEST_F(ParticleTest, AnEndlessSystemStopsAtDurationZeroAndLeavesWithItsLastParticle)
{
    // The reference keeps the system alive after it has removed itself, so its state can still be
    // read.
    const RefPtr<ParticleSystem> system = start(ParticleSystem::kEndless, setting("rate", 40));
    system->setAutoRemove(true);
    run(400);
    EXPECT_TRUE(system->isActive());

    system->setDuration(0);
    run(20);
    EXPECT_FALSE(system->isActive());
    // Half a second after emission stops, those born in its last 0.49 seconds are left: about 20
    // at 40 a second.
    EXPECT_NEAR(system->particleCount(), 20, 1);
    EXPECT_FALSE(system->isOver());
    EXPECT_NE(system->parent(), nullptr);
    // 41 frames, or 1.025 seconds, outlast the youngest particle. Until then the system is
    // inactive but not over, and keeps its parent.
    run(21);
    EXPECT_TRUE(system->isOver());
    EXPECT_EQ(system->parent(), nullptr);
}

TEST_F(ParticleTest, ADelayedBurstWaitsThroughAPauseAndAChangeOfParent)
{
    const RefPtr<ParticleSystem> system = start(1, setting("burst", 5) + setting("delay", 0.11));
    run(2);
    system->pause();
    run(100);
    system->resume();
    system->removeFromParent();
    director.scene()->addChild(system);
    // Four running frames make 0.1 seconds, just short of the delay of 0.11. Neither the 100
    // paused frames nor the new parent may count or start the delay anew.
    run(2);
    EXPECT_EQ(system->particleCount(), 0);
    run(3);
    EXPECT_EQ(system->particleCount(), 5);
}

TEST_F(ParticleTest, RelativeParticlesStayBehindButFollowTheParentAndTurnWithTheSystem)
{
    ParticleSystem* system = start(1, setting("burst", 1) + setting("speed", 100, 100));
    Node* parent = attach();
    parent->addChild(system);
    system->setPosition(200, 50);
    system->setRotation(180);
    // The burst comes in the first frame and moves in the ten after it: 10 / 40 * 100 = 25 points,
    // to the left because the system is turned by 180 degrees.
    run(11);
    expectFirstParticleAt({175, 50});
    system->setPosition(300, 80);
    parent->setPosition(0, 10);
    // The particle ignores the system's move but follows the parent's 10 points up.
    expectFirstParticleAt({175, 60});
    system->setPositioning(ParticleSystem::Positioning::Grouped);
    // Grouped particles move with the system: 25 left of (300, 80), plus the parent's 10.
    expectFirstParticleAt({275, 90});
}

TEST_F(ParticleTest, TintsArePremultiplied)
{
    ParticleSystem* system = start(1, setting("burst", 1));
    system->setStartColor({255, 0, 0}, 128);
    system->setEndColor({0, 0, 255}, 128);
    run(1);
    // A quarter of the life later, red is 255 * 3/4 and blue 255 / 4. Multiplied by the opacity of
    // 128 / 255 they give 96 and 32.
    system->update(0.99f / 4);
    director.render(list);
    EXPECT_THAT(list.vertices().at(0).color, testing::ElementsAre(96, 0, 32, 128));
}

TEST_F(ParticleTest, ACompiledSystemPlaysAndAMissingOneIsOverAtOnce)
{
    const RefPtr<ParticleSystem> chest = ParticleSystem::create("particle/BOX_ZS.plist");
    director.scene()->addChild(chest);
    run(4);
    director.render(list);
    EXPECT_FALSE(list.vertices().empty());
    run(80);
    EXPECT_TRUE(chest->isOver());
    EXPECT_THAT(errors, testing::IsEmpty());

    // A missing file gives a finished system and a reported error, not a null, so a caller waiting
    // for its end is not stuck.
    EXPECT_TRUE(ParticleSystem::create("particle/none.plist")->isOver());
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("particle/none.plist")));
}

} // namespace
} // namespace platform
