// Merchants and drops: the lists through which items reach the player.

#include "gamedata/Fields.h"
#include "gamedata/Sections.h"
#include "tables/Columns.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace content::gamedata {

namespace {

constexpr const char* kMerchantsSource = "game/merchants.yaml";
constexpr const char* kDropsSource = "game/drops.yaml";

// The order matches the choices in kindOf, and writeMerchant writes the number itself, so the
// order must not change.
enum MerchantKind { Ordinary, Exploit, Tower };
/// The positions at which screens expect a merchant.
constexpr std::pair<int, MerchantKind> kFixedMerchants[]{{10, Exploit}, {12, Tower}};
constexpr int kRareItems = 3;

// Weights count hundredths of a percent, so the smallest share, 0.01 percent, is a weight of 1.
constexpr int kWholeWeight = 10000;
constexpr int kWeightPerPercent = 100;
/// The drop groups that the results screen and the sacrifice draw from.
constexpr std::pair<int, int> kFixedDropGroups[]{{16, 22}, {31, 34}, {71, 76}, {104, 111}, {120, 120}};
// Every prize of this group must also have a price in money or diamonds; other groups take items
// without one.
constexpr int kPaidBoxGroup = 17;

// The values index kPrizeKinds and are stored in the table entries, so both lists must keep the
// same order.
enum PrizeKind { Equipment, Goods };
constexpr std::array<std::string_view, 2> kPrizeKinds{"equipment", "goods"};

const Ware& wareOf(const Catalogue& catalogue, PrizeKind kind, int id)
{
    // Both branches name objects that share the base Ware, so the result refers into the catalogue
    // and not to a copy. The goods and equipment must have been written before, or `at` throws.
    return kind == Goods ? catalogue.goods.at(id) : catalogue.equipment.at(id);
}

bool hasPrice(const Ware& ware, MerchantKind merchant)
{
    // For ordinary merchants the currency decides; the other two kinds look for a price above zero
    // in their own field.
    if (merchant == Ordinary)
        return game::isOneOf(ware.currency, game::Currency::Money, game::Currency::Diamond);
    return (merchant == Exploit ? ware.exploitPrice : ware.towerPrice) > 0;
}

/// The items that a list of names and patterns stands for. With `soldBy`, each must have a price there.
std::vector<int> itemsOf(Job& job, const Yaml& list, PrizeKind kind, const Catalogue& catalogue,
                         std::optional<MerchantKind> soldBy)
{
    // The ids follow the order of the patterns, and one that two patterns match appears twice.
    std::vector<int> ids;
    for (const Yaml& pattern : list.items()) {
        for (const int id : numbersMatching(job, kPrizeKinds[kind], pattern)) {
            // Without `soldBy` the catalogue is not consulted at all. The error is put on the
            // pattern, which shows the entry at fault.
            if (soldBy && !hasPrice(wareOf(catalogue, kind, id), *soldBy))
                pattern.fail("has no price in a currency that is taken here");
            ids.push_back(id);
        }
    }
    return ids;
}

void appendEntries(std::vector<TableWriter::Entry>& entries, PrizeKind kind, const std::vector<int>& ids)
{
    for (const int id : ids)
        entries.push_back({kind, id});
}

MerchantKind kindOf(const Yaml& merchant)
{
    // A merchant that names no currency takes the ordinary ones.
    return static_cast<MerchantKind>(merchant["currency"].choiceOr(Ordinary, {"own", "exploit", "tower"}));
}

void writeMerchant(Job& job, ByteWriter& out, TableWriter& extras, const Yaml& merchant, const Catalogue& catalogue)
{
    merchant.allowKeys({"name", "currency", "goods", "equipment", "rare"});
    const MerchantKind kind = kindOf(merchant);
    // A row with both lists, or with neither, would shift the positions that scripts and screens use.
    const PrizeKind sells = merchant.has("goods") ? Goods : Equipment;
    const std::vector<int> stock = itemsOf(job, merchant[kPrizeKinds[sells]], sells, catalogue, kind);
    // With neither list, `sells` falls to equipment and the stock stays empty; with both, goods
    // are chosen and the second test fails. An empty list is refused as well.
    if (stock.empty() || (sells == Goods && merchant.has("equipment")))
        merchant.fail("a merchant sells either goods or equipment");
    std::vector<TableWriter::Entry> rare;
    appendEntries(rare, sells, itemsOf(job, merchant["rare"], sells, catalogue, kind));
    if (kind == Ordinary && rare.size() < kRareItems)
        merchant.fail("an ordinary merchant needs at least three rare items");
    // Every merchant gets a row, even with no rare items, so that rows here match the positions in
    // the section.
    extras.row(merchant.key().text()).list(rare);

    out.writeString(merchant["name"]).writeString(std::to_string(kind));
    out.writeInt(0).writeInt(0); // A number and a list that nothing reads.
    // Both lists are always written, with the unsold one empty, so all merchants have the same
    // layout.
    writeInts(out, sells == Goods ? stock : std::vector<int>());
    writeInts(out, sells == Equipment ? stock : std::vector<int>());
}

/// Makes a rate group of each pool and weight that a drop group asks for.
class DropWriter {
public:
    // The writer keeps references to the job and the catalogue, so both must outlive it.
    DropWriter(Job& job, Yaml pools, const Catalogue& catalogue)
        : m_job(job), m_pools(std::move(pools)), m_catalogue(catalogue)
    {
    }

