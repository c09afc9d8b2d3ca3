/*
 * Shows one buff's icon, name and description, and accepts the back button only between the
 * opening and closing animations. A tap starts the closing animation, whose end dismisses the card
 * and returns the world to its previous state.
 */
#include "forms/dialogs/frmBuffDisplay.h"

#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffTables.h"
#include "core/audio/MusicInfo.h"
#include "core/input/KeyCondition.h"
#include "core/tables/RewardManager.h"
#include "core/text/FontManager.h"
#include "core/world/ZGame.h"
#include "platform/ui/Label.h"

namespace game {
namespace {

GbkText descriptionOf(BuffId id)
{
    // With 5 descriptions, ids 0 to 4 find their text and id 5 gives an empty one; a negative id
    // would turn into a huge index and also give an empty one.
    const std::vector<GbkText>& descriptions = RewardManager::sharedRewardManager()->buffDescriptions;
    const auto index = static_cast<std::size_t>(id);
    return index < descriptions.size() ? descriptions[index] : GbkText();
}

} // namespace

bool frmBuffDisplay::init()
{
    takeLayout(Layout::BuffDisplay);
    m_back = onClick("BTN_BACK", &frmBuffDisplay::BTN_BACK_Click);
    m_back->setEnabled(false);
    return true;
}

void frmBuffDisplay::initForm(const FormArgument& argument)
{
    // Without a buff the card still opens, with blank fields that replace what the shared layout
    // last showed.
    const auto* buff = argument.object<BuffBase>();
    FontManager& fonts = FontManager::sharedFontManager();
    find("IMG_BUFF_ICON")->setPicture(buff ? "icon/buff/" + buff->icon : "");
    fonts.drawTextWithFontlib(*find<ui::Label>("LBL_BUFF_NAME"), kGameFont, buff ? strAllBuffName[buff->buffID] : "");
    fonts.drawTextWithFontlibUTF8(*find<ui::Label>("LBL_BUFF_DES"), kGameFont,
                                  buff ? descriptionOf(buff->buffID) : GbkText());
    playEffect(Sound::Click);
    playAnimation(Layout::BuffDisplay, kOpening, &frmBuffDisplay::EnterActionFinished);
}

void frmBuffDisplay::BTN_BACK_Click()
{
    world().keyCondition->hitKeyConditionsEnd(GuideStep::CloseBuffDetail);
    playEffect(Sound::Click);
    playAnimation(Layout::BuffDisplay, kClosing, &frmBuffDisplay::ExitActionFinished);
    // Prevents a second tap from starting the closing again.
    m_back->setEnabled(false);
}

void frmBuffDisplay::ExitActionFinished()
{
    m_back->setEnabled(true);
    dismissToPreviousState();
}

} // namespace game
