#pragma once

#include "core/Engine.h"
#include "core/ids/Layout.h"
#include "platform/ui/Widget.h"

#include <string>
#include <vector>

namespace game {

/// Holds every layout, read once at boot, so that opening a form reads no file.
class frmStencil {
public:
    static frmStencil& sharedFrmStencil();
    static void purgeFrmStencil();

    /// Stops at the first bad file, which it has then reported.
    bool loadStencil();

    /// The one shared instance, which only one open form can hold. None for a free index and before the load.
    ui::Widget* getForm(Layout layout) const;
    /// A deep copy, for rows and cells.
    ui::Widget* getStencil(Layout layout) const;
    /// The key under which `ui::Animations` keeps the layout's animations.
    static std::string getUIJson(Layout layout);

private:
    std::vector<RefPtr<ui::Widget>> m_layouts;
};

} // namespace game
