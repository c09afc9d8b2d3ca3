#include "core/save/GameRecord.h"

#include "core/SharedInstance.h"
#include "core/ZTools.h"
#include "core/input/GameControl.h"
#include "core/input/KeyCondition.h"
#include "core/save/HEROInfos.h"
#include "core/save/SaveFiles.h"
#include "core/save/WorldDocuments.h"
#include "core/text/MessageTips.h"
#include "forms/frmManager.h"
#include "platform/base/Disk.h"
#include "platform/base/Files.h"

#include <algorithm>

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

/// A hero's save, and the journal of what was given since it was written: none of them means much without the others.
constexpr std::string_view kHeroSave[] = {kProgressFiles[0],   kDataFiles[0],  kProgressFiles[1], kDataFiles[1],
                                          record::kArenaGoods, kEquipmentFile, record::kWallet,   record::kJournal};

bool isOfHeroSave(std::string_view file)
{
    return std::ranges::find(kHeroSave, file) != std::end(kHeroSave);
}

/// What the player calls each file.
constexpr std::pair<std::string_view, std::string_view> kDescriptions[] = {
    {kProgressFiles[0], "第一位英雄的进度"},
    {kDataFiles[0], "第一位英雄的等级与技能"},
    {kProgressFiles[1], "第二位英雄的进度"},
    {kDataFiles[1], "第二位英雄的等级与技能"},
    {record::kArenaGoods, "竞技场物品"},
    {kEquipmentFile, "装备与物品"},
    {record::kWallet, "金币与钻石"},
    {record::kJournal, "未入账的奖励"},
    {record::kTeaching, "新手教学"},
    {record::kNetObject, "玩家资料"},
    {record::kDailyReward, "每日奖励"},
    {record::kArenaCounters, "竞技场次数"},
    {record::kTimeLimitedCounters, "限时副本次数"},
    {record::kFeedback, "意见反馈"},
    {record::kEventReward, "活动奖励"},
    {record::kChapterAward, "章节奖励"},
    {record::kWelfare, "抽奖与福利"},
};

constexpr std::size_t kNamesInABox = 4;

std::string describe(std::string_view file)
{
    const auto* entry = std::ranges::find(kDescriptions, file, &std::pair<std::string_view, std::string_view>::first);
    return entry == std::end(kDescriptions) ? std::string(file) : std::string(entry->second);
}

/// A question or a box that waits for a touch, a dialog of the story, a lesson or a closed gate: a box of ours would
/// hide it, take its layout or wait for a touch that cannot come. A caption of a script lies above every box.
bool screenIsBusy()
{
    const ZGame& game = world();
    const bool dialogState = isOneOf(game.curState, GameState::Booting, GameState::Loading, GameState::TrailerRun,
                                     GameState::ScriptDialog, GameState::SelectDialog, GameState::ScriptViewSpot);
    const bool dialogShown =
        std::ranges::any_of(std::initializer_list<FormId>{FormId::Question, FormId::MessageBox, FormId::StoryDialog,
                                                          FormId::PlainStoryDialog},
                            [](FormId id) { return shownForm(id) != nullptr; });
    return dialogState || dialogShown || !shownForm(FormId::Overlay) || game.keyCondition->active ||
           game.gameControl->isNeedCheck() || !game.messageTips->captions().empty();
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
    const bool saved = commitRecords(names);
    if (saved)
        m_saveFailure = Failure::None;
    else if (m_saveFailure == Failure::None)
        m_saveFailure = Failure::Untold;
    return saved;
}

bool GameRecord::commitRecords(std::initializer_list<std::string_view> names)
{
    Draft draft{.journal = journal};
    for (std::string_view name : names) {
        if (!draftRecord(name, draft))
            return false;
    }
    if (draft.withJournal)
        draft.add(record::kJournal, [&](JsonArchive& json) { draft.journal.document(json); });
    for (const auto& [file, json] : draft.files) {
        if (m_locked.contains(file)) {
            logWarning("{}: is not saved, so that the file that could not be read stays as it is", file);
            return false;
        }
    }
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
        readTeaching();
    } else if (const JsonArchive::Document document = save::worldDocument(name)) {
        readFile(name, document);
    }
}

void GameRecord::readTeaching()
{
    const Reading reading =
        readFile(record::kTeaching, [&](JsonArchive& json) { teaching.document(json, ZoradVersion); });
    if (reading == Reading::Missing)
        return;
    if (reading != Reading::Whole) {
        // Only the end of the tutorial writes this file, so a file that is there says that the tutorial is over.
        teaching.finished = true;
        ZoradVersion = TeachingInfos::kZoradVersion;
        // A whole one in its place, so that the next start has no cause to play the tutorial again.
        if (m_kept.contains(record::kTeaching)) {
            const TeachingInfos read = teaching;
            saveRMS(record::kTeaching);
            teaching = read;
        }
    }
    world().setNeedTeaching(!teaching.finished);
}

