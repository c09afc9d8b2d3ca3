#pragma once

#include "core/Engine.h"

namespace game {

class DuplicateInfos;

/// A dungeon's row in the level selection.
class LevelRow {
public:
    /// Whether the dungeon still has something to unlock, which a taller row shows.
    static bool checkNeedDisplayUnlockItem(const DuplicateInfos& dungeon);

    LevelRow(DuplicateInfos& dungeon, ui::Widget& root);

    DuplicateInfos& dungeon() const { return *m_dungeon; }
    ui::Widget& button() const { return *m_button; }

    /// Everything, at the first difficulty.
    void paint() const;
    /// The level and the cleared mark.
    void paintDifficulty(int difficulty) const;

private:
    void paintLevelLimit(int difficulty) const;
    void paintLevelGap(int difficulty) const;
    void paintUnlockPreview() const;

    RefPtr<DuplicateInfos> m_dungeon;
    RefPtr<ui::Widget> m_root;
    ui::Widget* m_button;
};

} // namespace game
