/*
 * Runs the guide as one list of steps with an index into it. Starting a scenario appends its steps
 * and shows the first; when the game reports the action of the step on show, the index moves on,
 * and past the last step the guide ends and says so in `ScriptVar::Guide`. The overlay only draws
 * the hints, so the guide advances without it too.
 */
#include "core/input/KeyCondition.h"

#include "core/world/ZGame.h"
#include "forms/overlay/frmPromptTips.h"

#include <algorithm>

namespace game {
namespace {

enum class World { Runs, Pauses };

struct Scenario {
    int number;
    World world;
    std::vector<int> steps; ///< Values of `GuideStep`.
};

// Null for a number without a row, such as 7. The table is built on the first call and stays, so
// the pointer remains valid.
const Scenario* findScenario(int number)
{
    using enum World;
    static const Scenario scenarios[] = {
        {1, Runs, {0}},
        {2, Runs, {0}},
        {3, Runs, {1}},
        {4, Runs, {2, 3, 4, 5, 4, 5, 6}},
        {5, Pauses, {7, 8, 9}},
        {6, Runs, {10, 11, 12, 13}},
        {8, Pauses, {9}},
        {9, Runs, {2, 58}},
        {10, Runs, {26, 18, 22, 23, 3, 71}},
        {11, Pauses, {27, 28, 29, 30, 31}},
        {12, Pauses, {39, 40}},
        {13, Runs, {41, 42, 52, 43, 45}},
        {14, Runs, {46}},
        {15, Pauses, {31}},
        {16, Pauses, {47, 64, 59}},
        {17, Pauses, {48}},
        {18, Pauses, {49}},
        {19, Runs, {50, 51}},
        {20, Runs, {53, 67, 59, 50, 51}},
        {21, Runs, {54, 55, 68, 59, 56}},
        {22, Pauses, {57, 60}},
        {23, Runs, {26, 21, 22, 23}},
        {24, Pauses, {61}},
        {25, Pauses, {62}},
        {26, Pauses, {63}},
        {27, Pauses, {65}},
        {28, Pauses, {66}},
        {29, Pauses, {69}},
        {30, Runs, {70}},
        {31, Runs, {72}},
        {32, Runs, {2, 3, 71}},
        {33, Runs, {73}},
        {34, Runs, {74}},
        {35, Runs, {75}},
        {36, Runs, {76}},
    };
    const Scenario* found = std::ranges::find(scenarios, number, &Scenario::number);
    return found == std::end(scenarios) ? nullptr : found;
}

} // namespace

void KeyCondition::init()
{
    m_stepIndex = 0;
    active = false;
}

void KeyCondition::initKeyConditions(int scenario)
{
    if (const Scenario* found = findScenario(scenario)) {
        // One pausing scenario makes the whole queue pause. If 22 joins 4, the world also stands
        // still during the steps of 4, which alone would let it run.
        m_scenarioPauses |= found->world == World::Pauses;
        for (int step : found->steps)
            m_steps.push_back(GuideStep{step});
    }
    // Runs for an unknown number as well. If no steps are queued, `show` then ends the guide at
    // once.
    init();
    show();
}

void KeyCondition::show()
{
    // With nothing left to show the guide is over, so that no script waits for it in vain.
    if (m_stepIndex >= m_steps.size())
        return exitKeyConditions();
    paused = m_scenarioPauses;
    active = true;
    currentStep = m_steps[m_stepIndex];
    if (frmPromptTips* overlay = frmPromptTips::mInstance)
        overlay->addATeachingGuide(currentStep);
}

bool KeyCondition::hitKeyConditionsBegin(GuideStep step)
{
    if (!isShowing(step))
        return false;
    if (frmPromptTips* overlay = frmPromptTips::mInstance)
        overlay->beginATeachingGuide();
    return true;
}

// Reports may come at any time and in any order: in scenario 20, step 67 is ignored while 53 is
// showing and counts only after 53 is done.
bool KeyCondition::hitKeyConditionsEnd(GuideStep step)
{
    if (!isShowing(step))
        return false;
    update2Next();
    return true;
}

void KeyCondition::update2Next()
{
    // `currentStep` still names the finished step here; `show` overwrites it with the next one.
    if (frmPromptTips* overlay = frmPromptTips::mInstance)
        overlay->cleanATeachingGuide(currentStep);
    ++m_stepIndex;
    show();
}

void KeyCondition::exitKeyConditions()
{
    // The list is emptied before the variable is written, so a scenario started in response to
    // that write would not queue behind finished steps.
    m_steps.clear();
    init();
    paused = m_scenarioPauses = false;
    world().setScriptVar(ScriptVar::Guide, kGuideOver);
}

} // namespace game
