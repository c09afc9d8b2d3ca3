#include "platform/base/Disk.h"
#include "platform/backend/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

// A file that is not there and one that cannot be read must never look alike: the first is a new game, the second a
// save that is out of reach for a while.
TEST(DiskTest, TellsAnAbsentFileFromOneThatCannotBeRead)
{
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/record";
    std::ofstream(file) << "bytes";
    std::filesystem::create_directory(folder.path() + "/folder");
    Disk disk;

    const struct {
        std::string path;
        Disk::Presence presence;
        std::optional<std::string> bytes;
        bool absent;
    } cases[] = {
        {file, Disk::Presence::Present, "bytes", false},
        {folder.path() + "/none", Disk::Presence::Absent, std::nullopt, true},
        {file + "/below", Disk::Presence::Absent, std::nullopt, true},
        // A folder where a record should be: there is something, and it gives no bytes.
        {folder.path() + "/folder", Disk::Presence::Absent, std::nullopt, false},
    };
    for (const auto& [path, presence, bytes, absent] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(disk.find(path), presence);
        bool wasAbsent = !absent;
        EXPECT_EQ(disk.read(path, wasAbsent), bytes);
        EXPECT_EQ(wasAbsent, absent);
    }
}

TEST(DiskTest, MakesAFolderOnceAndNotOverAFile)
{
    const TemporaryFolder folder;
    Disk disk;
    EXPECT_TRUE(disk.makeFolder(folder.path() + "/kept"));
    EXPECT_TRUE(disk.makeFolder(folder.path() + "/kept"));
    std::ofstream(folder.path() + "/file") << "x";
    EXPECT_FALSE(disk.makeFolder(folder.path() + "/file"));
}

} // namespace
} // namespace platform
