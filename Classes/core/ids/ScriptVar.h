#pragma once

#include "core/ids/Enum.h"

namespace game {

/// The script variables that the code gives a meaning. Writing to some of them is a command; the rest belong to the
/// content.
enum class ScriptVar {
    SpeechBubble = 101,
    HudVisibility = 102,
    HideDamageNumbers = 103,
    NeverMiss = 104,
    FixedDamage = 105, ///< -1 for none.
    InputLock = 106,
    CastSkill = 107,
    OpenLevelSelection = 109,
    HeroId = 110,
    ShowMapName = 111,
    Results = 112,
    Countdown = 113, ///< In ticks.
    Save = 114,
    StoryProgress = 115, ///< The story dungeon that was unlocked last.
    BossFormsDefeated = 116,
    Arrow = 117,
    Skip = 118,
    BossWarning = 119,
    EnterArena = 120,
    Guide = 121, ///< The running guide scenario.
    StartSecondTutorial = 122,
    TutorialReward = 123,
    ArenaOpen = 124,
    CompeteProgress = 125,
    TrialTowerProgress = 126,
    EpicProgress = 127,
    GodTowerProgress = 128,
    HeroCannotDie = 131,
    OpenSkillsPage = 132,
    ShowFightSign = 133,
    RivalWaits = 135,
    TraceRequested = 136,
    TraceAvailable = 137,
    MenuButtons = 138,
    GuidedSacrifice = 139,
    FirstHitBuff = 140,
    Checkpoint = 141, ///< Reported to the analytics.
    HeroDead = 142,
    OpenStoryList = 143,
    GiftButtons = 144,
    LevelSelectionClosed = 145,
    TraceButton = 146,
    AttackLock = 147,
    FirstEntry = 148,
    DailyReward = 149,
    CureHero = 151,
    ArenaLeft = 152,
    Acknowledged = 153, ///< Any write makes it 1001.
    OpenSacrificePage = 154,
    OpenEquipmentPage = 159,
    BetterGearHint = 161,
    AssistantOpen = 164, ///< Achievement notices show while it is 1.
    ModeAchievement = 165,
    ShowChapterTitle = 167,
    TimeLimitedProgress = 168,
    OpenTimeLimitedList = 169,
    OpenGodTowerList = 170,
    SkillPointPromptOff = 172,
    OpenCompeteList = 173,
    CompeteVisited = 175,
    TowerStarted = 176,
    LevelSelectionGuide = 177,
    OpenTrialTowerList = 178,
    OpenEpicList = 179,
    OpenSmeltPage = 180,
    ReturnedAfterDefeat = 181,
    ChapterGift = 183,
    ShowExperienceAnimation = 186,
    LowHealthLesson = 187,
    BlessingOn = 188,
    ChapterGiftKept = 190, ///< The gift row on offer and not taken yet, plus 1; 0 for none.
    ArenaSacrificeButton = 192,
    ArenaSacrificeRequested = 193,
    OpenSacrificePageAgain = 194,
    SkillsPageLocked = 195,
    EnterEndless = 196,
    ChapterAwardDue = 198,
    OpenChapterAward = 199,
    FriendsLeft = 202,
    ShowNewEquipment = 203,
    ShowChapterGift = 204,
    FriendsOpen = 208,
    AdvisedGearMissing = 209,
    TimeLimitedOpen = 210,
    ShowcaseWeapon = 211,
    PictureSceneOver = 212,
};

/// What a screen writes into its variable when it is over, for the script that waits.
constexpr int kScriptVarDone = 1000;
/// `ScriptVar::ChapterGiftKept` while the gift of that row waits to be taken.
constexpr int keptGift(int giftRow)
{
    return giftRow + 1;
}
/// `ScriptVar::FixedDamage` while damage is computed as usual.
constexpr int kNoFixedDamage = -1;
/// `ScriptVar::Skip` while the player skips a scene.
constexpr int kSkipping = 4;
/// `ScriptVar::Guide` when no scenario runs any more.
constexpr int kGuideOver = 100;

} // namespace game