    void addGroup(const Row& row)
    {
        std::vector<TableWriter::Entry> rateGroups;
        int total = 0;
        for (const auto& [pool, percent] : row.values["percent"].entries()) {
            // Rounding is needed because a product may fall just short: 0.29 * 100 comes out
            // slightly below 29 and would be cut to 28.
            const int weight = static_cast<int>(std::round(percent.number(0.01, 100) * kWeightPerPercent));
            total += weight;
            // The prizes are worked out even if the rate group exists already, so the price check
            // for the paid box also runs on a pool that an earlier group used.
            const auto prizes =
                prizesOf(percent.key(), row.index == kPaidBoxGroup ? std::optional(Ordinary) : std::nullopt);
            // The size is taken before the insertion, so new pairs are numbered 0, 1, 2 and so on.
            // Two groups that ask for one pool at 25 percent share a rate group; at 30 percent the
            // pool gets another.
            const auto [known, isNew] = m_rateRows.try_emplace({pool, weight}, static_cast<int>(m_rateRows.size()));
            // A row is added exactly when a number is given out, which keeps the numbers equal to
            // the row positions in the table.
            if (isNew)
                m_rates.row(pool).raw(weight).list(prizes).number(0);
            rateGroups.push_back({.id = known->second});
        }
        // The sum must be exact: three shares of 33.33 make 9999 and are refused, so one has to be
        // 33.34. A row without values is let through as an empty group.
        if (row.values && total != kWholeWeight)
            row.values.allowKeys({"percent"}).fail("the percentages must add up to 100");
        // Empty rows are written too, since scripts and screens refer to a group by its position.
        m_groups.row(row.id.textOr("")).list(rateGroups);
    }

    // Nothing reaches the files until this call, which belongs after the last group.
    void finish()
    {
        m_job.write("data/RateGroup.bin", m_rates.bytes());
        m_job.write("data/DropGroup.bin", m_groups.bytes());
    }

private:
    std::vector<TableWriter::Entry> prizesOf(const Yaml& name, std::optional<MerchantKind> soldBy)
    {
        const Yaml pool = m_pools[name.text()].allowKeys(kPrizeKinds);
        std::vector<TableWriter::Entry> prizes;
        for (const PrizeKind kind : {Equipment, Goods})
            appendEntries(prizes, kind, itemsOf(m_job, pool[kPrizeKinds[kind]], kind, m_catalogue, soldBy));
        // An unknown pool name and a pool without items both end here with no prizes.
        if (prizes.empty())
            name.fail("is no pool, or an empty one");
        return prizes;
    }

    Job& m_job;
    Yaml m_pools;
    const Catalogue& m_catalogue;
    std::map<std::pair<std::string, int>, int> m_rateRows;
    TableWriter m_rates;
    TableWriter m_groups;
};

} // namespace

void declareMerchants(Plan& plan)
{
    declareKeys(plan, "merchant", plan.yaml(kMerchantsSource).allowKeys({"merchants"})["merchants"]);
}

void writeMerchants(Job& job, ByteWriter& out, const Catalogue& catalogue)
{
    const Yaml source = job.yaml(kMerchantsSource)["merchants"];
    const auto merchants = source.entries();
    for (const auto& [position, kind] : kFixedMerchants) {
        // The length is tested first, so a short list fails with this message and is not read past
        // its end.
        if (position >= std::ssize(merchants) || kindOf(merchants[position].second) != kind)
            source.fail("counted from 0, merchant 10 takes exploit and merchant 12 tower value");
    }
    TableWriter extras;
    out.writeInt(std::ssize(merchants));
    for (const auto& [name, merchant] : merchants)
        writeMerchant(job, out, extras, merchant, catalogue);
    job.write("data/MerExtrat.bin", extras.bytes());
}

void declareDrops(Plan& plan)
{
    for (const Row& row : expandRows(plan.yaml(kDropsSource).allowKeys({"pools", "rows"}))) {
        if (row.id)
            plan.names().pin("dropGroup", row.id.text(), row.index, row.id);
    }
}

void writeDrops(Job& job, const Catalogue& catalogue)
{
    const Yaml source = job.yaml(kDropsSource);
    const std::vector<Row> rows = expandRows(source);
    for (const auto& [first, last] : kFixedDropGroups) {
        // Both ends of a range count, so `{120, 120}` is one row and the source needs at least
        // 121. Rows outside these ranges may be empty.
        for (int index = first; index <= last; ++index) {
            if (index >= std::ssize(rows) || !rows[index].values)
                source["rows"].fail(fmt::format("a screen draws from row {}, which is missing", index));
        }
    }
    DropWriter writer(job, source["pools"], catalogue);
    for (const Row& row : rows)
        writer.addGroup(row);
    writer.finish();
}

} // namespace content::gamedata
