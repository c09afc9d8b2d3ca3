/*
 * Tests the sound layer twice: its bookkeeping of effects and channels against the headless host's
 * device, and a real mixer with real files on SDL's dummy driver. In the first part playing only
 * fills channels, which audible() lists. In the second the mixer takes the place of the host's
 * device in services() for the length of the test, so that Audio::shared() speaks to it.
 */
#include "platform/backend/HeadlessHost.h"
#include "platform/backend/Mixer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace platform {
namespace {

class AudioTest : public testing::Test {
protected:
    // Lets the tests play made-up names such as wind, for which there are no files.
    AudioTest() { host.audio().acceptMissingFiles(); }

    // Lists the files in the order of their channels and leaves out empty and paused ones.
    std::vector<std::string> audible()
    {
        std::vector<std::string> files;
        for (const auto& voice : host.audio().channels()) {
            if (!voice.file.empty() && !voice.paused)
                files.push_back(voice.file);
        }
        return files;
    }

    HeadlessHost host;
    Audio& audio = Audio::shared();
};

TEST_F(AudioTest, PausingAllPausesOnlyWhatPlaysNow)
{
    const EffectId wind = audio.playEffect("wind", true);
    audio.pauseAllEffects();
    // Started after the pause, so it plays at once; the pause is no lasting state.
    audio.playEffect("click");
    EXPECT_THAT(audible(), testing::ElementsAre("click"));
    audio.resumeAllEffects();
    EXPECT_THAT(audible(), testing::UnorderedElementsAre("wind", "click"));
    audio.stopEffect(wind);
    EXPECT_THAT(audible(), testing::ElementsAre("click"));
}

TEST_F(AudioTest, AFullMixerGivesUpPausedEffectsFirstAndLoopsLast)
{
    audio.playEffect("loop", true);
    audio.playEffect("oldest");
    const EffectId paused = audio.playEffect("paused");
    audio.pauseEffect(paused);
    // Three channels are taken, so this fills exactly the rest, and each later effect must push
    // one out.
    for (int channel = 3; channel < AudioDevice::kChannelCount; ++channel)
        audio.playEffect("filler");

    audio.playEffect("first");
    audio.stopEffect(paused); // Stale by now: it must not stop the channel's new effect.
    EXPECT_THAT(audible(), testing::IsSupersetOf({"loop", "oldest", "first"}));
    // No paused effect is left to give up, so the longest-playing one that does not loop has to
    // go.
    audio.playEffect("second");
    EXPECT_THAT(audible(), testing::IsSupersetOf({"loop", "first", "second"}));
    EXPECT_THAT(audible(), testing::Not(testing::Contains("oldest")));
}

/// A hundredth of a second of silence.
void writeWave(const std::string& path)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes of the header; as a plain C string the text would end at
    // the first of them.
    std::ofstream(path, std::ios::binary)
        << "RIFF\x74\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x50\0\0\0"s
        << std::string(80, '\x80');
}

TEST(MixerTest, PlaysPausesAndEndsRealFiles)
{
    HeadlessHost host({.printedLevel = std::nullopt});
    const std::string wave = files::writableFolder() + "blip.wav";
    writeWave(wave);
    // Must be set before the mixer opens, when SDL chooses its driver. The dummy needs no sound
    // hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    const std::unique_ptr<AudioDevice> mixer = openMixer(error);
    ASSERT_TRUE(mixer) << error;
    services().audio = mixer.get();
    Audio& audio = Audio::shared();

    // The mixer has 128 steps of volume, and the game computes with what it reads back.
    audio.setMusicVolume(0.35f);
    // 0.35 of 128 is 44.8, which no step matches, so the value read back must be the one that was
    // set.
    EXPECT_EQ(audio.musicVolume(), 0.35f);
    audio.playMusic(wave, true);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic(wave, true);
    EXPECT_TRUE(audio.isMusicPlaying());

    // Loading only reads the file; the first play decodes it.
    const std::string rubbish = files::writableFolder() + "rubbish.ogg";
    std::ofstream(rubbish) << "not a sound";
    EXPECT_TRUE(mixer->loadEffect(wave));
    EXPECT_TRUE(mixer->loadEffect(rubbish));
    EXPECT_FALSE(mixer->loadEffect("effect/none.ogg"));
    EXPECT_FALSE(mixer->playEffect(2, rubbish, false));
    ASSERT_TRUE(mixer->playEffect(0, wave, true));
    ASSERT_TRUE(mixer->playEffect(1, wave, false));
    // Playback takes real time, so this polls for at most 1000 × 10 ms = 10 s. The looping effect
    // on channel 0 must outlast it.
    for (int wait = 0; wait < 1000 && mixer->isChannelBusy(1); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(mixer->isChannelBusy(1));
    EXPECT_TRUE(mixer->isChannelBusy(0));
    audio.unloadEffect(wave);
    // Unloading has to end the loop that still plays from the file's data.
    EXPECT_FALSE(mixer->isChannelBusy(0));

    EXPECT_EQ(audio.playEffect("effect/none.ogg"), 0u);
    // The only entry: the mixer's own refusals above are returned and not logged here.
    EXPECT_THAT(host.errors(), testing::ElementsAre(testing::HasSubstr("effect/none.ogg")));
    // The mixer is destroyed at the end of this test, so the services must not go on pointing to
    // it.
    services().audio = &host.audio();
}

} // namespace
} // namespace platform
