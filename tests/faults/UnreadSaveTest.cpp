#include "core/ZTools.h"
#include "core/save/HEROInfos.h"
#include "core/text/MessageTips.h"
#include "core/world/RewardState.h"
#include "tests/faults/FaultyDisk.h"
#include "tests/support/SaveTest.h"

#include <regex>
#include <set>

namespace game {
namespace {

using Folder = std::map<std::string, std::string>;

constexpr std::string_view kRecords[] = {record::kTeaching,    record::kNetObject,     record::kGameData,
                                         record::kDailyReward, record::kArenaCounters, record::kTimeLimitedCounters,
                                         record::kFeedback,    record::kEventReward,   record::kChapterAward,
                                         record::kWelfare};
/// What a save of the hero writes.
const std::set<std::string> kHeroSave = {"hero0P.yqdat",  "hero0.yqdat",     "hero1P.yqdat",  "hero1.yqdat",
                                         "pkGoods.yqdat", "equipment.yqdat", "taxFile.yqdat", "sms.yqdat"};
constexpr int kLevel = 32;
constexpr int kMoney = 4321;
constexpr int kGift = 100;

/// A disk on which one file cannot be read, as after an I/O error or without the right to read it.
class UnreadableFile : public platform::Disk {
public:
    explicit UnreadableFile(std::string file) : m_file("/" + std::move(file)) { platform::setDisk(this); }
    ~UnreadableFile() override { platform::setDisk(nullptr); }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    std::optional<std::string> read(const std::string& path, bool& absent) override
    {
        absent = false;
        return path.ends_with(m_file) ? std::nullopt : Disk::read(path, absent);
    }

private:
    std::string m_file;
};

/// A save folder that only lets itself be read.
class ReadOnlyFolder : public platform::Disk {
public:
    ReadOnlyFolder() { platform::setDisk(this); }
    ~ReadOnlyFolder() override { platform::setDisk(nullptr); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    File create(const std::string&) override { return nullptr; }
    bool rename(const std::string&, const std::string&) override { return false; }
    bool remove(const std::string&) override { return false; }
    bool makeFolder(const std::string&) override { return false; }
};

/// A seasoned hero with every record saved, and a gift in the journal since.
class UnreadSaveTest : public SaveTest {
protected:
    // The small world of other save tests would make the records of the real one look damaged.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        startIn(kTestFieldLevel);
        hero().levelUP(kLevel);
        hero().setMoney(kMoney);
        hero().createAWeapon(5);
        hero().addAGoods(3, 2);
        // Today's welfare was taken, so that the menu does not open it and save it anew.
        world().rewards->lastNewRewardReceiveTime = ZTools::GetTime();
        for (std::string_view name : kRecords)
            ASSERT_TRUE(store().saveRMS(name));
        hero().addMoney(kGift, false);
        store().journal.addMoney(kGift);
        ASSERT_TRUE(store().saveRMS(record::kJournal));
        m_original = records();
        ASSERT_EQ(m_original.size(), 15u);
        restart();
    }

    /// The records in the save folder.
    Folder records() const
    {
        Folder files;
        for (const auto& entry : std::filesystem::directory_iterator(m_options.saveFolder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".yqdat")
                files[entry.path().filename()] = bytesOf(entry.path().filename().string());
        }
        return files;
    }
    /// Each file that was kept, by name, with the bytes of every copy of it.
    std::map<std::string, std::set<std::string>> kept() const
    {
        std::map<std::string, std::set<std::string>> files;
        for (const auto& folder : std::filesystem::directory_iterator(m_options.saveFolder)) {
            if (!folder.is_directory() || !folder.path().filename().string().starts_with("damaged-"))
                continue;
            for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
                std::ifstream stream(entry.path(), std::ios::binary);
                files[entry.path().filename()].emplace(std::istreambuf_iterator<char>(stream),
                                                       std::istreambuf_iterator<char>());
            }
        }
        return files;
    }
    void putBack()
    {
        for (const auto& entry : std::filesystem::directory_iterator(m_options.saveFolder)) {
            if (entry.path().extension() == ".yqdat" || entry.path().filename().string().starts_with("damaged-"))
                std::filesystem::remove_all(entry.path());
        }
        for (const auto& [file, bytes] : m_original)
            putBytes(file, bytes);
    }

    /// Waits for the notice about the saves, checks that it names what it should, and taps it away.
    void readNotice(const std::vector<std::string>& texts)
    {
        // A caption of the town's script goes first.
        ASSERT_TRUE(tickUntil([] { return shownForm(FormId::MessageBox) != nullptr; }, 1000));
        tick(kTicksPerSecond);
        for (const std::string& text : texts)
            EXPECT_TRUE(shows(text)) << text;
        click("BTN_BG");
        tick();
        EXPECT_FALSE(shownForm(FormId::MessageBox));
    }
    /// From the main menu into the town, as the player does, and on to its save.
    void playToTheTown()
    {
        closeForm(FormId::MainMenu);
        world().Enter2GameModeNormal(0);
        awaitLevel(kTownLevel);
        tick(kTicksPerSecond);
    }

