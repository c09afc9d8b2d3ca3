#include "core/graphics/XAction.h"

#include "core/io/DataInputStream.h"

namespace game {
namespace {

std::unique_ptr<XAction> instance;

} // namespace

XAction& XAction::sharedXAction()
{
    if (!instance)
        instance = std::make_unique<XAction>();
    return *instance;
}

void XAction::purgeXAction()
{
    instance.reset();
}

bool XAction::loadDefaultLib()
{
    const bool whole = readAsset("XAction.bin", [this](DataInputStream& in) {
        rows.resize(in.readCount(DataInputStream::kIntBytes));
        for (std::vector<int>& row : rows)
            row = in.readIntList();
    });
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
