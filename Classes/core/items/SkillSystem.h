#pragma once

#include "core/items/Skill.h"

#include <map>

namespace game {

/// One template for each row of the skill table. Every skill in play is a copy of one.
class SkillSystem {
public:
    static SkillSystem& sharedSkillSystem();
    static void purgeSkillSystem();

    /// From the world's game data.
    void loadSkillSystem();
    void loadSkillInitiative(int row);
    void loadAuxiliary(int row);
    void loadSkillPassive(int row);
    /// False when that id has a template already.
    bool addASkill(Skill* stencil);

    /// Closed, at level 0. Null, and logged, for an unknown id.
    Skill* createASkill(int id) const;

private:
    std::map<int, RefPtr<Skill>> m_stencils;
};

} // namespace game
