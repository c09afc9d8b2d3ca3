#pragma once

#include "core/Engine.h"
#include "core/text/GbkText.h"

#include <vector>

namespace game {

/// A question that a script puts to the player. Its answer outlasts the level.
class SelectedDialog : public Ref {
public:
    static constexpr int kUnanswered = -1;

    static SelectedDialog* create() { return makeParked<SelectedDialog>(); }

    int index = 0;
    int answer = kUnanswered; ///< The option's number from 0.
    GbkText question;
    std::vector<GbkText> options;
};

class SelectedDialogSystem {
public:
    static SelectedDialogSystem& sharedSelectedDialogSystem();
    static void purgeSelectedDialogSystem();

    /// Builds the dialogs from the world's choice texts.
    void loadSelectedSystem();
    /// None for an index that names no dialog.
    SelectedDialog* getSelectedDialog(int index) const;

private:
    std::vector<RefPtr<SelectedDialog>> m_dialogs;
};

} // namespace game
