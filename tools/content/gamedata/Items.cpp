// Goods and equipment.

#include "Classes/core/items/ItemColumns.h"
#include "Classes/core/items/PieceScore.h"
#include "gamedata/Fields.h"
#include "gamedata/Sections.h"

#include <fmt/core.h>

namespace content::gamedata {

namespace {

using game::GoodsId, game::SellKind, game::WeaponType, game::isWithin, game::toInt;

constexpr const char* kGoodsSource = "game/goods.yaml";
constexpr const char* kEquipmentSource = "game/equipment.yaml";

/// Smelt level 20 adds a star, and a fifteenth would turn the piece white.
constexpr int kHighestQuality = 13;
constexpr int kHighestRank = 2;
constexpr int kHighestLevel = 200;
constexpr int kAnimatedIcons = 6;
constexpr int kCarriedBuffs = 4;
/// Fire, ice, arcane, light, dark and none, as the flags number them; the game counts none first.
constexpr int kElementCount = 6;
constexpr int kHighestBuffLevel = 99;
// Every look is below this, so two of them fit side by side in one number.
constexpr int kLookScale = 100;
constexpr int kSellBasePerCoin = 10;
/// The weapon showcase shows 334 and 335.
constexpr int kLeastEquipmentRows = 336;
/// Tables pack one id for each hero into a number.
constexpr int kLastEquipmentId = 999;

Ware writeGoodsRow(Job& job, ByteWriter& out, const Yaml& goods, GoodsId id)
{
    namespace column = game::columns::goods;
    goods.allowKeys({"name", "description", "price", "page", "quality", "grade", "buffs", "buffLevel", "coolDown",
                     "arenaCoolDown"});
    const Price price(goods["price"], {});
    const auto page = goods["page"].pick<SellKind>({{"common", SellKind::Common}, {"rare", SellKind::Rare}});
    if (isWithin(id, GoodsId::SilverSacrifice, GoodsId::ImplySacrifice) && page != SellKind::Common)
        goods["page"].fail("a token opens the sacrifice only from the common page");
    std::vector<int> buffs;
    // A buff's number less one is its flag position: number 3 sets flag 2.
    for (const Yaml& buff : goods["buffs"].items())
        buffs.push_back(job.number("buff", buff) - 1);
    if (isWithin(id, GoodsId::HPMPPotion, GoodsId::SpecialPotion) && buffs.empty())
        goods.fail("these goods work through buffs, and need at least one");

    // Both lists start as zeros, so a column that is not set below is written as 0.
    ItemRow row(goods, column::kLengthA, column::kLengthB);
    row.a[column::Price] = price.packed();
    row.a[column::SellKind] = toInt(page);
    row.addFlags(buffs);
    row.b[column::BuffLevel] = goods["buffLevel"].integerOr(1, 1, kHighestBuffLevel);
    row.b[column::CoolDown] = whole(goods["coolDown"]);
    row.b[column::ArenaCoolDown] = whole(goods["arenaCoolDown"]);
    row.b[column::Quality] = whole(goods["quality"], {}, 0, kHighestQuality);
    row.b[column::SubKind] = whole(goods["grade"], {}, 0, kHighestRank);
    row.write(out);
    // The caller appends this to the catalogue, where its index is the goods id.
    return {price.currency};
}

/// One family in one grade at one level, or a piece that stands alone.
struct Design {
    // "family_grade_level" for a piece made from a tier, otherwise its key under 'unique'.
    // Snapshot::wear builds the same text to find a piece, so the two formats must agree.
    std::string id;
    Yaml family;
    /// The piece's own entry over its grade's.
    Yaml piece;
    // Absent for a piece that stands alone; describe() and writePiece() tell the two kinds apart
    // by this.
    Yaml tier;
};

// Crosses every tier with every piece of every family, so 2 tiers and 3 families of 4 pieces make
// 24 designs, and adds the unique pieces at the end. Declaring and writing both go through here,
// which keeps the ids the same in both.
std::vector<Design> designsOf(const Yaml& source)
{
    source.allowKeys({"common", "tiers", "grades", "families", "unique"});
    // Looks up a name that the source uses to refer to another section. The test comes first so
    // that the error points at the reference and not at an absent entry.
    const auto entryOf = [&](std::string_view section, const Yaml& name) {
        if (!source[section].has(name.text()))
            name.fail(fmt::format("is not under '{}'", section));
        return source[section][name.text()];
    };
    std::vector<Design> designs;
    // Tier by tier, so that a new tier at the end leaves the ids of the others alone.
    for (const auto& [level, tier] : source["tiers"].entries()) {
        for (const auto& [familyName, family] : source["families"].entries()) {
            for (const auto& [gradeName, piece] : family["pieces"].entries())
                designs.push_back({fmt::format("{}_{}_{}", familyName, gradeName, level), family,
                                   piece.over(entryOf("grades", piece.key())), tier});
        }
    }
    // A unique piece names its family and grade itself, while a tiered one gets them from where it
    // stands.
    for (const auto& [name, piece] : source["unique"].entries())
        designs.push_back(
            {name, entryOf("families", piece["family"]), piece.over(entryOf("grades", piece["grade"])), {}});
    return designs;
}

/// All that is said about the piece, with its texts filled in.
Yaml describe(const Design& design, const Yaml& common)
{
    // The piece's own entry wins, then its grade, its family and the common part. With a quality
    // of 3 in common and 5 in the grade, the piece has 5. The family's "pieces" must go, since the
    // check below would refuse that key.
    const Yaml piece = design.piece.over(design.family.without("pieces").over(common));
    // Checking after the merge covers the keys of all four layers at once.
    piece.allowKeys({"name",   "description", "type",           "firstIcon", "icon",     "animatedIcon", "look",
                     "main",   "secondary",   "secondaryCount", "element",   "buffs",    "quality",      "rank",
                     "power",  "worth",       "limited",        "price",     "sellsFor", "exploitPrice", "towerPrice",
                     "family", "grade",       "level",          "at"});
    // The tier's scalars fill the marks, so one family text can serve every level.
    return design.tier ? piece.substituted(design.tier.parameters()) : piece;
}

void setLooks(ItemRow& row, const Yaml& piece, WeaponType type)
{
    namespace column = game::columns::equipment;
    row.b[column::AnimatedIcon] = piece["animatedIcon"].integerOr(0, 1, kAnimatedIcons);
    // An icon's id is one less than its picture's number.
    row.a[column::Icon] = piece.has("animatedIcon") ? -1 : piece["firstIcon"].integer(1) + piece["icon"].integer(0) - 1;
    // One hero reads the hundreds of the code, the other both halves: one for each hand.
    const int look = piece["look"].integerOr(0, 0, kLookScale - 1);
    // Relies on the weapons coming first in WeaponType, up to Lance. A look of 7 becomes 707; for
    // other types the column stays 0.
    if (type <= WeaponType::Lance)
        row.b[column::Appearance] = look * kLookScale + look;
}

void setBonuses(Job& job, ItemRow& row, const Yaml& piece, const Variables& variables)
{
    namespace column = game::columns::equipment;
    // Main attributes are spread over columns that kAttributes lists, while the secondary ones
    // stand in a row from FirstDeputy on.
    const std::vector<int> main = attributes(piece["main"], game::kMainAttributeCount, variables);
    for (int i = 0; i < game::kMainAttributeCount; ++i)
        row.b[game::columns::kAttributes[i]] = main[i];

    Yaml secondary = piece["secondary"];
    // Only the first entries up to this count are kept: with a count of 2, "hit", "dodge" and
    // "blockRate" lose "blockRate". The count is required, though it may be 0.
    int allowed = piece["secondaryCount"].integer(0);
    for (const auto& [name, value] : piece["secondary"].entries()) {
        if (allowed-- <= 0)
            secondary = secondary.without(name);
    }
    std::ranges::copy(attributes(secondary, game::kDeputyAttributeCount, variables),
                      row.b.begin() + column::FirstDeputy);

    int place = 0;
    for (const auto& [name, level] : piece["buffs"].entries()) {
        if (place == kCarriedBuffs)
            level.fail("a piece carries at most four buffs");
        // Number and level share one column, and scoreOf() takes the level back out with the
        // remainder. The highest buff level must therefore stay below the scale. Unused places
        // stay 0.
        row.b[column::FirstBuff + place++] = job.number("buff", level.key()) * game::columns::kBuffCodeScale +
                                             whole(level, variables, 1, kHighestBuffLevel);
    }
}

/// As the game scores the piece that the row makes, with its secondary attributes as they stand.
int scoreOf(const ItemRow& row, int elementFlag)
{
    namespace column = game::columns::equipment;
    // Main and secondary values of the same attribute share an index and are summed. The row must
    // already hold its level, quality, rank, bonuses and buffs, because everything but the element
    // is read from there.
    std::array<int, game::kDeputyAttributeCount> totals{};
    for (int i = 0; i < game::kDeputyAttributeCount; ++i)
        totals[i] = row.b[column::FirstDeputy + i];
    for (int i = 0; i < game::kMainAttributeCount; ++i)
        totals[i] += row.b[game::columns::kAttributes[i]];
    const int quality = row.b[column::Quality];
    // Moves "none" from the end to the front: 5 becomes 0, and fire goes from 0 to 1.
    const int element = (elementFlag + 1) % kElementCount;
    // The bonus grows with the quality: 4 per star at quality 3 adds 12.
    for (const game::ElementBonus& bonus : game::kElementBonuses) {
        if (bonus.element == element)
            totals[toInt(bonus.attribute)] += bonus.perStar * quality;
    }
    int buffLevels = 0;
    for (int place = 0; place < kCarriedBuffs; ++place)
        buffLevels += row.b[column::FirstBuff + place] % game::columns::kBuffCodeScale;
    // A quality and rank without a colour of their own score as colour 0.
    const int color = game::colorOfPiece(quality, row.b[column::Rank]).value_or(0);
    return game::scoreOfPiece(totals, buffLevels, row.a[column::Level], color);
}

Piece writePiece(Job& job, ByteWriter& out, const Design& design, const Yaml& common)
{
    namespace column = game::columns::equipment;
    const Yaml piece = describe(design, common);
    // A tier's key is its level; a unique piece has to state one.
    const int level = (design.tier ? design.tier.key() : piece["level"]).integer(1, kHighestLevel);
    // The names that formulas in the piece may use. Power and worth must be present, even if no
    // formula needs them.
    const Variables variables{
        {"level", level}, {"power", piece["power"].number(0)}, {"worth", piece["worth"].number(0)}};
    const Price price(piece["price"], variables);

    // What later writers look up by equipment id: roles check type and rank, and players add up
    // main attributes and score.
    Piece facts;
    facts.currency = price.currency;
    facts.exploitPrice = whole(piece["exploitPrice"], variables);
    facts.towerPrice = whole(piece["towerPrice"], variables);
    // The position in this list is cast to WeaponType, so the names must keep the order of the
    // enum.
    facts.type =
        WeaponType{piece["type"].choice({"sword", "staff", "fist", "lance", "crystal", "pendant", "ring", "gem"})};
    facts.rank = piece["rank"].integerOr(0, 0, kHighestRank);
    facts.main = attributes(piece["main"], game::kMainAttributeCount, variables);

    ItemRow row(piece, column::kLengthA, column::kLengthB);
    row.a[column::Level] = level;
    row.a[column::Price] = price.packed();
    row.a[column::Type] = toInt(facts.type);
    row.a[column::ExploitPrice] = facts.exploitPrice;
    // The limit is divided by the scale so that the product cannot overflow. Selling for 25 stores
    // 250.
    row.a[column::SellBase] =
        whole(piece["sellsFor"], variables, 0, Yaml::kMaxInt / kSellBasePerCoin) * kSellBasePerCoin;
    // A single position, so fire writes one flag and "none" writes six, with the last one set.
    row.addFlags({elementPosition(piece["element"])});
    row.b[column::TowerPrice] = facts.towerPrice;
    row.b[column::Quality] = piece["quality"].integer(0, kHighestQuality);
    row.b[column::Limited] = piece["limited"].flagOr(false);
    row.b[column::Rank] = facts.rank;
    setLooks(row, piece, facts.type);
    setBonuses(job, row, piece, variables);
    // Has to follow setBonuses() and the quality, rank and level columns, since the score is
    // computed from the row.
    facts.score = scoreOf(row, elementPosition(piece["element"]));
    row.write(out);
    return facts;
}

} // namespace

void declareGoods(Plan& plan)
{
    declareKeys(plan, "goods", plan.yaml(kGoodsSource).allowKeys({"goods"})["goods"]);
}

void writeGoods(Job& job, ByteWriter& out, Catalogue& catalogue)
{
    const Yaml source = job.yaml(kGoodsSource)["goods"];
    if (source.size() != game::kGoodsClassCount)
        source.fail(fmt::format("the game has exactly {} classes of goods", game::kGoodsClassCount));
    out.writeInt(source.size());
    // The number of goods already in the catalogue is the id of the next, so the catalogue must
    // hold none at the start. The order is the file's, as in declareGoods().
    for (const auto& [name, goods] : source.entries())
        catalogue.goods.push_back(writeGoodsRow(job, out, goods, static_cast<GoodsId>(catalogue.goods.size())));
}

void declareEquipment(Plan& plan)
{
    for (const Design& design : designsOf(plan.yaml(kEquipmentSource))) {
        // A piece with "at" keeps exactly that id; for the others only the range is given.
        if (design.piece.has("at"))
            plan.names().pin("equipment", design.id, design.piece["at"].integer(0, kLastEquipmentId), design.piece);
        else
            plan.names().assign("equipment", design.id, 0, kLastEquipmentId, design.piece);
    }
}

void writeEquipment(Job& job, ByteWriter& out, Catalogue& catalogue)
{
    const Yaml source = job.yaml(kEquipmentSource);
    const Names::Table& ids = job.names("equipment");
    // Sorted by id, because rows are written in id order and not in the order of the designs.
    std::map<int, Design> byId;
    for (const Design& design : designsOf(source)) {
        // A design whose name has no id is left out.
        if (const auto id = ids.find(design.id); id != ids.end())
            byId.emplace(id->second, design);
    }
    // Ids are distinct and start at 0 or above, so there is no gap exactly when the highest is
    // below their number: 0, 1 and 3 fail, as 3 is not below 3. The size test comes first and
    // keeps rbegin() away from an empty map.
    if (byId.size() < kLeastEquipmentRows || byId.rbegin()->first >= std::ssize(byId))
        source.fail(fmt::format("the game needs at least {} pieces, with no gap in their ids", kLeastEquipmentRows));
    out.writeInt(std::ssize(byId));
    for (const auto& [id, design] : byId) {
        // With no gaps, the index in the catalogue equals the id, and other writers rely on that
        // when they call at().
        catalogue.equipment.push_back(writePiece(job, out, design, source["common"]));
    }
}

} // namespace content::gamedata
