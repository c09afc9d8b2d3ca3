#pragma once

#include "core/ids/RecordName.h"
#include "core/save/MessageInfo.h"
#include "core/save/TeachingInfos.h"

#include <array>
#include <initializer_list>
#include <memory>

namespace game {

struct HEROInfos;

/// The save store: it writes and reads the records of RecordName.h. docs/saves.md has the formats.
class GameRecord {
public:
    static constexpr int kHeroCount = 2;

    static GameRecord& sharedGameRecord();
    static void purgeGameRecord();
    GameRecord();
    ~GameRecord();

    /// False, and logged, when it failed: the files and the journal then are as they were.
    bool saveRMS(std::string_view name) { return saveRMS({name}); }
    /// Saves all of the records or none, even across a crash. For a payment and what it bought.
    bool saveRMS(std::initializer_list<std::string_view> names);
    /// A missing or damaged file leaves its owner as it is.
    void readRMS(std::string_view name);
    /// Reads the tutorial record; true when the tutorial is finished.
    bool checkTeaching();
    static bool IsFileExist(std::string_view file);
    /// Whether that hero has had a full save.
    static bool hasProgressFile(int heroId);

    /// Filled by reading "gameData", and empty again once the world has restored a hero.
    HEROInfos& heroInfos(int heroId) { return *m_heroes[heroId]; }

    MessageInfo journal;
    TeachingInfos teaching;
    /// The client version that the server is told; 0 until the tutorial is finished.
    int ZoradVersion = 0;

private:
    struct Draft;

    bool draftRecord(std::string_view name, Draft& draft);
    void draftHeroRecord(std::string_view name, Draft& draft);

    std::array<std::unique_ptr<HEROInfos>, kHeroCount> m_heroes;
};

} // namespace game
