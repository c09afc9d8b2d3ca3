#pragma once

#include "platform/scene/DrawList.h"
#include "tools/drive/Driver.h"

#include <optional>

namespace bench {

/// A new hero on the open test field, fighting `monsters` goblins that never fall, as the player would: the hero
/// strikes with the attack button and stands its ground. Its ticks run on the virtual clock.
class Fight {
public:
    explicit Fight(int monsters);

    /// One tick of the game and the draw list that a frame would show; nothing is rasterised.
    void tick();

    /// Empty unless the fight could not be set up.
    const std::string& problem() const { return m_problem; }
    const platform::DrawList& drawList() const { return m_list; }
    /// Commands that a renderer turns into calls of the graphics card.
    int drawCalls() const;

private:
    bool setUp(int monsters);

    drive::Driver m_driver;
    platform::DrawList m_list;
    platform::Point m_attackButton;
    int m_clock = 0;
    std::string m_problem;
};

/// Leaves in `saveFolder` a new hero, past the prologue, saved in town: a start for measures in a window. False with
/// the reason in `problem` when that fails.
bool saveInTown(const std::string& saveFolder, std::string& problem);

} // namespace bench
