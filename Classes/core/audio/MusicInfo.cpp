/*
 * Turns sound numbers into file paths and plays them through the platform's audio. m_currentTrack
 * names the music started last, and a request for the same track is ignored, be it direct or
 * faded. playMusicWithFadeInAndOut only notes a change; update, which GameManager calls once a
 * tick after the boot, lowers the volume, swaps the track and raises the volume again. Effects are
 * looked up by id in a name table and take their volume from the music's when they start.
 */
#include "core/audio/MusicInfo.h"

#include "core/Engine.h"
#include "core/SharedInstance.h"
#include "platform/base/Audio.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {
namespace {

using platform::Audio;

constexpr int kFullPercent = 100;
// A fade moves by 100 / 20 = 5 percent a tick. The division is whole, so a value above 100 here
// would make the step 0 and the fade would not end.
constexpr int kFadeTicks = 20;
/// Of the music's volume.
constexpr float kEffectsShare = 0.3f;

constexpr std::array strMFileName{kLevelMusic, kMenuMusic};

/// By id, from `kFirstSoundId`.
constexpr std::array strEFFileName{"Buff",
                                   "Debuff",
                                   "Warning",
                                   "SellGoods",
                                   "BuyGoods",
                                   "LowEquip",
                                   "MidEquip",
                                   "HighEquip",
                                   "Fit",
                                   "UnFit",
                                   "Reciept_Mission",
                                   "Acom_Mission",
                                   "Prompt_Tips",
                                   "Using_Goods",
                                   "Smelting",
                                   "Smelt_OK",
                                   "Smelt_Fail",
                                   "PK_Victory",
                                   "PK_Fail",
                                   "PickGoods",
                                   "Monster_Appear",
                                   "Equip_Merchant",
                                   "Goods_Merchant",
                                   "Hit_Error",
                                   "Level_Clearing",
                                   "Level_Evaluate",
                                   "Hit0",
                                   "Hit1",
                                   "Hit2",
                                   "ATK0",
                                   "ATK1",
                                   "ATK2",
                                   "Swing_WP0",
                                   "Swing_WP1",
                                   "Swing_WP2",
                                   "Swing_WP3",
                                   "Swing_WP4",
                                   "Swing_WP5",
                                   "Prepare_ATK",
                                   "Prepare_SP",
                                   "ATK3",
                                   "ATK4",
                                   "ATK5",
                                   "Swing_WP6",
                                   "Swing_WP7",
                                   "YQ1_Skill_2",
                                   "YQ1_Skill_4",
                                   "YQ1_Skill_6",
                                   "YQ1_Skill_7",
                                   "YQ1_Skill_8",
                                   "YQ1_Skill_78_1",
                                   "YQ1_Skill_78_2",
                                   "YQ1_Skill_12_1",
                                   "YQ1_Skill_12_2",
                                   "YQ1_Skill_5",
                                   "YQ2_Skill_5_1",
                                   "YQ2_Skill_5_2",
                                   "YQ2_Skill_10",
                                   "YQ2_Skill_11",
                                   "Boss_LangRen_SkillS",
                                   "Boss_Moren_Skill6",
                                   "Boss_Qishi_Skill1",
                                   "Amy_Attack1",
                                   "Amy_Attack2",
                                   "Amy_Attack3",
                                   "Amy_Attack4",
                                   "Amy_Attack5",
                                   "Amy_Attack6",
                                   "Amy_Attack7",
                                   "Amy_Attack8",
                                   "Boss_HaiGui_BingCi",
                                   "Boss_HaiGui_BingSui",
                                   "Boss_Queen_Guangzhu",
                                   "Boss_Queen_Guangjian",
                                   "Boss_ULT",
                                   "Amy_Attack9",
                                   "Boss_Cat_1",
                                   "Boss_Cat_2",
                                   "Boss_Cat_3",
                                   "Lizi_Bing",
                                   "Lizi_XiaoBing",
                                   "Lizi_Huo",
                                   "Amy_Attack10",
                                   "Boss_ULT2",
                                   "Goods_Throw",
                                   "Gold_Had"};
// An effect's place in the table is its id minus kFirstSoundId: Buff has the first id, Warning the
// first plus 2. The assert checks the count only, so a name added in the middle shifts every later
// one to another id.
static_assert(strEFFileName.size() == kSoundCount);

// Applying it twice changes nothing, so update can hand the already mapped m_targetTrack to
// playMusic.
int trackOf(int id)
{
    return id == kMenuMusic ? kMenuMusic : kLevelMusic;
}

std::string musicFile(int track)
{
    return fmt::format("music/{}.mp3", track);
}

std::string effectFile(std::string_view name)
{
    return fmt::format("effect/{}.ogg", name);
}

} // namespace

MusicInfo& MusicInfo::sharedMusicInfo()
{
    return SharedInstance<MusicInfo>::get();
}

void MusicInfo::pureMusicInfo()
{
    SharedInstance<MusicInfo>::purge();
}

