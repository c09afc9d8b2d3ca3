/*
 * Keeps a table of animation ids, filled from an asset by `loadDefaultLib` and read through
 * `animationId` with both indices checked.
 */
#include "core/graphics/XAction.h"

#include "core/SharedInstance.h"
#include "core/io/DataInputStream.h"

namespace game {

XAction& XAction::sharedXAction()
{
    return SharedInstance<XAction>::get();
}

void XAction::purgeXAction()
{
    SharedInstance<XAction>::purge();
}

bool XAction::loadDefaultLib()
{
    const bool whole = readAsset("XAction.bin", [this](DataInputStream& in) {
        rows.resize(in.readCount(DataInputStream::kIntBytes));
        for (std::vector<int>& row : rows)
            row = in.readIntList();
    });
    // A read that fails midway may already have filled some rows, so they are dropped.
    if (!whole)
        rows.clear();
    return whole;
}

int XAction::animationId(int row, int column) const
{
    if (row < 0 || row >= std::ssize(rows) || column < 0 || column >= std::ssize(rows[row]))
        return kNoAnimation;
    return rows[row][column];
}

} // namespace game
