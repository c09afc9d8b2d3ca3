#include "forms/dialogs/frmCommonDialog.h"

#include "core/text/CommonDialog.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

constexpr int kPortraitCount = 13;
// These two speakers are whichever hero is played; each has the portraits of both heroes in a row.
constexpr int kHeroSpeaker = 0;
constexpr int kSecondHeroSpeaker = 2;
// The speakers after the last portrait name those four portraits, whoever is played.
constexpr int kHeroPortraitCount = 4;

/// A number that no portrait has shows none.
int portraitOf(int speaker)
{
    if (isOneOf(speaker, kHeroSpeaker, kSecondHeroSpeaker))
        return speaker + world().heroID;
    if (isWithin(speaker, kPortraitCount, kPortraitCount + kHeroPortraitCount - 1))
        return speaker - kPortraitCount;
    return speaker;
}

} // namespace

bool frmCommonDialog::init()
{
    const bool onRight = dialog().side == CommonDialog::kRightSide;
    takeStoryLayout(onRight ? Layout::StoryDialogRight : Layout::StoryDialogLeft, "BTN_DIALOG_CONTINUE",
                    "LBL_DIALOG_CONTENT");
    return true;
}

void frmCommonDialog::updateDisplayContent()
{
    visibleIMG_ICON(dialog().speaker());
    StoryForm::updateDisplayContent();
}

void frmCommonDialog::visibleIMG_ICON(int speaker)
{
    const int shown = portraitOf(speaker);
    for (int i = 0; i < kPortraitCount; ++i)
        find(fmt::format("IMG_ICON_{}", i))->setVisible(i == shown);
}

void frmCommonDialog::finish()
{
    playAnimation(layout(), kClosing, &frmCommonDialog::ExitCommonDialogActionFinished);
}

void frmCommonDialog::update(float seconds)
{
    if (world().scriptVar(ScriptVar::Skip) == kSkipping)
        requestClose();
    StoryForm::update(seconds);
}

} // namespace game
