#pragma once

#include "core/ids/RecordName.h"
#include "core/save/MessageInfo.h"
#include "core/save/TeachingInfos.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game {

class JsonArchive;
struct HEROInfos;

/// The save store: it writes and reads the records of RecordName.h. docs/saves.md has the formats.
class GameRecord {
public:
    static constexpr int kHeroCount = 2;

    static GameRecord& sharedGameRecord();
    static void purgeGameRecord();
    GameRecord();
    ~GameRecord();

    /// A file that a read could not take whole.
    struct Unread {
        enum class Kind {
            Damaged,    ///< Nothing could be read of it.
            Partly,     ///< Some members could not be read; the rest is in use.
            Unreadable, ///< The disk would not give its bytes.
        };
        std::string file;
        Kind kind = Kind::Damaged;
        /// Its bytes, and those of the files that belong with them, are in `keptFolder()`. Otherwise they stay where
        /// they are, and no save writes over them.
        bool kept = false;
    };

    /// False, and logged, when it failed: the files and the journal then are as they were. The player is told of the
    /// first failure after a success.
    bool saveRMS(std::string_view name) { return saveRMS({name}); }
    /// Saves all of the records or none, even across a crash. For a payment and what it bought.
    bool saveRMS(std::initializer_list<std::string_view> names);
    /// A missing or damaged file leaves its owner as it is. What could not be read is kept: see `Unread`.
    void readRMS(std::string_view name);
    /// Reads the tutorial record; true when the tutorial is finished.
    bool checkTeaching();
    static bool IsFileExist(std::string_view file);
    /// Whether that hero has had a full save.
    static bool hasProgressFile(int heroId);

    /// False while a file of the hero's save could not be read, so that the hero would start anew.
    bool canStart(int heroId) const;
    /// Where kept files go, in the save folder; empty until one is kept.
    const std::string& keptFolder() const { return m_keptFolder; }
    /// What the player has not been told yet.
    const std::vector<Unread>& untold() const { return m_untold; }
    bool owesSaveFailure() const { return m_saveFailure == Failure::Untold; }
    /// Shows what the player has not been told, unless something else on the screen waits for an answer.
    void tellPlayer();

    /// Filled by reading "gameData", and empty again once the world has restored a hero.
    HEROInfos& heroInfos(int heroId) { return *m_heroes[heroId]; }

    MessageInfo journal;
    TeachingInfos teaching;
    /// The client version that the server is told; 0 until the tutorial is finished.
    int ZoradVersion = 0;

private:
    struct Draft;
    enum class Reading { Missing, Whole, Partial, Damaged, Unreadable };
    enum class Failure { None, Untold, Told };

    bool commitRecords(std::initializer_list<std::string_view> names);
    bool draftRecord(std::string_view name, Draft& draft);
    void draftHeroRecord(std::string_view name, Draft& draft);
    Reading readFile(std::string_view file, const std::function<void(JsonArchive&)>& document);
    void readTeaching();
    /// Keeps the bytes of a file that was not read whole, or else makes sure that nothing writes over them.
    void keepUnread(std::string_view file, Reading reading);
    bool keep(std::string_view file, bool move);
    /// The files that the player has seen named; none for a failed save.
    void told(const std::vector<std::string>& files);

    std::array<std::unique_ptr<HEROInfos>, kHeroCount> m_heroes;
    /// Files that could not be read and stay in place: no save may replace them in this run.
    std::set<std::string, std::less<>> m_locked;
    std::set<std::string, std::less<>> m_kept;
    std::set<std::string, std::less<>> m_reported;
    std::string m_keptFolder;
    std::vector<Unread> m_untold;
    Failure m_saveFailure = Failure::None;
};

} // namespace game
