#pragma once

#include "core/ids/FormId.h"
#include "core/save/GameRecord.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "platform/backend/TemporaryFolder.h"
#include "platform/base/Ref.h"
#include "tools/drive/Driver.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace game::fuzz {

/// An open field with no monsters and no scripts.
constexpr int kFieldLevel = 249;

/// The real game with no display, its saves in a folder of its own, and the tutorial done. Only failures of the
/// setting up itself are printed: what the readers log about their bytes is expected.
class FuzzGame {
public:
    explicit FuzzGame(const std::string& assetFolder = platform::defaultAssetFolder())
    {
        platform::HeadlessOptions options;
        options.assetFolder = assetFolder;
        options.saveFolder = m_saves.path();
        options.keptLevel = platform::LogLevel::Error;
        options.printedLevel = std::nullopt;
        m_driver.emplace(options);
        require(m_driver->untilForm(toInt(FormId::MainMenu)));
        GameRecord& store = GameRecord::sharedGameRecord();
        require(store.saveRMS(record::kTeaching) && store.checkTeaching());
    }

    /// Leaves the menu for the open field, as a new game.
    void enterField()
    {
        closeForm(FormId::MainMenu);
        world().heroID = 0;
        world().intoGameLoad(kFieldLevel, LoadMode::NewGame);
        require(m_driver->untilLevel(kFieldLevel));
    }

    drive::Driver& driver() { return *m_driver; }
    std::filesystem::path saveFolder() const { return m_saves.path(); }
    /// Ends the input as a frame ends: the log and the objects parked for the frame would grow with every input.
    void forget()
    {
        m_driver->host().clearLog();
        platform::drainFramePool();
    }

    void require(bool done)
    {
        if (!done) {
            std::fprintf(stderr, "the fuzz game could not be set up: %s\n", m_driver->problem().c_str());
            std::abort();
        }
    }

private:
    platform::TemporaryFolder m_saves;
    std::optional<drive::Driver> m_driver;
};

inline void putFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// The compiled content as links, except for the named folders, whose files are links of their own: a reader may then
/// replace one file with no harm to the real one.
class AssetOverlay {
public:
    explicit AssetOverlay(std::initializer_list<const char*> writableFolders)
    {
        namespace fs = std::filesystem;
        const fs::path real = platform::defaultAssetFolder();
        for (const auto& entry : fs::directory_iterator(real)) {
            const fs::path name = entry.path().filename();
            if (std::ranges::find(writableFolders, name.string()) == writableFolders.end()) {
                fs::create_symlink(entry.path(), path() / name);
                continue;
            }
            fs::create_directory(path() / name);
            for (const auto& file : fs::directory_iterator(entry.path()))
                fs::create_symlink(file.path(), path() / name / file.path().filename());
        }
    }

    std::filesystem::path path() const { return m_folder.path(); }
    /// Puts the real file back in place of one that a reader was given.
    void restore(const std::filesystem::path& relative) const
    {
        std::filesystem::remove(path() / relative);
        std::filesystem::create_symlink(std::filesystem::path(platform::defaultAssetFolder()) / relative,
                                        path() / relative);
    }

private:
    platform::TemporaryFolder m_folder;
};

} // namespace game::fuzz
