#pragma once

#include "core/tables/Record.h"

#include <array>

namespace game {

class GoodsBase;
class JsonArchive;
class Weapon;

/// The journal of what the player was given since the last full save. Whoever grants something outside a level adds
/// it here too and saves `record::kJournal`; a restored hero gets it all again. Both heroes share it.
struct MessageInfo {
    struct Blessing {
        bool SHAttribute = false; ///< It is on.
        bool SHHide = false;
        int SHCount = 0; ///< Blessings granted so far.
    };

    void addAEquipMent(Weapon* piece);
    void addAGoods(int classId, int count);
    void addAGoods(const GoodsBase& kind, int count);
    void addMoney(int amount);
    void addDiamond(int amount);
    /// These two set the value of the current hero.
    void addStrengthenAttribute(bool on);
    void addStrengthenAttributeBuyCount(int count);

    // For the store, which commits the trimmed journal together with the files that take its gains over.
    void cleanMoney();
    void cleanPKGoods() { goods.clear(); }
    /// The other hero's blessing stays.
    void cleanAll();
    void document(JsonArchive& json);

    Table<Weapon> equipment;
    Table<GoodsBase> goods; ///< At most one stack of a class.
    int money = 0;
    int diamond = 0;
    std::array<Blessing, 2> blessings; ///< By hero id.
};

} // namespace game
