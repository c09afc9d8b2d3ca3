#include "tools/drive/GameProbe.h"

namespace drive {

GameProbe probeGame()
{
    // PENDING: read the state, the level and the hero from ZGame, and the forms from frmManager.
    return {};
}

} // namespace drive
