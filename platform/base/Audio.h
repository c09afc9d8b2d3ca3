#pragma once

#include <array>
#include <string>

namespace platform {

/// A machine's sound output: one music stream and a fixed row of effect channels. Files are asset names.
class AudioDevice {
public:
    static constexpr int kChannelCount = 32;

    virtual ~AudioDevice() = default;

    /// Loading is optional, and loading twice is harmless. These four answer false for a file that cannot be used.
    virtual bool loadMusic(const std::string& file) = 0;
    virtual bool loadEffect(const std::string& file) = 0;
    virtual bool playMusic(const std::string& file, bool loop) = 0;
    /// Replaces whatever the channel held.
    virtual bool playEffect(int channel, const std::string& file, bool loop) = 0;
    virtual void unloadEffect(const std::string& file) = 0;

    virtual void setMusicPaused(bool paused) = 0;
    virtual void stopMusic() = 0;
    /// Paused music does not count as playing.
    virtual bool isMusicPlaying() const = 0;

    virtual void setChannelPaused(int channel, bool paused) = 0;
    virtual void stopChannel(int channel) = 0;
    /// True until the channel's effect has ended, also while it is paused.
    virtual bool isChannelBusy(int channel) const = 0;

    /// From 0 to 1. Both also change what is playing now.
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

/// Names one playing of an effect. Ids are never reused, so a stale one does nothing; 0 is none.
using EffectId = unsigned;

/// Music and sound effects, on the host's device. Without a device everything is silent.
class Audio {
public:
    static Audio& shared();
    /// Stops every sound and forgets the volumes.
    static void purge();

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    bool isMusicPlaying() const;

    void preloadEffect(const std::string& file);
    /// Does nothing for a file that is not a loaded effect.
    void unloadEffect(const std::string& file);
    /// With every channel taken, a paused effect gives way, or else the oldest one, looping ones last.
    EffectId playEffect(const std::string& file, bool loop = false);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopEffect(EffectId id);
    /// Pauses the effects that are playing now; later ones play as usual.
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    /// From 0 to 1; both start at 1 and read back exactly as set.
    float musicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

private:
    struct Channel {
        EffectId id = 0;
        bool looping = false;
        bool paused = false;
    };

    int chooseChannel() const;
    /// -1 when the effect has lost its channel.
    int channelOf(EffectId id) const;
    void setPaused(int channel, bool paused);

    std::array<Channel, AudioDevice::kChannelCount> m_channels;
    EffectId m_lastId = 0;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

} // namespace platform
