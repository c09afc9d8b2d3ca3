#pragma once

#include "core/tables/Record.h"

namespace game {

class JsonArchive;
class Weapon;

/// Whether the tutorial is finished, and the piece that its hero hands on.
struct TeachingInfos {
    static constexpr int kZoradVersion = 278854;

    /// Marks it finished and takes the live hero's best piece.
    void updateMYSelf();
    void cleanMYSelf() { *this = {}; }
    /// The document also holds the store's client version.
    void document(JsonArchive& json, int& zoradVersion);

    bool finished = false;
    Table<Weapon> equipment;
};

} // namespace game