GameRecord::Reading GameRecord::readFile(std::string_view file, const JsonArchive::Document& document)
{
    save::Found found = save::readRecord(file);
    Reading reading = Reading::Missing;
    switch (found.state) {
    case save::Found::State::Missing:
        return Reading::Missing;
    case save::Found::State::Damaged:
        reading = Reading::Damaged;
        break;
    case save::Found::State::Unreadable:
        reading = Reading::Unreadable;
        break;
    case save::Found::State::Whole: {
        int problems = 0;
        if (!JsonArchive::read(found.json, file, document, &problems))
            reading = Reading::Damaged;
        else
            reading = problems > 0 ? Reading::Partial : Reading::Whole;
        break;
    }
    }
    if (reading != Reading::Whole)
        keepUnread(file, reading);
    return reading;
}

void GameRecord::keepUnread(std::string_view file, Reading reading)
{
    // A second read in this run has nothing new to tell. When it took nothing, though, the file may since hold what
    // this run saved: it stays as it is, and its hero does not start anew over the rest.
    if (!m_reported.emplace(file).second) {
        if (reading != Reading::Partial && save::exists(file))
            m_locked.emplace(file);
        return;
    }
    // What was read of a file with a few bad members is in use and is written back whole, so a copy is enough; so it is
    // for the teaching record, which gets a whole one at once. A file that holds nothing goes out of the way.
    const bool move = reading == Reading::Damaged && file != record::kTeaching;
    bool kept = reading != Reading::Unreadable;
    if (kept && isOfHeroSave(file)) {
        // A save of the hero writes over the rest of it, with whatever the hero has become meanwhile. The rest goes
        // first: once the file itself has gone, a start after a crash would not know that the rest must be kept.
        for (std::string_view other : kHeroSave) {
            if (other != file && !m_locked.contains(other) && save::exists(other) && !keep(other, false))
                m_locked.emplace(other);
        }
    }
    kept = kept && keep(file, move);
    if (!kept)
        m_locked.emplace(file);
    logWarning("{}: the save file is {}", file, kept ? "kept in " + m_keptFolder : "left as it is, and is not saved");
    using enum Unread::Kind;
    const Unread::Kind kind = reading == Reading::Unreadable ? Unreadable
                              : reading == Reading::Partial  ? Partly
                                                             : Damaged;
    m_untold.push_back({std::string(file), kept ? kind : Unreadable, kept});
    // Such a record stands alone, and what was read of it goes back whole; no hero needs to be about for it.
    if (kept && kind == Partly && !isOfHeroSave(file) && file != record::kTeaching)
        saveRMS(file);
}

bool GameRecord::keep(std::string_view file, bool move)
{
    if (m_kept.contains(file) && !move)
        return true;
    if (m_keptFolder.empty()) {
        const std::tm now = ZTools::GetCalendar(ZTools::GetTime());
        const std::string stem = fmt::format("damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", now.tm_year + 1900,
                                             now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
        const auto names = platform::disk().list(platform::files::writableFolder());
        if (!names)
            return false;
        m_keptFolder = stem;
        for (int n = 2; std::ranges::count(*names, m_keptFolder) > 0; ++n)
            m_keptFolder = fmt::format("{}-{}", stem, n);
    }
    if (!save::keep(m_keptFolder, file, move))
        return false;
    m_kept.emplace(file);
    return true;
}

bool GameRecord::canStart(int heroId) const
{
    return std::ranges::none_of(kHeroSave, [&](std::string_view file) {
        const bool ofOtherHero = file == kProgressFiles[1 - heroId] || file == kDataFiles[1 - heroId];
        return !ofOtherHero && m_locked.contains(file);
    });
}

void GameRecord::tellPlayer()
{
    const bool failure = m_saveFailure == Failure::Untold;
    if ((m_untold.empty() && !failure) || screenIsBusy())
        return;
    // One kind of trouble a box, so that the text fits; the next box follows once this one is gone.
    std::vector<std::string> files;
    std::string text = "存档失败，当前进度未能保存！请检查存储空间与权限，游戏会在下次存档时再试。";
    if (!m_untold.empty()) {
        const Unread::Kind kind = m_untold.front().kind;
        std::string names;
        for (const Unread& unread : m_untold) {
            if (unread.kind != kind)
                continue;
            if (files.size() < kNamesInABox)
                names += (files.empty() ? "" : "、") + describe(unread.file);
            files.push_back(unread.file);
        }
        if (files.size() > kNamesInABox)
            names += fmt::format("等{}项", files.size());
        const std::string_view said =
            kind == Unread::Kind::Damaged ? "」已损坏，无法读取。原文件已完整保留，这部分将从头开始。"
            : kind == Unread::Kind::Partly ? "」部分损坏，能读取的内容已恢复，原文件已完整保留。"
                                           : "」暂时无法读取，原文件保持不动。请重新启动游戏后再试。";
        text = "存档「" + names + std::string(said);
    }
    frmBase* box = showForm(FormId::MessageBox, GbkText::fromUtf8(text));
    if (!box)
        return;
    // Told once the player has seen it: a box that another one replaced is shown again.
    box->addListenerCallBack([files = std::move(files)](FormResult) { sharedGameRecord().told(files); });
}

void GameRecord::told(const std::vector<std::string>& files)
{
    if (files.empty() && m_saveFailure == Failure::Untold)
        m_saveFailure = Failure::Told;
    std::erase_if(m_untold, [&](const Unread& unread) { return std::ranges::count(files, unread.file) > 0; });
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
