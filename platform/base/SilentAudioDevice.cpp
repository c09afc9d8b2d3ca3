/*
 * Records which files would play on the music voice and the effect channels, after checking that
 * each is usable.
 */
#include "platform/base/SilentAudioDevice.h"

#include "platform/base/Files.h"

namespace platform {

int SilentAudioDevice::playCount(const std::string& file) const
{
    const auto found = m_playCounts.find(file);
    return found == m_playCounts.end() ? 0 : found->second;
}

bool SilentAudioDevice::playEffect(int channel, const std::string& file, bool loop)
{
    if (!start(m_channels[channel], file, loop))
        return false;
    m_lastEffect = file;
    return true;
}

void SilentAudioDevice::unloadEffect(const std::string& file)
{
    for (Voice& voice : m_channels) {
        if (voice.file == file)
            voice = {};
    }
}

bool SilentAudioDevice::isUsable(const std::string& file) const
{
    // A file that has been started once stays usable without another look at the assets.
    return m_acceptsMissingFiles || m_playCounts.contains(file) || files::exists(file);
}

bool SilentAudioDevice::start(Voice& voice, const std::string& file, bool loop)
{
    if (!isUsable(file))
        return false;
    // The new voice also clears the pause of the one before.
    voice = {file, loop};
    ++m_playCounts[file];
    return true;
}

} // namespace platform
