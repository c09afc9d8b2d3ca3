#pragma once

#include <vector>

namespace game {

/// The animation index: one row of animation ids for each kind of actor.
class XAction {
public:
    static constexpr int kNoAnimation = -1;

    static XAction& sharedXAction();
    static void purgeXAction();

    /// Reads "XAction.bin". A missing or short file is reported as a failure and leaves the index empty.
    bool loadDefaultLib();

    /// `kNoAnimation` outside the table.
    int animationId(int row, int column) const;

    std::vector<std::vector<int>> rows;
};

} // namespace game
