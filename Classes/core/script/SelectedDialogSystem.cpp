#include "core/script/SelectedDialogSystem.h"

#include "core/data/GlobalData.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

std::unique_ptr<SelectedDialogSystem> instance;

} // namespace

SelectedDialogSystem& SelectedDialogSystem::sharedSelectedDialogSystem()
{
    if (!instance)
        instance = std::make_unique<SelectedDialogSystem>();
    return *instance;
}

void SelectedDialogSystem::purgeSelectedDialogSystem()
{
    instance.reset();
}

void SelectedDialogSystem::loadSelectedSystem()
{
    m_dialogs.clear();
    for (const std::vector<GbkText>& texts : world().data->choiceDialogs) {
        const RefPtr<SelectedDialog> dialog = makeRef<SelectedDialog>();
        dialog->index = static_cast<int>(m_dialogs.size());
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
