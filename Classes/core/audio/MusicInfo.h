#pragma once

#include "core/ids/Sound.h"

namespace game {

enum class SoundKind { Music = 0, Effect = 1 };

/// The game's music and sound effects, by number.
class MusicInfo {
public:
    static MusicInfo& sharedMusicInfo();
    static void pureMusicInfo();

    MusicInfo() { setMusicOn(true); }

    void loadMusic();
    void unloadMusic();

    /// Music always loops, and any track but the menu's is the level's. Gives the handle of an effect, else 0.
    unsigned playMusic(SoundKind kind, int id, bool loop = false);
    void playMusicWithFadeInAndOut(int id);
    /// Advances a fade by one tick.
    void update(float seconds = 0);

    /// These three act on the music only.
    void stopMusic(SoundKind kind = SoundKind::Music, int id = 0);
    void pauseMusic(SoundKind kind = SoundKind::Music, int id = 0);
    void resumeMusic(SoundKind kind = SoundKind::Music, int id = 0);
    bool isMusicPlaying() const;

    void pauseAEffect(unsigned handle);
    void resumeAEffect(unsigned handle);
    void stopAEffect(unsigned handle);
    void pauseAllEffect();
    void resumeAllEffect();

    /// Off silences the effects too, whose volume follows the music's.
    void setMusicOn(bool on);
    bool isMusicOn() const { return m_musicOn; }

private:
    enum class Fade { None, Out, In };

    bool m_musicOn = false;
    Fade m_fade = Fade::None;
    int m_fadePercent = 0;
    int m_targetTrack = 0;
    int m_currentTrack = 0;
};

/// Gives the handle for `stopAEffect`; 0 for an id that is no effect.
inline unsigned playEffect(int id, bool loop = false)
{
    return MusicInfo::sharedMusicInfo().playMusic(SoundKind::Effect, id, loop);
}

inline unsigned playEffect(Sound sound, bool loop = false)
{
    return playEffect(toInt(sound), loop);
}

} // namespace game
