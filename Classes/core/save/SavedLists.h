#pragma once

#include "core/io/JsonArchive.h"
#include "core/tables/Prize.h"
#include "core/tables/Record.h"

/// The lists that several documents share. Each writes or reads the members of the list's object. Reading replaces the
/// list, and skips an entry whose id is unknown.
namespace game {

class DuplicateInfos;
class Mission;
class Skill;

namespace save {

void equipmentList(JsonArchive& json, Table<Weapon>& pieces);
void goodsList(JsonArchive& json, Table<GoodsBase>& stacks);
void skillList(JsonArchive& json, Table<Skill>& skills);
void dungeonList(JsonArchive& json, Table<DuplicateInfos>& dungeons);
void missionList(JsonArchive& json, Table<Mission>& missions);

inline void claimState(JsonArchive& json, std::string_view key, ClaimState& state)
{
    json.field(key, state, ClaimState::Locked, ClaimState::Taken);
}

} // namespace save
} // namespace game
