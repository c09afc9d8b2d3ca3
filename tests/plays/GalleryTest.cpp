/*
 * Runs the gallery into a temporary folder and checks the files it leaves by name: the numbers
 * after "form-" must be exactly the ids createForm can build, and eight files must start with each
 * of "chapter-" and "boss-".
 */
#include "tools/drive/Gallery.h"
#include "forms/FormTable.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace game {
namespace {

constexpr int kLastFormId = 80;

class GalleryTest : public GameTest {};

TEST_F(GalleryTest, PicturesEveryFormChapterAndBoss)
{
    const platform::TemporaryFolder folder;
    EXPECT_THAT(drive::runGallery(driver(), folder.path(), 0.25f), testing::IsEmpty());

    std::set<int> forms;
    std::set<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_GT(entry.file_size(), 0u) << name;
        // The id is the two characters after "form-", so a name starting with form-07 gives 7.
        if (name.starts_with("form-"))
            forms.insert(std::stoi(name.substr(5, 2)));
        else
            others.insert(name);
    }
    std::set<int> expected;
    for (int id = 1; id <= kLastFormId; ++id) {
        if (createForm(FormId{id}))
            expected.insert(id);
    }
    EXPECT_EQ(forms, expected);
    // The fixed count catches a form that createForm stops building, which would drop out of both
    // sets alike.
    EXPECT_EQ(expected.size(), 55u);
    EXPECT_EQ(std::ranges::count_if(others, [](const std::string& it) { return it.starts_with("chapter-"); }), 8);
    EXPECT_EQ(std::ranges::count_if(others, [](const std::string& it) { return it.starts_with("boss-"); }), 8);
}

} // namespace
} // namespace game
