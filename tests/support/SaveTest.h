#pragma once

#include "core/data/GlobalData.h"
#include "core/io/Base64.h"
#include "core/io/DataInputStream.h"
#include "core/items/MissionSystem.h"
#include "core/items/WeaponSystem.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardManager.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace game {

/// The booted game with a small world of known dungeons and missions, and the save folder at hand.
class SaveTest : public GameTest {
protected:
    static constexpr int kDungeonsPerMode = 3;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        useSmallWorld();
    }

    /// Mode m has the dungeons 10m + 1 to 10m + 3, of which the third lies in chapter 2. There are two missions.
    static void useSmallWorld()
    {
        world().setNeedTeaching(false);
        Table<DuplicateInfos>& catalogue = world().data->duplicates;
        catalogue.clear();
        for (int id = 0; id < 10 * kDungeonModeCount; ++id) {
            DuplicateInfos& dungeon = *catalogue.emplace_back(DuplicateInfos::create());
            dungeon.id = id;
            dungeon.chapter = id % 10 < kDungeonsPerMode ? 1 : 2;
            dungeon.name = formatGbk("D{}", id);
        }
        tables().towerSets.clear();
        for (int mode = 0; mode < kDungeonModeCount; ++mode) {
            tables().duplicateTypes[mode]->dungeonIds = {10 * mode + 1, 10 * mode + 2, 10 * mode + 3};
            for (int floor = 1; isTower(DungeonMode{mode}) && floor <= kDungeonsPerMode; ++floor)
                tables().towerSets.emplace_back(TowerSet::create())->dungeonId = 10 * mode + floor;
        }
        // A count of two, then nothing but empty texts and lists.
        Bytes missions(80);
        missions[3] = 2;
        DataInputStream stream("missions", missions);
        MissionSystem::purgeMissionSystem();
        MissionSystem::sharedMissionSystem().loadMission(stream);
    }

    /// Restarts the process and reads the heroes again, now with the small world.
    void reboot()
    {
        ASSERT_NO_FATAL_FAILURE(restart());
        useSmallWorld();
        store().readRMS(record::kGameData);
    }
    /// As `Enter2GameModeNormal`, but into a level that has no script and so saves nothing.
    void resume(int heroId = 0)
    {
        closeForm(FormId::MainMenu);
        world().heroID = heroId;
        world().intoGameLoad(kTestFieldLevel, LoadMode::Continue);
        awaitLevel(kTestFieldLevel);
    }

    static GameRecord& store() { return GameRecord::sharedGameRecord(); }
    static RewardManager& tables() { return *RewardManager::sharedRewardManager(); }
    static Weapon* newPiece(int id) { return WeaponSystem::sharedWeaponSystem().createAWeapon(id); }

    std::filesystem::path pathOf(std::string_view file) const
    {
        return std::filesystem::path(m_options.saveFolder) / file;
    }
    std::string bytesOf(std::string_view file) const
    {
        std::ifstream stream(pathOf(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    void putBytes(std::string_view file, std::string_view bytes)
    {
        std::ofstream(pathOf(file), std::ios::binary) << bytes;
    }

    static std::string container(std::string_view json)
    {
        const std::string text = EnCodingData(json);
        std::string bytes("\0\0\x03\xe8", 4);
        for (int shift : {24, 16, 8, 0})
            bytes += static_cast<char>(text.size() >> shift);
        return bytes + text;
    }
    std::string jsonOf(std::string_view file) const
    {
        const std::string bytes = bytesOf(file);
        return bytes.size() < 8 ? "" : ParseData(bytes.substr(8));
    }
    void putJson(std::string_view file, std::string_view json) { putBytes(file, container(json)); }

    bool logged(std::string_view text)
    {
        return std::ranges::any_of(driver().host().logLines(),
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

/// `count` copies of a JSON value, with commas between them.
inline std::string repeated(std::string_view json, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i > 0 ? "," : "") + std::string(json);
    return text;
}

/// A JSON text that was written on several lines, without its white space.
inline std::string compact(std::string json)
{
    std::erase_if(json, [](char c) { return c == ' ' || c == '\n'; });
    return json;
}

} // namespace game
