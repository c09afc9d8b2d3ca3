/*
 * Plays music and effects on the host's audio device; without one, calls have no audible result
 * and only the volumes are remembered. Each effect that starts gets a new id, stored in
 * `m_channels` at the index of the device channel it plays on. Later calls look the id up there,
 * so an id whose channel has gone to another effect no longer matches and is ignored.
 */
#include "platform/base/Audio.h"

#include "platform/base/Log.h"
#include "platform/base/Services.h"

#include <algorithm>
#include <tuple>

namespace platform {
namespace {

// Null when there is no sound; asked for anew at each use and not kept.
AudioDevice* device()
{
    return services().audio;
}

bool reportIfUnusable(bool usable, const std::string& file)
{
    if (!usable)
        logError("cannot load the sound {}", file);
    return usable;
}

} // namespace

Audio& Audio::shared()
{
    static Audio audio;
    return audio;
}

// Stopping comes first, because clearing the object forgets which channels are in use. The volumes
// are set by call, since clearing alone would not reach the device.
void Audio::purge()
{
    Audio& audio = shared();
    audio.stopMusic();
    audio.stopAllEffects();
    audio.setMusicVolume(1);
    audio.setEffectsVolume(1);
    audio = {};
}

void Audio::preloadMusic(const std::string& file)
{
    if (device())
        reportIfUnusable(device()->loadMusic(file), file);
}

void Audio::playMusic(const std::string& file, bool loop)
{
    if (device())
        reportIfUnusable(device()->playMusic(file, loop), file);
}

void Audio::pauseMusic()
{
    if (device())
        device()->setMusicPaused(true);
}

void Audio::resumeMusic()
{
    if (device())
        device()->setMusicPaused(false);
}

void Audio::stopMusic()
{
    if (device())
        device()->stopMusic();
}

bool Audio::isMusicPlaying() const
{
    return device() && device()->isMusicPlaying();
}

void Audio::preloadEffect(const std::string& file)
{
    if (device())
        reportIfUnusable(device()->loadEffect(file), file);
}

void Audio::unloadEffect(const std::string& file)
{
    if (device())
        device()->unloadEffect(file);
}

// Returns 0 when nothing plays, an id that channelOf turns away, so callers may pass it on
// unchecked.
EffectId Audio::playEffect(const std::string& file, bool loop)
{
    if (!device())
        return 0;
    const int channel = chooseChannel();
    if (!reportIfUnusable(device()->playEffect(channel, file, loop), file))
        return 0;
    // Overwrites the id of the effect that had the channel, which cuts its holder off from the new
    // sound.
    m_channels[channel] = {++m_lastId, loop};
    return m_lastId;
}

void Audio::pauseEffect(EffectId id)
{
    if (const int channel = channelOf(id); channel >= 0)
        setPaused(channel, true);
}

void Audio::resumeEffect(EffectId id)
{
    if (const int channel = channelOf(id); channel >= 0)
        setPaused(channel, false);
}

void Audio::stopEffect(EffectId id)
{
    const int channel = channelOf(id);
    if (channel < 0)
        return;
    device()->stopChannel(channel);
    m_channels[channel] = {};
}

void Audio::pauseAllEffects()
{
    for (const Channel& channel : m_channels)
        pauseEffect(channel.id);
}

void Audio::resumeAllEffects()
{
    for (const Channel& channel : m_channels)
        resumeEffect(channel.id);
}

void Audio::stopAllEffects()
{
    for (const Channel& channel : m_channels)
        stopEffect(channel.id);
}

void Audio::setMusicVolume(float volume)
{
    // Kept even when there is no device to tell.
    m_musicVolume = std::clamp(volume, 0.f, 1.f);
    if (device())
        device()->setMusicVolume(m_musicVolume);
}

void Audio::setEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (device())
        device()->setEffectsVolume(m_effectsVolume);
}

// Needs a device. Tuples compare from the left, so a free channel goes first, then a paused one,
// then one that does not loop, then the oldest. With all channels busy, a paused loop with id 7
// gives way before a playing single sound with id 5. There is always a result, so a new effect may
// cut off a running one.
int Audio::chooseChannel() const
{
    const auto worth = [this](int index) {
        const Channel& channel = m_channels[index];
        return std::tuple(device()->isChannelBusy(index), !channel.paused, channel.looping, channel.id);
    };
    int cheapest = 0;
    for (int index = 1; index < AudioDevice::kChannelCount; ++index) {
        if (worth(index) < worth(cheapest))
            cheapest = index;
    }
    return cheapest;
}

// Gives -1 for id 0, for an unknown id and when there is no device. Any other result therefore
// lets the caller use the device without checking it again.
int Audio::channelOf(EffectId id) const
{
    const auto* const found = std::ranges::find(m_channels, id, &Channel::id);
    return id != 0 && device() && found != m_channels.end() ? static_cast<int>(found - m_channels.begin()) : -1;
}

void Audio::setPaused(int channel, bool paused)
{
    // Recorded here because chooseChannel weighs it.
    m_channels[channel].paused = paused;
    device()->setChannelPaused(channel, paused);
}

} // namespace platform