void MusicInfo::loadMusic()
{
    for (const int track : strMFileName)
        Audio::shared().preloadMusic(musicFile(track));
    for (const char* name : strEFFileName)
        Audio::shared().preloadEffect(effectFile(name));
}

void MusicInfo::unloadMusic()
{
    for (const char* name : strEFFileName)
        Audio::shared().unloadEffect(effectFile(name));
    for (const int track : strMFileName)
        Audio::shared().unloadEffect(musicFile(track));
}

unsigned MusicInfo::playMusic(SoundKind kind, int id, bool loop)
{
    Audio& audio = Audio::shared();
    if (kind == SoundKind::Music && trackOf(id) != m_currentTrack) {
        m_currentTrack = trackOf(id);
        audio.playMusic(musicFile(m_currentTrack), true);
    }
    // The upper bound is the id of the last name, so the index below stays within 0 to kSoundCount
    // - 1.
    if (kind != SoundKind::Effect || !isWithin(id, kFirstSoundId, kFirstSoundId + kSoundCount - 1))
        return 0;
    const unsigned handle = audio.playEffect(effectFile(strEFFileName[id - kFirstSoundId]), loop);
    // The one place in the class that sets the effects' volume: music at 1 gives 0.3, at 0.5 it
    // gives 0.15. A later change of the music's volume is taken up when the next effect starts.
    audio.setEffectsVolume(kEffectsShare * audio.musicVolume());
    return handle;
}

void MusicInfo::playMusicWithFadeInAndOut(int id)
{
    if (trackOf(id) == m_currentTrack)
        return;
    m_fade = Fade::Out;
    m_targetTrack = trackOf(id);
    // The fade starts from the present volume, not from the maximum: at 40 percent the way down
    // takes 8 ticks instead of 20. Rounding keeps a float just under a whole percent from losing
    // it.
    m_fadePercent = static_cast<int>(std::lround(Audio::shared().musicVolume() * kFullPercent));
    logDebug("mMusicMaxValue = {}", m_musicOn ? kFullPercent : 0);
}

// Counts calls, not seconds. From 100, the 20th call reaches 0, starts the new track and goes
// straight on to 5, so the rise ends at 100 on the 39th call.
void MusicInfo::update(float)
{
    if (m_fade == Fade::None)
        return;
    const int maximum = m_musicOn ? kFullPercent : 0;
    const int step = maximum / kFadeTicks;
    // Needed when the music is switched off during a fade out: the step is then 0, and without
    // this cap the percent would never come down to 0. With it, the track changes and the fade
    // ends within one call.
    m_fadePercent = std::min(m_fadePercent, maximum);
    if (m_fade == Fade::Out) {
        m_fadePercent = std::max(m_fadePercent - step, 0);
        if (m_fadePercent == 0) {
            m_fade = Fade::In;
            playMusic(SoundKind::Music, m_targetTrack);
        }
    }
    if (m_fade == Fade::In) {
        m_fadePercent = std::min(m_fadePercent + step, maximum);
        if (m_fadePercent == maximum)
            m_fade = Fade::None;
    }
    Audio::shared().setMusicVolume(static_cast<float>(m_fadePercent) / kFullPercent);
    logDebug("mMusicCurValue = {}", m_fadePercent);
    logDebug("maxValue = {}", maximum);
}

void MusicInfo::stopMusic(SoundKind kind, int)
{
    if (kind != SoundKind::Music)
        return;
    Audio::shared().stopMusic();
    // Forgets the track, or playMusic would take a later request for it as already playing and
    // start nothing.
    m_currentTrack = 0;
}

// Keeps m_currentTrack, so playMusic with the same track does not set it going again; resumeMusic
// is the way back.
void MusicInfo::pauseMusic(SoundKind kind, int)
{
    if (kind == SoundKind::Music)
        Audio::shared().pauseMusic();
}

void MusicInfo::resumeMusic(SoundKind kind, int)
{
    if (kind == SoundKind::Music)
        Audio::shared().resumeMusic();
}

bool MusicInfo::isMusicPlaying() const
{
    return Audio::shared().isMusicPlaying();
}

void MusicInfo::pauseAEffect(unsigned handle)
{
    Audio::shared().pauseEffect(handle);
}

void MusicInfo::resumeAEffect(unsigned handle)
{
    Audio::shared().resumeEffect(handle);
}

void MusicInfo::stopAEffect(unsigned handle)
{
    Audio::shared().stopEffect(handle);
}

void MusicInfo::pauseAllEffect()
{
    Audio::shared().pauseAllEffects();
}

void MusicInfo::resumeAllEffect()
{
    Audio::shared().resumeAllEffects();
}

void MusicInfo::setMusicOn(bool on)
{
    // Touches the volume on a real change only, so repeating a setting leaves a running fade
    // alone. The constructor's call with true is such a change, as the member starts false. Off
    // mutes the track without stopping it.
    if (on != m_musicOn)
        Audio::shared().setMusicVolume(on ? 1 : 0);
    m_musicOn = on;
}

} // namespace game
