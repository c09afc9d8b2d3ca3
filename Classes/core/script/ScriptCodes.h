#pragma once

// The numbers of the level scripts. The level compiler writes what the game reads, so both include this.

namespace game {

/// Any other number is as good as `Always`.
enum class ScriptTrigger {
    Always = 0,
    HeroInside = 1,
    HeroOutside = 2,
    HeroFinished = 3,
    OwnerFinished = 4, ///< A monster that is dead, an arena that is won.
    Talk = 6,          ///< The hero, inside the area, asks to talk or has ended a guided walk.
};

/// Any other number holds.
enum class ConditionKind { Variable = 0, Mission = 1, HeroValue = 2, Answer = 5, Belonging = 6 };
enum class HeroValue { Money, Diamond, HP, MP, Level, Experience };
/// A condition on equipment never holds.
enum class BelongingKind { Goods, Equipment };

/// The numbers that are left out do nothing.
enum class CommandKind {
    Give = 0,           ///< p2 object, p4 `Gift`, p6 amount
    SetState = 1,       ///< p4 object, p6 state
    Walk = 2,           ///< p2 object, p7 x, p8 y, p9 final facing or `kGuidedWalk`
    Place = 3,          ///< p2 object, p7 x, p8 y, p9 facing
    Remove = 4,         ///< p2 object
    Animate = 5,        ///< p2 object, p9 facing (plus `kHoldPose`), p10 column
    WalkGroup = 6,      ///< children as for `Walk`
    PlaceGroup = 7,     ///< children as for `Place`
    RemoveGroup = 8,    ///< children as for `Remove`
    SetGroupState = 9,  ///< children with p2 object, p6 state
    Mission = 10,       ///< p4 mission, p5 `ScriptOperation`, p6 value
    Variable = 11,      ///< p4 variable, p5 `ScriptOperation`, p6 value
    SwitchState = 12,   ///< p6 `GameState`
    Wait = 13,          ///< p6 milliseconds
    Send = 15,          ///< p4 level, p7 x, p8 y, p9 facing
    PanToPoint = 16,    ///< p6 points a tick, p7 x, p8 y
    PanToObject = 17,   ///< p2 object, p6 points a tick
    Follow = 18,        ///< p2 object
    Screen = 19,        ///< p4 `ScreenCommand`, p6 value
    Say = 20,           ///< p3 side, text
    Tell = 21,          ///< p3 side of a plain dialog or 0 for a tip, text
    Caption = 22,       ///< text with its own header
    Ask = 23,           ///< p4 choice dialog
    GiveGoods = 25,     ///< p4 goods class, p6 count
    TakeGoods = 26,     ///< p4 goods class
    GiveEquipment = 27, ///< p4 weapon
    TakeEquipment = 28, ///< p4 weapon
    PlayMusic = 29,     ///< p6 music
    StopMusic = 30,     ///< p6
    Shop = 33,          ///< p6 merchant
    CutScene = 34,      ///< p4 track
};

enum class Gift { Money = 0, Diamond = 1, HP = 2, MP = 3, Experience = 4, SkillPoint = 6 };
enum class ScriptOperation { Set, Add, Random };
enum class ScreenCommand { ChooseEffect, TimedEffect, Effect, CloseCurtain, OpenCurtain, ToggleBlack, ToggleWhite };

/// As the hero's final facing: the walk locks the HUD and ends in a talk request.
constexpr int kGuidedWalk = 0;
/// Added to the facing of `Animate`: the actor stays in the animation.
constexpr int kHoldPose = 20;
/// A coordinate of `Place` that stays as it is.
constexpr int kKeepPlace = -1;

} // namespace game
