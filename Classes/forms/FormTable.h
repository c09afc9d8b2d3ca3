#pragma once

#include "core/ids/FormId.h"

namespace game {

class frmBase;

/// A new, initialised form of that id's class; none when the id has no class or the form fails to initialise.
frmBase* createForm(FormId id);

} // namespace game
