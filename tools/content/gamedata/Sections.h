#pragma once

#include "Classes/core/items/ItemIds.h"
#include "frame/ByteWriter.h"
#include "frame/Plan.h"

// Each source has a `declare` for its names, and a `write` for its section of "gameData.bin" and for its own tables.

namespace content::gamedata {

/// What other sections must know of goods and equipment to check what they list.
struct Ware {
    game::Currency currency = game::Currency::None;
    int exploitPrice = 0;
    int towerPrice = 0;
};
struct Piece : Ware {
    game::WeaponType type{};
    int rank = 0;
    std::vector<int> main; ///< By `EquipAttribute`.
    int score = 0;         ///< What it adds to a fighting value, as it drops, with no roll.
};
struct SkillFacts {
    game::SkillType type{};
    int openLevel = 0;
    int fightingFactor = 0; ///< What a level of it weighs in a fighting value, by its kind's weight.
};

/// By id; filled as the sections are written.
struct Catalogue {
    std::vector<Ware> goods;
    std::vector<Piece> equipment;
    std::vector<SkillFacts> skills;
};

void declareVariables(Plan& plan);
void writeVariables(Job& job, ByteWriter& out);
void declareChoices(Plan& plan);
void writeChoices(Job& job, ByteWriter& out);
void declareGoods(Plan& plan);
void writeGoods(Job& job, ByteWriter& out, Catalogue& catalogue);
void declareEquipment(Plan& plan);
void writeEquipment(Job& job, ByteWriter& out, Catalogue& catalogue);
void declareSkills(Plan& plan);
void writeSkills(Job& job, ByteWriter& out, Catalogue& catalogue);
void declareMerchants(Plan& plan);
void writeMerchants(Job& job, ByteWriter& out, const Catalogue& catalogue);
void declareRoles(Plan& plan);
void writeRoles(Job& job, ByteWriter& out, const Catalogue& catalogue);
void declareMissions(Plan& plan);
void writeMissions(Job& job, ByteWriter& out);
void declareDrops(Plan& plan);
void writeDrops(Job& job, const Catalogue& catalogue);
void writePlayers(Job& job, const Catalogue& catalogue);
void writeActorDictionaries(Job& job);

} // namespace content::gamedata
