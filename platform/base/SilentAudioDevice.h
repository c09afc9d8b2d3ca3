#pragma once

#include "platform/base/Audio.h"

#include <map>

namespace platform {

/// A device that makes no sound and lets tests see what would be heard. Its files must exist, but are never decoded.
/// An effect holds its channel until it is stopped or replaced.
class SilentAudioDevice : public AudioDevice {
public:
    struct Voice {
        std::string file; ///< Empty when nothing plays.
        bool looping = false;
        bool paused = false;
    };

    const Voice& music() const { return m_music; }
    const std::array<Voice, kChannelCount>& channels() const { return m_channels; }
    float musicVolume() const { return m_musicVolume; }
    float effectsVolume() const { return m_effectsVolume; }
    /// How often this music or effect was started.
    int playCount(const std::string& file) const;
    const std::string& lastEffect() const { return m_lastEffect; }

    /// For tests that have no assets: every file counts as present.
    void acceptMissingFiles() { m_acceptsMissingFiles = true; }

    bool loadMusic(const std::string& file) override { return isUsable(file); }
    bool loadEffect(const std::string& file) override { return isUsable(file); }
    bool playMusic(const std::string& file, bool loop) override { return start(m_music, file, loop); }
    bool playEffect(int channel, const std::string& file, bool loop) override;
    void unloadEffect(const std::string& file) override;
    void setMusicPaused(bool paused) override { m_music.paused = paused; }
    void stopMusic() override { m_music = {}; }
    bool isMusicPlaying() const override { return !m_music.file.empty() && !m_music.paused; }
    void setChannelPaused(int channel, bool paused) override { m_channels[channel].paused = paused; }
    void stopChannel(int channel) override { m_channels[channel] = {}; }
    bool isChannelBusy(int channel) const override { return !m_channels[channel].file.empty(); }
    void setMusicVolume(float volume) override { m_musicVolume = volume; }
    void setEffectsVolume(float volume) override { m_effectsVolume = volume; }

private:
    bool isUsable(const std::string& file) const;
    bool start(Voice& voice, const std::string& file, bool loop);

    Voice m_music;
    std::array<Voice, kChannelCount> m_channels;
    std::map<std::string, int> m_playCounts;
    std::string m_lastEffect;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    bool m_acceptsMissingFiles = false;
};

} // namespace platform
