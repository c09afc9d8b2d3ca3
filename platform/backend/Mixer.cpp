/*
 * Plays music and sound effects through SDL_mixer behind the AudioDevice interface. Opening the
 * device starts SDL's audio and then the mixer, and the Mixer object that comes back shuts both
 * down again when it dies. Music tracks and effects sit in two maps keyed by file name; an effect
 * goes from compressed bytes to a decoded chunk on its first play, while a track is opened on
 * first use.
 */
#include "platform/backend/Mixer.h"

#include "platform/backend/Owned.h"
#include "platform/backend/QuietTerminal.h"
#include "platform/base/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

namespace platform {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

// Maps 0 to 1 onto SDL_mixer's scale, which ends at MIX_MAX_VOLUME, that is 128: 0.5 gives 64.
int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class Mixer : public AudioDevice {
public:
    Mixer() { Mix_AllocateChannels(kChannelCount); }
    ~Mixer() override
    {
        // The tracks and chunks are freed here by hand, because the members themselves die only
        // after this body, when the mixer is already closed.
        Mix_HaltMusic();
        m_tracks.clear();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool loadMusic(const std::string& file) override { return track(file) != nullptr; }
    /// Reads the compressed file only. An effect is decoded when it is first played, so that the ones never heard
    /// take no memory: decoded, the effects would fill ten times the space.
    bool loadEffect(const std::string& file) override
    {
        Effect& effect = m_effects[file];
        if (!effect.chunk && effect.file.empty())
            effect.file = files::read(file).value_or(Bytes());
        return effect.chunk || !effect.file.empty();
    }
    bool playMusic(const std::string& file, bool loop) override
    {
        Mix_Music* music = track(file);
        // For music a count of 1 plays it once, whereas for effects the count is of extra repeats,
        // so playEffect passes 0.
        if (!music || Mix_PlayMusic(music, loop ? kForever : 1) != 0)
            return false;
        Mix_ResumeMusic();
        return true;
    }
    bool playEffect(int channel, const std::string& file, bool loop) override
    {
        Mix_Chunk* chunk = effect(file);
        // The mixer answers with the channel that it used, or -1 on failure, so the comparison
        // turns a refused play into false.
        return chunk && Mix_PlayChannel(channel, chunk, loop ? kForever : 0) == channel;
    }
    void unloadEffect(const std::string& file) override { m_effects.erase(file); }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void stopMusic() override { Mix_HaltMusic(); }
    // The mixer counts paused music as playing, so the pause has to be asked for as well.
    bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

    void setChannelPaused(int channel, bool paused) override { paused ? Mix_Pause(channel) : Mix_Resume(channel); }
    void stopChannel(int channel) override { Mix_HaltChannel(channel); }
    bool isChannelBusy(int channel) const override { return Mix_Playing(channel) != 0; }

    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    void setEffectsVolume(float volume) override { Mix_Volume(kAllChannels, mixerVolume(volume)); }

private:
    Mix_Music* track(const std::string& file)
    {
        auto& music = m_tracks[file];
        if (!music)
            music.reset(Mix_LoadMUS(files::fullPath(file).c_str()));
        return music.get();
    }
    struct Effect {
        Bytes file; ///< Until it is decoded.
        Owned<Mix_Chunk, Mix_FreeChunk> chunk;
    };

    Mix_Chunk* effect(const std::string& file)
    {
        Effect& effect = m_effects[file];
        if (effect.chunk)
            return effect.chunk.get();
        if (effect.file.empty())
            effect.file = files::read(file).value_or(Bytes());
        // The mixer would not close the stream of a broken file.
        if (SDL_RWops* stream = SDL_RWFromConstMem(effect.file.data(), static_cast<int>(effect.file.size()))) {
            effect.chunk.reset(Mix_LoadWAV_RW(stream, 0));
            SDL_RWclose(stream);
        }
        // The compressed bytes are no longer needed once the chunk exists. After a failed decode
        // both are empty, so the next play reads the file again.
        effect.file = {};
        return effect.chunk.get();
    }

    std::map<std::string, Owned<Mix_Music, Mix_FreeMusic>> m_tracks;
    std::map<std::string, Effect> m_effects;
};

} // namespace

std::unique_ptr<AudioDevice> openMixer(std::string& error)
{
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // The message is taken before the audio is shut down, since later SDL calls may replace
        // it.
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<Mixer>();
}

} // namespace platform
