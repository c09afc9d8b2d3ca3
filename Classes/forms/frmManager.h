#pragma once

#include "forms/frmBase.h"

namespace game {

/// Opens and closes every form. Shown forms are the children of the forms root layer, tagged with their id.
class frmManager {
public:
    static frmManager& sharedfrmManager();
    static void purgefrmManager();

    /// Builds the HUD or the hero menu ahead, to be shown again and again. Other ids load nothing.
    void LoadForm(FormId id);
    /// A form that is shown stays so until it is closed.
    void UNLoadForm(FormId id);

    /// None for an id without a class, and for the HUD and the hero menu while they are not loaded.
    frmBase* ShowDialog(FormId id, const FormArgument& argument = {});
    /// Closes the lowest form of that id, if any.
    void CloseDialog(FormId id);
    void CloseDialog(frmBase* form);
    /// Closes every shown form but that one, also those that closing the others opens.
    void closeAllBut(FormId kept);

    /// The lowest shown form of that id, or none.
    frmBase* shownForm(FormId id) const;
    frmBase* loadedForm(FormId id) const;

    static int zOrderOf(LayerClass layerClass);

private:
    std::vector<RefPtr<frmBase>> m_loadedForms;
};

inline frmBase* showForm(FormId id, const FormArgument& argument = {})
{
    return frmManager::sharedfrmManager().ShowDialog(id, argument);
}

inline void closeForm(FormId id)
{
    frmManager::sharedfrmManager().CloseDialog(id);
}

inline void closeForm(frmBase* form)
{
    frmManager::sharedfrmManager().CloseDialog(form);
}

inline frmBase* shownForm(FormId id)
{
    return frmManager::sharedfrmManager().shownForm(id);
}

} // namespace game
