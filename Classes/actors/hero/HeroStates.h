/*
 * Numbers the states that belong to the heroes alone and describes, as constant data, how each
 * skill runs through them. The two lists name the state in which a skill starts; from there
 * ZHero::runState asks findSkillStep for the row of the current state, and that row says whether
 * the hero may turn, whether another step follows and which guide steps are reported. State
 * numbers double as table positions, so the constants and the rows of kSkillSteps have to change
 * together.
 */
#pragma once

#include "core/ids/ActorState.h"
#include "core/ids/GuideStep.h"

#include <optional>

/// The states of the heroes beyond those that all actors share.
namespace game::hero_state {

// Sits at index 5 of ZFighter's hurtStates, behind Hurt4, and counts as a light hurt, which does
// not interrupt a fighter in the arena.
constexpr ActorState kHurt5{21};
// Reached when the action of Die is over, or directly from Landing. Neither buffs nor debuffs
// attach in it.
constexpr ActorState kLie{24};
// Follows Landing and returns to Stand through ZHero::doHurt.
constexpr ActorState kStandUp{25};
constexpr ActorState kWalk1{26};
// Unlike Walk and kWalk1 it takes no step per tick in runState, and it ends in Stand.
constexpr ActorState kWalk2{27};

// The steps of the skills. Mind the names: hero 1 fights with the "H0" family, and hero 0 with "H1".
constexpr ActorState kH0Skill0{28};
// The steps of one skill need consecutive numbers, because doSkillStep enters the next one as
// state + 1: 29 leads to 30, 30 to 31, and 31, which does not continue, to Stand.
constexpr ActorState kH0Skill1_Start{29};
constexpr ActorState kH0Skill1_Sprint{30};
constexpr ActorState kH0Skill1_End{31};
constexpr ActorState kH0Skill2_Start{32};
constexpr ActorState kH0Skill2_1{33};
constexpr ActorState kH0Skill2_2{34};
constexpr ActorState kH0Skill2_3{35};
constexpr ActorState kH0Skill3{36};
constexpr ActorState kH0Skill4_Start{37};
constexpr ActorState kH0Skill4_1{38};
constexpr ActorState kH0Skill4_2{39};
constexpr ActorState kH0Skill5_Start{40};
// Despite its suffix this is the second step: 40 + 1 gives 41.
constexpr ActorState kH0Skill5_2{41};
constexpr ActorState kH0Skill6{42};
constexpr ActorState kH0Skill7{43};
constexpr ActorState kH0Skill8{44};
constexpr ActorState kH0Skill9_Start{45};
constexpr ActorState kH0Skill9_1{46};
constexpr ActorState kH0Skill10_Start{47};
constexpr ActorState kH0Skill10_1{48};
constexpr ActorState kH0Skill10_2{49};
constexpr ActorState kH0Skill11_Start{50};
constexpr ActorState kH0Skill11_1{51};
constexpr ActorState kH0Skill11_2{52};
// Here the range splits between the heroes: isSkillOfHero gives 28 to 52 to hero 1 and 53 to 72 to
// hero 0.
constexpr ActorState kH1Skill0_Start{53};
constexpr ActorState kH1Skill0_1{54};
constexpr ActorState kH1Skill0_2{55};
constexpr ActorState kH1Skill1{56};
constexpr ActorState kH1Skill2{57};
constexpr ActorState kH1Skill3_Start{58};
constexpr ActorState kH1Skill3_1{59};
constexpr ActorState kH1Skill3_2{60};
constexpr ActorState kH1Skill4{61};
constexpr ActorState kH1Skill5{62};
constexpr ActorState kH1Skill6{63};
constexpr ActorState kH1Skill7{64};
constexpr ActorState kH1Skill8_Start{65};
constexpr ActorState kH1Skill8_1{66};
constexpr ActorState kH1Skill9{67};
constexpr ActorState kH1Skill10{68};
constexpr ActorState kH1Skill11_Start{69};
constexpr ActorState kH1Skill11_1{70};
constexpr ActorState kH1Skill11_2{71};
// Upper bound of findSkillStep and of hero 0's range. A state added behind it needs a row in the
// table and both bounds moved.
constexpr ActorState kH1Skill11_3{72};

/// The first state of each skill, by its index in the active list.
inline constexpr std::array kHero0Skills{kH1Skill0_Start, kH1Skill5,  kH1Skill2, kH1Skill3_Start,
                                         kH1Skill4,       kH1Skill1,  kH1Skill6, kH1Skill7,
                                         kH1Skill8_Start, kH1Skill10, kH1Skill9, kH1Skill11_Start};
// The order is that of the active list, not of the numbers: index 3 starts state 40, index 4 state
// 44 and index 5 state 37.
inline constexpr std::array kHero1Skills{kH0Skill0,       kH0Skill1_Start, kH0Skill2_Start, kH0Skill5_Start,
                                         kH0Skill8,       kH0Skill4_Start, kH0Skill7,       kH0Skill6,
                                         kH0Skill9_Start, kH0Skill10_Start};

struct SkillStep {
    // Must equal the row's index plus 28, the number of kH0Skill0.
    ActorState state;
    bool turns = false;     ///< The stick can still turn the hero in its first ticks.
    bool continues = false; ///< The next state follows it; otherwise the hero stands.
    // Reported on every tick that the hero spends in the step, not just on the first.
    std::optional<GuideStep> begins;
    // Reported when the action of the step is over. A skill of several steps begins on its first
    // row and ends on its last: 37 begins SecondSkill and 39 ends it.
    std::optional<GuideStep> ends;
};

// Row i describes state 28 + i, so the 45 rows must follow the numbering with no gap or swap. For
// example, kH0Skill9_Start is 45 and stands in row 17.
inline constexpr SkillStep kSkillSteps[] = {
    {.state = kH0Skill0, .turns = true},
    {.state = kH0Skill1_Start, .turns = true, .continues = true},
    {.state = kH0Skill1_Sprint, .continues = true},
    {.state = kH0Skill1_End},
    {.state = kH0Skill2_Start, .turns = true, .continues = true},
    {.state = kH0Skill2_1, .continues = true},
    {.state = kH0Skill2_2, .continues = true},
    {.state = kH0Skill2_3},
    {.state = kH0Skill3, .turns = true},
    {.state = kH0Skill4_Start, .turns = true, .continues = true, .begins = GuideStep::SecondSkill},
    {.state = kH0Skill4_1, .continues = true},
    {.state = kH0Skill4_2, .ends = GuideStep::SecondSkill},
    {.state = kH0Skill5_Start, .turns = true, .continues = true},
    {.state = kH0Skill5_2},
    {.state = kH0Skill6, .turns = true},
    {.state = kH0Skill7, .turns = true},
    {.state = kH0Skill8, .turns = true},
    {.state = kH0Skill9_Start, .turns = true, .continues = true, .begins = GuideStep::FirstSkill},
    {.state = kH0Skill9_1, .ends = GuideStep::FirstSkill},
    {.state = kH0Skill10_Start, .turns = true, .continues = true},
    {.state = kH0Skill10_1, .continues = true},
    {.state = kH0Skill10_2},
    {.state = kH0Skill11_Start, .turns = true, .continues = true},
    {.state = kH0Skill11_1, .continues = true},
    {.state = kH0Skill11_2},
    {.state = kH1Skill0_Start, .turns = true, .continues = true},
    {.state = kH1Skill0_1, .continues = true},
    {.state = kH1Skill0_2},
    {.state = kH1Skill1, .turns = true, .begins = GuideStep::ComboSkill3, .ends = GuideStep::ComboSkill3},
    {.state = kH1Skill2, .turns = true},
    {.state = kH1Skill3_Start, .turns = true, .continues = true},
    {.state = kH1Skill3_1, .continues = true},
    {.state = kH1Skill3_2},
    {.state = kH1Skill4, .turns = true, .begins = GuideStep::ComboSkill2, .ends = GuideStep::ComboSkill2},
    {.state = kH1Skill5, .turns = true, .begins = GuideStep::ComboSkill1, .ends = GuideStep::ComboSkill1},
    {.state = kH1Skill6, .turns = true},
    {.state = kH1Skill7, .turns = true},
    {.state = kH1Skill8_Start, .turns = true, .continues = true},
    {.state = kH1Skill8_1},
    {.state = kH1Skill9, .turns = true, .begins = GuideStep::ComboSkill4, .ends = GuideStep::ComboSkill4},
    {.state = kH1Skill10, .turns = true},
    {.state = kH1Skill11_Start, .turns = true, .continues = true},
    {.state = kH1Skill11_1, .continues = true},
    {.state = kH1Skill11_2, .continues = true},
    {.state = kH1Skill11_3},
};

/// None for a state that is no step of a skill.
constexpr const SkillStep* findSkillStep(ActorState state)
{
    // The range test keeps the index inside the table: 28 gives row 0 and 72 gives row 44, while
    // kWalk2, 27, gives null.
    return isWithin(state, kH0Skill0, kH1Skill11_3) ? &kSkillSteps[toInt(state) - toInt(kH0Skill0)] : nullptr;
}

// False for any heroId other than 0 and 1.
constexpr bool isSkillOfHero(ActorState state, int heroId)
{
    return (heroId == 0 && isWithin(state, kH1Skill0_Start, kH1Skill11_3)) ||
           (heroId == 1 && isWithin(state, kH0Skill0, kH0Skill11_2));
}

} // namespace game::hero_state
