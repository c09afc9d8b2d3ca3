#pragma once

#include "core/tables/Record.h"

#include <array>
#include <string>

namespace game {

class JsonArchive;
class Skill;
class Weapon;

/// What every record of a player says about that player's hero.
class HeroSummary {
public:
    /// Takes the values of the live hero.
    void updateMYInfos();
    int getFightingValue() const { return m_fightingValue; }
    void setFightingValue(int value) { m_fightingValue = value; }
    /// Whether the player is registered.
    bool isAvailable() const { return !UserID.empty(); }

    std::string UserID;
    std::string nickname;
    int heroID = 0;
    int level = 0;

private:
    int m_fightingValue = 0;
};

/// A hero's fighting set-up, and the JSON text in which it travels.
class PlayerSnapshot : public HeroSummary {
public:
    static constexpr int kAttributeCount = 24;
    static constexpr int kSlotCount = 5;

    /// Takes the summary of the live hero and writes `Info` anew. The parsed fields stay as they are.
    void updateMYInfos();
    /// Fills the fields below from `Info`, once in the record's life.
    void parseData();
    /// Writes the live hero's attributes as "BASEArray".
    static void writeHeroAttributes(JsonArchive& json);
    /// One list of skills as "Count" and "Skill", in the object that `json` is in.
    static void updateSkillWithList(Table<Skill>& skills, JsonArchive& json);
    /// Reads one back. An id that this version of the game does not know is skipped.
    static void parseSkillWithList(Table<Skill>& skills, JsonArchive& json);

    std::string Info;
    bool parsed = false;

    bool bHasStrengthAttribute = false;
    std::array<int, kAttributeCount> attributes{}; ///< Only for display: a rival computes its own.
    Table<Weapon> weapons;
    std::array<RefPtr<Weapon>, kSlotCount> equipped; ///< Null in an empty slot.
    Table<Skill> activeSkills;
    Table<Skill> passiveSkills;
};

} // namespace game
