/*
 * Loads the world-wide data from binary files, tables and XML dictionaries, and answers lookups in
 * the dictionaries. The loaders fill the fields of `GlobalData`; the lookups build a text key,
 * fetch the value and convert it or cut it into fields. They also work before `loadGlobleXML` or
 * after it has failed, since a null dictionary counts as one without the key.
 */
#include "core/data/GlobalData.h"

#include "core/ZTools.h"
#include "core/io/XMLParser.h"
#include "core/tables/TableReader.h"

namespace game {

namespace {

constexpr std::string_view kMassFile = "data/objmass.xml";
constexpr std::string_view kParticleFile = "data/particlesInfo.xml";
constexpr std::string_view kSummonFile = "data/summonInfo.xml";
constexpr std::string_view kBuffFile = "data/BuffInfo.xml";
constexpr std::string_view kEffectFile = "data/EffectInfo.xml";
constexpr std::string_view kVersionFile = "zoradVersion.xml";

// The cache is allocated at once, and no bytes of the file vouch for its length.
constexpr int kMaxAnimationCacheLength = 1 << 20;

bool loadRandomTable()
{
    return readAsset("data/random.bin",
                     [](DataInputStream& stream) { ZTools::setRandomTable(stream.readInts(ZTools::kPerTenThousand)); });
}

bool loadDictionary(std::string_view name, RefPtr<XMLParser>& dictionary)
{
    // The old dictionary is replaced even when parsing fails, so a failed load leaves null here
    // and not the former content.
    dictionary = XMLParser::parseWithFile(name);
    if (!dictionary)
        reportBadAsset(name, platform::files::exists(name) ? "is not well-formed XML" : "is missing");
    return dictionary != nullptr;
}

// An empty string stands for a missing entry, and the callers turn it into 0 or no fields. The
// file name serves only the log.
std::string requiredValue(const XMLParser* dictionary, std::string_view file, std::string_view key)
{
    if (const std::string* value = dictionary ? dictionary->getString(key) : nullptr)
        return *value;
    logError(R"("{}" has no entry "{}")", file, key);
    return {};
}

std::string facingKey(int id, bool facingLeft)
{
    // Both facings have their own entry: id 12 is looked up as "12L" or "12R".
    return fmt::format("{}{}", id, facingLeft ? 'L' : 'R');
}

} // namespace

bool GlobalData::loadConfig()
{
    return readAsset("config.bin", [this](DataInputStream& stream) {
        animationCacheLength = stream.readInt();
        stream.skip(2 * DataInputStream::kIntBytes);
        // Both ends are allowed: 0 slots and 1048576 slots pass.
        if (animationCacheLength < 0 || animationCacheLength > kMaxAnimationCacheLength)
            stream.reject("holds an impossible cache length");
    });
}

bool GlobalData::loadGameData(const std::function<void(DataInputStream&)>& readMissions)
{
    return readAsset("gameData.bin", [&](DataInputStream& stream) {
        read(stream);
        // After a failure the stream need not stand at the missions, so their reader must not
        // start.
        if (!stream.failed())
            readMissions(stream);
    });
}

bool GlobalData::loadGlobleXML()
{
    // The chain stops at the first failure; the dictionaries after it keep what they held before.
    return loadRandomTable() && loadDictionary("data/objTypeName.xml", objectTypeNames) &&
           loadDictionary(kMassFile, objectMasses) && loadDictionary(kParticleFile, particleInfos) &&
           loadDictionary(kSummonFile, summonInfos) && loadDictionary(kBuffFile, buffInfos) &&
           loadDictionary(kEffectFile, effectInfos) && loadDictionary(kVersionFile, versionInfo);
}

bool GlobalData::loadMonsterTypeFactorArray()
{
    // Rows are appended, so without this a second load would double the table and the new rows
    // would come after the old.
    monsterRanks.clear();
    return readTable("data/MonsterRank.bin", [this](RowReader& row) {
        for (int& percent : monsterRanks.emplace_back())
            percent = row.raw();
    });
}

bool GlobalData::loadDefaultDuplicate()
{
    duplicates.clear();
    // The record is in the list before it is read, and its place there follows the row order.
    return readTable("data/Duplicate.bin",
                     [this](RowReader& row) { duplicates.emplace_back(makeRef<DuplicateInfos>())->read(row); });
}

std::optional<std::string> GlobalData::objectTypeName(int classId) const
{
    // A missing name is an expected answer here, so unlike the lookups through `requiredValue`
    // this one logs nothing.
    const std::string* name = objectTypeNames ? objectTypeNames->getString(std::to_string(classId)) : nullptr;
    return name ? std::optional(*name) : std::nullopt;
}

std::string GlobalData::version() const
{
    return requiredValue(versionInfo, kVersionFile, "version");
}

std::string GlobalData::channel() const
{
    return requiredValue(versionInfo, kVersionFile, "channel");
}

int GlobalData::objectMass(int animationRow) const
{
    return ZTools::toInt(requiredValue(objectMasses, kMassFile, std::to_string(animationRow)));
}

GlobalData::Fields GlobalData::particleFields(int id, bool facingLeft) const
{
    return splitValue(requiredValue(particleInfos, kParticleFile, facingKey(id, facingLeft)));
}

GlobalData::Fields GlobalData::effectFields(int id, bool facingLeft) const
{
    return splitValue(requiredValue(effectInfos, kEffectFile, facingKey(id, facingLeft)));
}

GlobalData::Fields GlobalData::summonFields(int id) const
{
    return splitValue(requiredValue(summonInfos, kSummonFile, std::to_string(id)));
}

GlobalData::Fields GlobalData::buffFields(int buffId) const
{
    return splitValue(requiredValue(buffInfos, kBuffFile, std::to_string(buffId)));
}

GlobalData::Fields GlobalData::splitValue(std::string_view value)
{
    // "3,5," is cut into "3", "5" and "", and loses the last. An empty value is one empty field,
    // which goes too. Only one field is dropped, and empty ones in the middle stay, so the
    // positions of the others hold.
    Fields fields = ZTools::split(value, ",");
    if (fields.back().empty())
        fields.pop_back();
    return fields;
}

} // namespace game
