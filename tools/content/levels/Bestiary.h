#pragma once

#include "levels/Level.h"

namespace content::levels {

inline const std::string kBestiaryFile = "game/bestiary.yaml";

/// The entry of the monster `name` among `monsters`, with what it takes over from those that it is `like`.
Yaml beastEntry(const Yaml& monsters, const Yaml& name);

/// What ties a monster to its level.
struct Posting {
    enum class Wake { Screen, Arena, Death };

    int level = 1;
    Wake wake = Wake::Screen;
    int arenaSlot = kNone;
    int alertedWithSlot = kNone;
    int deathSlot = kNone;
};

/// An entry of content/game/bestiary.yaml.
class Beast {
public:
    Beast(Level& level, const Yaml& name);
    static bool exists(Level& level, const Yaml& name);

    /// A monster of this kind, inactive and not yet placed.
    Object make(const Posting& posting) const;

    ClassId classId() const { return ClassId{m_entry["class"].integer()}; }
    /// Only these fight in arenas and wake by more than the screen.
    bool isOrdinary() const { return game::isWithin(classId(), ClassId::Enemy30, ClassId::Enemy32); }
    std::vector<Yaml> spawns() const { return m_entry["spawns"].items(); }
    int spawnPointCount() const { return m_entry["spawn_points"].integerOr(0, 0, Level::kSlotCount); }

private:
    int field(std::string_view token, const Posting& posting) const;
    int drop(std::size_t index, bool wantsRate) const;
    int buffCode() const;

    Level& m_level;
    Yaml m_name;
    Yaml m_entry;
};

} // namespace content::levels
