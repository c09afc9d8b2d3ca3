#pragma once

#include "Classes/core/items/ItemIds.h"
#include "frame/ByteWriter.h"
#include "frame/Plan.h"
#include "tables/Formula.h"

#include <utility>

// What the sources under content/game have in common.

namespace content::gamedata {

/// A whole number or a formula, rounded; 0 when absent.
int whole(const Yaml& value, const Variables& variables = {}, int min = 0, int max = Yaml::kMaxInt);

/// `{money: 500}`, `{diamonds: 20}` or `{tower: 100}`.
struct Price {
    Price(const Yaml& source, const Variables& variables);
    /// The currency's digit, then the amount's.
    int packed() const;

    game::Currency currency = game::Currency::None;
    int amount = 0;
};

/// A map from attribute names to numbers, by `EquipAttribute`. Only the first `count` attributes are allowed.
std::vector<int> attributes(const Yaml& source, int count, const Variables& variables);

/// Fire is 0 and none is 5; a skill or a piece without an element has none.
int elementPosition(const Yaml& name);

/// A row of goods, equipment or skills.
struct ItemRow {
    ItemRow(Yaml source, int lengthA, int lengthB) : source(std::move(source)), a(lengthA), b(lengthB) {}
    /// Adds a list of flags, of which those at the positions are set.
    void addFlags(const std::vector<int>& positions);
    void write(ByteWriter& out) const;

    /// For `name`, `description` and `note`.
    Yaml source;
    std::vector<int> a;
    std::vector<int> b;
    ByteWriter flags;
};

void writeInts(ByteWriter& out, const std::vector<int>& values);

/// Numbers the keys of a map from 0, in the file's order.
void declareKeys(Plan& plan, std::string_view kind, const Yaml& map);

} // namespace content::gamedata