    void refusesHero0()
    {
        closeForm(FormId::MainMenu);
        showForm(FormId::SelectHero);
        tick(3 * kTicksPerSecond);
        click("BTN_HERO0");
        click("BTN_ENTERGAME");
        tick(5);
        EXPECT_TRUE(shownForm(FormId::SelectHero));
        EXPECT_TRUE(shows("该英雄的存档暂时无法读取"));
    }

    /// The hero's level, and its money with what the journal still owes it, after a start on the files.
    std::pair<int, int> heroAsRead()
    {
        const HEROInfos& saved = store().heroInfos(0);
        return {saved.objLevel, saved.money + store().journal.money};
    }

    Folder m_original;
};

std::string jsonOf(const std::string& bytes)
{
    return ParseData(bytes.substr(8));
}

/// The file with another JSON text, in a whole container.
std::string withJson(const std::string& bytes, std::string_view json)
{
    const std::string text = EnCodingData(json);
    std::string container = bytes.substr(0, 4);
    for (int shift : {24, 16, 8, 0})
        container += static_cast<char>(text.size() >> shift);
    return container + text;
}

struct Damage {
    const char* name;
    /// None makes the file unreadable.
    std::function<std::string(const std::string& bytes)> apply;

    friend void PrintTo(const Damage& damage, std::ostream* stream) { *stream << damage.name; }
};

class DamagedRecordTest : public UnreadSaveTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecordTest, IsKeptAndToldWhileEveryOtherRecordSurvivesTheNextSave)
{
    const bool unreadable = GetParam().apply == nullptr;
    for (const auto& [file, bytes] : m_original) {
        SCOPED_TRACE(file);
        putBack();
        if (!unreadable)
            putBytes(file, GetParam().apply(bytes));
        const std::string damaged = bytesOf(file);
        std::optional<UnreadableFile> disk;
        if (unreadable)
            disk.emplace(file);
        restart();
        readNotice({unreadable                                          ? "暂时无法读取"
                    : GetParam().name == std::string_view("WrongTypes") ? "部分损坏"
                                                                        : "已损坏"});
        // A hero whose save is only out of reach for a while does not begin anew.
        const bool ofHero0 = kHeroSave.contains(file) && file.find('1') == std::string::npos;
        EXPECT_EQ(store().canStart(0), !(unreadable && ofHero0));
        if (store().canStart(0)) {
            playToTheTown();
        } else {
            refusesHero0();
        }
        disk.reset();
        restart();

        EXPECT_FALSE(shownForm(FormId::MessageBox)) << "told again";
        const Folder now = records();
        const auto keptFiles = kept();
        const auto isKept = [&](const std::string& name, const std::string& content) {
            return keptFiles.contains(name) && keptFiles.at(name).contains(content);
        };
        EXPECT_TRUE((now.contains(file) && now.at(file) == damaged) || isKept(file, damaged));
        for (const auto& [other, original] : m_original) {
            if (other == file)
                continue;
            const bool unchanged = now.contains(other) && now.at(other) == original;
            // The hero's own save is written again, and goes on where it was; beside damage of its own, it is kept.
            if (kHeroSave.contains(other) && kHeroSave.contains(file)) {
                EXPECT_TRUE(unchanged || isKept(other, original)) << other;
            } else if (!kHeroSave.contains(other)) {
                EXPECT_TRUE(unchanged) << other;
            }
        }
        if (!kHeroSave.contains(file)) {
            EXPECT_EQ(heroAsRead(), std::pair(kLevel, kMoney + kGift));
        }
    }
}

TEST_F(UnreadSaveTest, AFailedSaveIsToldOnceUntilOneSucceedsAndPlayGoesOn)
{
    const auto saveInTown = [this](bool toldNow) {
        world().send(kTownLevel);
        awaitLevel(kTownLevel);
        if (toldNow) {
            readNotice({"存档失败", "未能保存"});
        } else {
            ASSERT_TRUE(tickUntil([] { return world().messageTips->captions().empty(); }, 1000));
            tick(kTicksPerSecond);
            EXPECT_FALSE(shownForm(FormId::MessageBox));
        }
        EXPECT_EQ(world().curState, GameState::Run);
    };
    std::optional<ReadOnlyFolder> readOnly(std::in_place);
    playToTheTown();
    readNotice({"存档失败", "未能保存"});
    EXPECT_TRUE(logged("could not be saved"));
    saveInTown(false);
    EXPECT_TRUE(records() == m_original);
    // A save that succeeds ends the failure; the next one is told again.
    readOnly.reset();
    saveInTown(false);
    EXPECT_TRUE(records() != m_original);
    readOnly.emplace();
    saveInTown(true);
}

