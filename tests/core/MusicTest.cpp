/*
 * Drives the music object tick by tick against a silent device and reads back files, play counts
 * and volumes. The object is shared, so each test ends by purging it, while the host that owns the
 * device still exists. Fades advance only through update, which makes their length a matter of
 * counted ticks.
 */
#include "core/audio/MusicInfo.h"
#include "platform/backend/HeadlessHost.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class MusicTest : public testing::Test {
protected:
    ~MusicTest() override { MusicInfo::pureMusicInfo(); }

    void tick(int count)
    {
        while (count-- > 0)
            music.update();
    }

    platform::HeadlessHost host;
    platform::SilentAudioDevice& device = host.audio();
    MusicInfo& music = MusicInfo::sharedMusicInfo();
};

TEST_F(MusicTest, EveryFileExistsAndEffectsGoByNumber)
{
    music.loadMusic();
    EXPECT_THAT(host.logLines(), testing::IsEmpty());

    // 49 and 136 lie just outside the range of effect numbers, 50 to 135; the refusal is a zero
    // handle with nothing sent to the device.
    EXPECT_EQ(playEffect(49), 0u);
    EXPECT_EQ(playEffect(136), 0u);
    EXPECT_EQ(device.lastEffect(), "");
    for (const auto& [id, name] : {std::pair{50, "Buff"}, {76, "Hit0"}, {135, "Gold_Had"}}) {
        EXPECT_NE(playEffect(id), 0u);
        EXPECT_EQ(device.lastEffect(), fmt::format("effect/{}.ogg", name));
    }
    EXPECT_FLOAT_EQ(device.effectsVolume(), 0.3f);
    music.setMusicOn(false);
    playEffect(Sound::Click);
    EXPECT_EQ(device.effectsVolume(), 0);
}

TEST_F(MusicTest, ATrackRestartsOnlyAfterAStop)
{
    music.playMusic(SoundKind::Music, 3);
    music.playMusic(SoundKind::Music, 6);
    EXPECT_EQ(device.playCount("music/6.mp3"), 1);
    EXPECT_TRUE(device.music().looping);
    music.stopMusic();
    music.playMusic(SoundKind::Music, 6);
    EXPECT_TRUE(music.isMusicPlaying());
}

TEST_F(MusicTest, AFadeSwitchesAtSilenceAndComesBackToFullVolumeEvenWhenRestarted)
{
    music.playMusic(SoundKind::Music, 6);
    music.playMusicWithFadeInAndOut(8);
    tick(19);
    EXPECT_EQ(device.music().file, "music/6.mp3");
    tick(1);
    EXPECT_EQ(device.music().file, "music/8.mp3");
    tick(2);
    EXPECT_FLOAT_EQ(device.musicVolume(), 0.15f);

    music.playMusicWithFadeInAndOut(6);
    tick(1);
    // The second fade starts from the volume reached, 0.15, and falls by 0.05 a tick. It gets to
    // silence on its third tick, switches there and has taken the first step up within the same
    // tick, so full volume comes on tick 22.
    EXPECT_FLOAT_EQ(device.musicVolume(), 0.1f);
    tick(21);
    EXPECT_EQ(device.music().file, "music/6.mp3");
    EXPECT_EQ(device.musicVolume(), 1);
}

TEST_F(MusicTest, AFadeDoesNotTurnUpMusicThatWasSwitchedOff)
{
    music.playMusicWithFadeInAndOut(8);
    tick(3);
    music.setMusicOn(false);
    tick(1);
    EXPECT_EQ(device.music().file, "music/8.mp3");
    EXPECT_EQ(device.musicVolume(), 0);
    // Forty ticks would be enough for a whole fade out and in, so a volume still at zero shows
    // that the fade does not override the switch.
    tick(40);
    EXPECT_EQ(device.musicVolume(), 0);
}

} // namespace
} // namespace game
