#pragma once

#include "core/ids/Enum.h"

namespace game {

/// Every screen and dialog. A shown form's node has its id as its tag.
enum class FormId {
    None = 0,
    MainMenu = 1,
    Loading = 2,
    Hud = 3,      ///< `frmShelter`
    HeroMenu = 4, ///< `frmAttribeMain`
    SelectHero = 5,
    SelectLevel = 6,
    Shopping = 7,
    PKBackground = 8,
    PKMain = 9,
    PKFinding = 10,
    PKFound = 11,
    Question = 12,         ///< `frmCommonTips`
    MessageBox = 13,       ///< `frmCommonTipsForce`
    StoryDialog = 14,      ///< `frmCommonDialog`
    PlainStoryDialog = 15, ///< `frmForceDialog`
    SacrificeType = 16,    ///< `frmSacrificeTypeDialog`
    SacrificeResult = 17,  ///< `frmSacrificeResultDialog`
    WeaponDetail = 18,     ///< `frmDisplayWeaponAttribe`
    Dimmer = 19,           ///< `frmBlackStencil`
    Overlay = 20,          ///< `frmPromptTips`
    Choice = 21,           ///< `frmSelectDialog`
    PlayerRegister = 22,
    Waiting = 23,
    BuffDisplay = 24,
    PKWin = 25,
    PKLose = 26,
    LevelEntry = 27,   ///< `frmLevelDisplay`
    LevelResults = 28, ///< `frmLevelClearing`
    Revive = 29,
    Pause = 44,
    Help = 46,
    LevelReward = 47,
    DailyReward = 48,
    TeachingReward = 49,
    Complain = 54,
    SellAll = 55, ///< `frmSelling`
    MilitaryTitle = 56,
    SelectTower = 57,
    TowerMode = 58,
    TowerReward = 59,
    Sweeping = 63,
    SweepFinished = 64,
    BossCaution = 66, ///< `frmBossAssistant`
    ChapterReward = 67,
    Rules = 68, ///< `frmGameTips`
    PKWeekReward = 69,
    ModeChoice = 70,   ///< `frmDUPMode`
    ChapterAward = 73, ///< `frmAward`
    FriendMain = 74,
    SearchedFriend = 75, ///< `frmSeachedFriend`
    MailMain = 76,
    SuggestFriend = 77,
    Welfare = 78,      ///< `frmNewReward`
    ReceiveAll = 79,   ///< `frmReceiveAllCR`
    PictureScene = 80, ///< `frmGameCG`
};

/// What a form reports to the listener of its opener.
enum class FormResult {
    Yes = 0,
    No = 1,
    Third = 1000,
};

} // namespace game
