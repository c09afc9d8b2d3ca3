/*
 * Gives data tests a byte writer for hand-made files and a fixture with a folder of its own. The
 * game's shared state is reset before and after each test, so nothing loaded by one test reaches
 * the next. Error lines are collected in errors, while a failed load leaves a single message that
 * takeFailure() returns and clears.
 */
#pragma once

#include "core/ZTools.h"
#include "core/tables/RewardManager.h"
#include "platform/base/Chance.h"
#include "platform/base/Failure.h"
#include "platform/base/Files.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace game {

/// A data file put together by hand, without the code under test.
struct RawFile {
    RawFile& i8(int value) { return put(value, 1); }
    RawFile& i16(int value) { return put(value, 2); }
    RawFile& i32(std::initializer_list<int> values)
    {
        for (const int value : values)
            put(value, 4);
        return *this;
    }
    // The length takes four bytes here and two in astring(); game data uses the first form and
    // tables the second.
    RawFile& string(std::string_view text) { return put(text.size(), 4).append(text); }
    RawFile& astring(std::string_view text) { return put(text.size(), 2).append(text); }
    RawFile& append(std::string_view text)
    {
        bytes += text;
        return *this;
    }
    RawFile& put(std::uint32_t value, int size)
    {
        // The highest byte goes first: 258 in two bytes is 01 02. A negative value keeps its low
        // bytes, so -1 is written as FF FF.
        while (size-- > 0)
            bytes += static_cast<char>(value >> 8 * size);
        return *this;
    }

    std::string bytes;
};

/// Gives a test an empty folder for assets and saves, a seeded chance and an empty table registry.
class DataFixture : public testing::Test {
protected:
    DataFixture()
    {
        std::filesystem::create_directories(folder / "data");
        platform::files::setAssetFolder(folder);
        platform::files::setWritableFolder(folder);
        platform::setLogSink([this](auto, std::string_view line) { errors.emplace_back(line); },
                             platform::LogLevel::Error);
        platform::chance::seed(1);
        resetGame();
    }
    ~DataFixture() override
    {
        resetGame();
        // The sink holds a pointer to this fixture, so it must be removed before the fixture goes.
        platform::setLogSink(nullptr);
        std::filesystem::remove_all(folder);
    }

    // The stream closes at the end of the statement, so the file can be read at once. Subfolders
    // other than data must be created first.
    void put(const std::string& name, const std::string& bytes) { std::ofstream(folder / name) << bytes; }
    static RewardManager& tables() { return *RewardManager::sharedRewardManager(); }
    /// The message that would have ended the boot, which is then forgotten.
    static std::string takeFailure()
    {
        std::string message = platform::failure().value_or("");
        platform::clearFailure();
        return message;
    }

    // The process number keeps test runs side by side out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("zorad-data-{}", getpid());
    std::vector<std::string> errors;

private:
    static void resetGame()
    {
        RewardManager::purgeRewardManager();
        ZTools::setRandomTable({});
        platform::clearFailure();
        platform::drainFramePool();
    }
};

} // namespace game
