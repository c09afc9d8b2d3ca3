#pragma once

#include "core/ids/Enum.h"

namespace game {

/// One step of a guide: its hint, its highlighted rectangle and the action that ends it. Steps that no code reports
/// have no name.
enum class GuideStep {
    Joystick = 0,
    Attack = 1,
    OpenHeroMenu = 2,
    EquipmentTab = 3,
    SelectEquipment = 4,
    WearEquipment = 5,
    CloseHeroMenu = 6,
    Fury = 7,
    FirstSkill = 8,
    SecondSkill = 9,
    ExplainBars = 10,
    ExplainPotions = 11,
    ExplainSkills = 12,
    ExplainMenu = 13,
    FirstSacrifice = 18,
    FourthSacrifice = 21,
    SacrificeDraw = 22,
    SacrificeResult = 23,
    SacrificeButton = 26,
    ComboSkill1 = 27,
    ComboSkill2 = 28,
    ComboSkill3 = 29,
    ComboSkill4 = 30,
    ExplainCombo = 31,
    BuffIcon = 39,
    CloseBuffDetail = 40,
    OpenMenuForSkills = 41,
    SkillsTab = 42,
    RaiseSkill = 43,
    CloseSkills = 45,
    MissionTrace = 46,
    ArenaButton = 48,
    ArenaSearch = 49,
    StartDungeon = 50,
    ConfirmDungeon = 51,
    SkillsSubTab = 52,
    CompeteButton = 53,
    TowerButton = 54,
    ChooseTrialTower = 55,
    StartFloor = 56,
    FirstHealthPotion = 57,
    SmeltTab = 58,
    CloseMessage = 59,
    FirstHolyPotion = 60,
    BossHealthPotion = 61,
    BossGirlyStone = 62,
    BossHolyPotion = 63,
    EpicButton = 65,
    FreeRevive = 66,
    CompeteOnline = 67,
    TowerOnline = 68,
    ExplainTitle = 69,
    CloseRegistration = 70,
    WearBest = 71,
    FriendsButton = 72,
    PointAtFriends = 73,
    PointAtArena = 74,
    PointAtTower = 75,
    PointAtEpic = 76,
    BlockAll = 127, ///< Its rectangle lies off the screen.
};

constexpr int kGuideStepCount = 128;

} // namespace game
