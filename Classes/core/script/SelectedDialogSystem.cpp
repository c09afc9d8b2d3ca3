/*
 * Turns the world's choice texts into dialogs that scripts look up by position. The list is empty
 * until loadSelectedSystem has run, and each later run replaces the dialogs with new, unanswered
 * ones.
 */
#include "core/script/SelectedDialogSystem.h"

#include "core/SharedInstance.h"
#include "core/data/GlobalData.h"
#include "core/world/ZGame.h"

namespace game {

SelectedDialogSystem& SelectedDialogSystem::sharedSelectedDialogSystem()
{
    return SharedInstance<SelectedDialogSystem>::get();
}

void SelectedDialogSystem::purgeSelectedDialogSystem()
{
    SharedInstance<SelectedDialogSystem>::purge();
}

void SelectedDialogSystem::loadSelectedSystem()
{
    m_dialogs.clear();
    for (const std::vector<GbkText>& texts : world().data->choiceDialogs) {
        const RefPtr<SelectedDialog> dialog = makeRef<SelectedDialog>();
        dialog->index = static_cast<int>(m_dialogs.size());
        // {Q, A, B} gives question Q with options 0 = A and 1 = B. An empty entry still gets a
        // dialog, so later indexes stay in step with the choice texts.
        if (!texts.empty()) {
            dialog->question = texts.front();
            dialog->options.assign(texts.begin() + 1, texts.end());
        }
        m_dialogs.push_back(dialog);
    }
}

SelectedDialog* SelectedDialogSystem::getSelectedDialog(int index) const
{
    return index >= 0 && index < std::ssize(m_dialogs) ? m_dialogs[index].get() : nullptr;
}

} // namespace game
