#pragma once

#include "core/data/DuplicateInfos.h"
#include "core/data/GameData.h"

#include <functional>
#include <optional>

namespace game {

class XMLParser;

/// The world-wide data that is not in the table registry. Every loader replaces what it read before, and gives false
/// after it has reported a bad file.
struct GlobalData : GameData {
    /// Percentages of a role's curves, by property; property 0 is the money dropped.
    using MonsterRank = std::array<int, 17>;
    /// A dictionary's value, cut at its commas.
    using Fields = std::vector<std::string>;

    bool loadConfig();
    /// `readMissions` gets the stream at the last section, unless the file has failed before.
    bool loadGameData(const std::function<void(DataInputStream&)>& readMissions);
    /// The random table, which goes to `ZTools`, and the seven dictionaries.
    bool loadGlobleXML();
    bool loadMonsterTypeFactorArray();
    bool loadDefaultDuplicate();

    /// In UTF-8; none for a class that has no name.
    std::optional<std::string> objectTypeName(int classId) const;
    std::string version() const;
    std::string channel() const;

    // A missing key is a fault of the content: these log it, and give 0 or no fields.
    int objectMass(int animationRow) const;
    Fields particleFields(int id, bool facingLeft) const;
    Fields effectFields(int id, bool facingLeft) const;
    Fields summonFields(int id) const;
    Fields buffFields(int buffId) const;

    /// Unlike `ZTools::split`, it makes no field of an empty value or after a final comma.
    static Fields splitValue(std::string_view value);

    /// The number of slots of the frame-animation cache.
    int animationCacheLength = 0;
    std::vector<MonsterRank> monsterRanks;
    /// The catalogue, by dungeon id.
    Table<DuplicateInfos> duplicates;

    RefPtr<XMLParser> objectTypeNames;
    RefPtr<XMLParser> objectMasses;
    RefPtr<XMLParser> particleInfos;
    RefPtr<XMLParser> summonInfos;
    RefPtr<XMLParser> buffInfos;
    RefPtr<XMLParser> effectInfos;
    RefPtr<XMLParser> versionInfo;
};

} // namespace game
