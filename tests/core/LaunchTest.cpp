/*
 * Checks the state right after launch, and what a trip to the background and back does to input,
 * engine and sound. The second test first gets the hero walking, a looping effect sounding and
 * music loaded, so that each later pause has something to act on. It then reads the same audio
 * device during the break and after it.
 */
#include "core/audio/MusicInfo.h"
#include "core/input/HRocker.h"
#include "platform/scene/Director.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using platform::Director;

constexpr int kThumb = 1;
constexpr platform::Point kPushedRight{HRocker::kRestPoint.x + 40, HRocker::kRestPoint.y};

class LaunchTest : public GameTest {};

TEST_F(LaunchTest, TheLaunchSetsTheTextureFormatAndTheAccount)
{
    EXPECT_EQ(Director::shared().defaultTextureFormat(), platform::TextureFormat::Rgba4444);
    const std::string account = "analytics: account " + platform::services().analytics->deviceId();
    EXPECT_THAT(driver().host().logLines(), testing::Contains(testing::HasSubstr(account)));
}

TEST_F(LaunchTest, TheBackgroundLetsGoOfTheJoystickAndPausesTheEngineAndEverySound)
{
    startIn(kTestFieldLevel);
    const int start = hero().worldX();
    ASSERT_TRUE(driver().down(kThumb, HRocker::kRestPoint));
    ASSERT_TRUE(driver().move(kThumb, kPushedRight));
    tick(10);
    ASSERT_GT(hero().worldX(), start);
    ASSERT_NE(playEffect(Sound::Click, true), 0u);
    const platform::SilentAudioDevice& device = driver().host().audio();
    // Searches the channels anew at each call, because the voice is looked at before, during and
    // after the break.
    const auto loopingVoice = [&] {
        return std::ranges::find_if(device.channels(), [](const auto& voice) { return voice.looping; });
    };
    ASSERT_NE(loopingVoice(), device.channels().end());
    ASSERT_FALSE(device.music().file.empty());

    driver().host().setInBackground(true);
    EXPECT_TRUE(Director::shared().isPaused());
    EXPECT_TRUE(device.music().paused);
    EXPECT_TRUE(loopingVoice()->paused);

    driver().host().setInBackground(false);
    EXPECT_FALSE(Director::shared().isPaused());
    EXPECT_FALSE(device.music().paused);
    EXPECT_FALSE(loopingVoice()->paused);
    // The thumb that was down before the break no longer steers.
    tick(20);
    // The 20 ticks before this let any leftover motion run out; a thumb that still steered would
    // move the hero in the next 10.
    const int stoodAt = hero().worldX();
    tick(10);
    EXPECT_EQ(hero().worldX(), stoodAt);
}

} // namespace
} // namespace game
