#include "core/save/GameRecord.h"

#include "core/SharedInstance.h"
#include "core/save/HEROInfos.h"
#include "core/save/SaveFiles.h"
#include "core/save/WorldDocuments.h"

namespace game {
namespace {

constexpr std::string_view kProgressFiles[] = {"hero0P.yqdat", "hero1P.yqdat"};
constexpr std::string_view kDataFiles[] = {"hero0.yqdat", "hero1.yqdat"};
constexpr std::string_view kEquipmentFile = "equipment.yqdat";

struct HeroFile {
    std::string_view name;
    JsonArchive::Document document;
};

/// In the order of reading: the arena goods must be known before the goods that they replace.
std::array<HeroFile, 5> heroFiles(HEROInfos& saved, int heroId)
{
    return {{
        {kProgressFiles[heroId], [&saved](JsonArchive& json) { saved.progressDocument(json); }},
        {kDataFiles[heroId], [&saved](JsonArchive& json) { saved.dataDocument(json); }},
        {record::kArenaGoods, [&saved](JsonArchive& json) { saved.pkGoodsDocument(json); }},
        {kEquipmentFile, [&saved, heroId](JsonArchive& json) { saved.equipmentDocument(json, heroId); }},
        {record::kWallet, [&saved](JsonArchive& json) { saved.moneyDocument(json); }},
    }};
}

bool readFile(std::string_view file, const JsonArchive::Document& document)
{
    const std::optional<std::string> text = save::readJSONRecord(file);
    return text && JsonArchive::read(*text, file, document);
}

} // namespace

/// A save in the making. Nothing in memory changes until its files are committed.
struct GameRecord::Draft {
    void add(std::string_view file, const JsonArchive::Document& document)
    {
        files[file] = JsonArchive::write(document);
    }

    save::Files files;
    MessageInfo journal;
    bool withJournal = false;
};

GameRecord& GameRecord::sharedGameRecord()
{
    return SharedInstance<GameRecord>::get();
}

void GameRecord::purgeGameRecord()
{
    SharedInstance<GameRecord>::purge();
}

GameRecord::GameRecord() : m_heroes{std::make_unique<HEROInfos>(), std::make_unique<HEROInfos>()} {}

GameRecord::~GameRecord() = default;

bool GameRecord::saveRMS(std::initializer_list<std::string_view> names)
{
    Draft draft{.journal = journal};
    for (std::string_view name : names) {
        if (!draftRecord(name, draft))
            return false;
    }
    if (draft.withJournal)
        draft.add(record::kJournal, [&](JsonArchive& json) { draft.journal.document(json); });
    if (!save::commit(draft.files))
        return false;

    journal = std::move(draft.journal);
    if (draft.files.contains(kEquipmentFile))
        heroInfos(world().heroID).cleanMYSelf();
    if (draft.files.contains(record::kTeaching)) {
        ZoradVersion = TeachingInfos::kZoradVersion;
        teaching.cleanMYSelf();
    }
    return true;
}

bool GameRecord::draftRecord(std::string_view name, Draft& draft)
{
    if (name == record::kGameData && world().tutorialMode)
        return true;
    if (isOneOf(name, record::kGameData, record::kWallet, record::kArenaGoods)) {
        if (!world().hero) {
            logWarning("{}: there is no hero to save", name);
            return false;
        }
        draftHeroRecord(name, draft);
    } else if (name == record::kJournal) {
        draft.withJournal = true;
    } else if (name == record::kTeaching) {
        TeachingInfos finished = teaching;
        finished.updateMYSelf();
        int version = TeachingInfos::kZoradVersion;
        draft.add(name, [&](JsonArchive& json) { finished.document(json, version); });
    } else if (const JsonArchive::Document document = save::worldDocument(name)) {
        draft.add(name, document);
    } else {
        logError("There is no save record named \"{}\"", name);
        return false;
    }
    return true;
}

// Each of these files takes some of the journal's gains over, so the journal loses them in the same commit.
void GameRecord::draftHeroRecord(std::string_view name, Draft& draft)
{
    const int heroId = world().heroID;
    HEROInfos live;
    if (name == record::kGameData) {
        draft.journal.cleanAll();
        live.updateMYSelf();
        for (const HeroFile& file : heroFiles(live, heroId))
            draft.add(file.name, file.document);
    } else if (name == record::kWallet) {
        draft.journal.cleanMoney();
        live.updateMoney();
        draft.add(name, [&](JsonArchive& json) { live.moneyDocument(json); });
    } else {
        draft.journal.cleanPKGoods();
        live.updatePKGoods();
        draft.add(name, [&](JsonArchive& json) { live.pkGoodsDocument(json); });
    }
    draft.withJournal = true;
}

void GameRecord::readRMS(std::string_view name)
{
    if (name == record::kGameData) {
        for (int heroId = 0; heroId < kHeroCount; ++heroId) {
            for (const HeroFile& file : heroFiles(heroInfos(heroId), heroId))
                readFile(file.name, file.document);
        }
    } else if (name == record::kArenaGoods) {
        readFile(name, [&](JsonArchive& json) { heroInfos(world().heroID).pkGoodsDocument(json); });
    } else if (name == record::kJournal) {
        readFile(name, [&](JsonArchive& json) { journal.document(json); });
    } else if (name == record::kTeaching) {
        if (readFile(name, [&](JsonArchive& json) { teaching.document(json, ZoradVersion); }))
            world().setNeedTeaching(!teaching.finished);
    } else if (const JsonArchive::Document document = save::worldDocument(name)) {
        readFile(name, document);
    }
}

bool GameRecord::checkTeaching()
{
    readRMS(record::kTeaching);
    return teaching.finished;
}

bool GameRecord::IsFileExist(std::string_view file)
{
    return save::exists(file);
}

bool GameRecord::hasProgressFile(int heroId)
{
    return IsFileExist(kProgressFiles[heroId]);
}

} // namespace game
