/*
 * Holds the player for kSweepSeconds, then replaces itself with the SweepFinished form. The timer
 * alone ends the wait; the animations do not affect it.
 */
#include "screens/towers/frmSweeping.h"

#include "forms/frmManager.h"
#include "platform/scene/Actions.h"

namespace game {
namespace {

constexpr float kSweepSeconds = 3;

} // namespace

frmSweeping::frmSweeping() : DungeonForm(FormId::Sweeping, LayerClass::Dialog) {}

bool frmSweeping::init()
{
    takeLayout(Layout::Sweeping);
    blockInput(true);
    return true;
}

void frmSweeping::initForm(const FormArgument&)
{
    using namespace platform::actions;
    const auto showResults = [this] {
        dismiss();
        showForm(FormId::SweepFinished);
    };
    // The guard ties the callback to this form's lifetime, because it uses this after the delay.
    runAction(sequence({delay(kSweepSeconds), call(lifetime().guard(showResults))}));
    playAnimation(Layout::Sweeping, kOpening, [this] { blockInput(false); });
    playAnimation(Layout::Sweeping, "Animation1");
}

} // namespace game