// A file that was told once and written again since is read back by the return to the main menu.
TEST_F(UnreadSaveTest, AFileThatFailsAgainAfterItsSaveKeepsItsHeroFromStartingAnew)
{
    static const std::regex kFirstNumber(R"(":-?\d+)");
    const std::string json = ParseData(m_original.at("hero0P.yqdat").substr(8));
    putBytes("hero0P.yqdat",
             withJson(m_original.at("hero0P.yqdat"),
                      std::regex_replace(json, kFirstNumber, "\":[null]", std::regex_constants::format_first_only)));
    restart();
    readNotice({"部分损坏"});
    playToTheTown();
    ASSERT_TRUE(store().canStart(0));
    for (const bool unreadable : {true, false}) {
        SCOPED_TRACE(unreadable);
        std::optional<UnreadableFile> disk;
        if (unreadable)
            disk.emplace("hero0P.yqdat");
        else
            putBytes("hero0P.yqdat", "");
        store().readRMS(record::kGameData);
        EXPECT_FALSE(store().canStart(0));
    }
}

// The process dies at each operation on the disk while it puts a damaged file aside; the next start goes on to a save.
TEST_F(UnreadSaveTest, AKillWhileADamagedSaveIsKeptLosesNothing)
{
    const std::string damaged = m_original.at("hero0P.yqdat").substr(0, 20);
    for (int operation = 0;; ++operation) {
        SCOPED_TRACE(operation);
        putBack();
        putBytes("hero0P.yqdat", damaged);
        std::optional<FaultyDisk> disk(std::in_place, Fault::Crash, operation);
        restart();
        const bool struck = disk->struck();
        disk.reset();
        if (!struck)
            break;
        restart();
        playToTheTown();

        const Folder now = records();
        const auto keptFiles = kept();
        const auto isThere = [&](const std::string& file, const std::string& bytes) {
            return (now.contains(file) && now.at(file) == bytes) ||
                   (keptFiles.contains(file) && keptFiles.at(file).contains(bytes));
        };
        EXPECT_TRUE(isThere("hero0P.yqdat", damaged));
        for (const auto& [file, original] : m_original) {
            if (file != "hero0P.yqdat") {
                EXPECT_TRUE(isThere(file, original)) << file;
            }
        }
        // What a kept folder holds under a file's name is that file as it was found, never a part of it.
        for (const auto& [file, copies] : keptFiles) {
            if (!file.ends_with(".yqdat"))
                continue;
            for (const std::string& bytes : copies)
                EXPECT_TRUE(bytes == (file == "hero0P.yqdat" ? damaged : m_original.at(file))) << file;
        }
    }
}

class FaultAtStartTest : public UnreadSaveTest, public testing::WithParamInterface<Fault> {};

// Each operation on the disk, in turn, fails once or for good, from the start to the first save in the town.
TEST_P(FaultAtStartTest, LosesNothing)
{
    for (int operation = 0;; ++operation) {
        SCOPED_TRACE(operation);
        putBack();
        std::optional<FaultyDisk> disk(std::in_place, GetParam(), operation);
        restart();
        tick();
        if (store().canStart(0)) {
            playToTheTown();
            EXPECT_EQ(hero().level, kLevel);
        }
        const bool struck = disk->struck();
        // Whatever could not be read or saved is told.
        if (logged("could not be saved") || logged("is not saved") || logged("is left as it is")) {
            EXPECT_TRUE(tickUntil([] { return shownForm(FormId::MessageBox) != nullptr; }, 1000));
        }
        disk.reset();
        if (!struck)
            break;
        restart();
        EXPECT_EQ(heroAsRead(), std::pair(kLevel, kMoney + kGift));
        const Folder now = records();
        for (const auto& [file, original] : m_original) {
            if (!kHeroSave.contains(file)) {
                EXPECT_TRUE(now.contains(file) && now.at(file) == original) << file;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultAtStartTest, testing::Values(Fault::FailedWrite, Fault::BrokenDisk),
                         [](const auto& test) {
                             return test.param == Fault::BrokenDisk ? "BrokenDisk" : "FailedOnce";
                         });

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedRecordTest,
    testing::Values(Damage{"Empty", [](auto&) { return std::string(); }},
                    Damage{"CutShort", [](auto& bytes) { return bytes.substr(0, bytes.size() / 2); }},
                    Damage{"BadBase64",
                           [](auto& bytes) { return bytes.substr(0, 8) + std::string(bytes.size() - 8, '*'); }},
                    Damage{"BadJson", [](auto& bytes) { return withJson(bytes, jsonOf(bytes).substr(1)); }},
                    Damage{"OtherJson", [](auto& bytes) { return withJson(bytes, R"({"OtherObject":{}})"); }},
                    Damage{"WrongTypes",
                           [](auto& bytes) {
                               static const std::regex kValue(R"(":(-?\d+|true|false|\[\]))");
                               return withJson(bytes, std::regex_replace(jsonOf(bytes), kValue, "\":[null]"));
                           }},
                    Damage{"Unreadable", nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace game
