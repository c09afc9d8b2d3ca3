/*
 * Tests the build engine behind the content compiler with a toy format instead of the game's own.
 * `planThings` hands out numbers and declares one job per file, and what a job writes shows which
 * numbers and notes it has read. The fixture starts from a finished build of two things, a and b.
 * Each test then changes files and builds again, watching which jobs run, which errors are
 * reported and which assets remain. A last test builds real formats with different numbers of
 * threads and compares the bytes.
 */
#include "CompilerFixture.h"
#include "Formats.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Each file declares a thing of its name, and may use another's number, read a file and require an asset.
void planThings(Plan& plan)
{
    // A thing is named after its file's stem and either pins its number or is given a free one
    // from 0 to 3. With a and b alone, a gets 0 and b gets 1.
    for (const std::string& path : plan.files("things", ".yaml")) {
        const Yaml thing = plan.yaml(path);
        if (thing.has("pin"))
            plan.names().pin("thing", stemOf(path), thing["pin"].integer(), thing);
        else
            plan.names().assign("thing", stemOf(path), 0, 3, thing);
    }
    plan.jobPerFile("things", ".yaml", [](Job& job) {
        const Yaml thing = job.yaml(job.name());
        // The asset's text begins with the number of the thing in `uses`, or -1 without one, and
        // the notes follow. So a writes "1", and b writes "-1" plus its notes.
        std::string text = std::to_string(job.numberOr(-1, "thing", thing["uses"]));
        for (const std::string& note : job.files(thing["notes"].textOr("none"), ".txt"))
            text += job.read(note);
        // Names an asset that some job has to make. The reference is kept beyond this run, as a
        // later test shows.
        if (thing.has("needs"))
            job.require(thing["needs"].text(), thing["needs"]);
        job.write(thing["to"].textOr(stemOf(job.name())), text);
    });
}

class BuildTest : public CompilerFixture {
protected:
    BuildTest()
    {
        formats = {{"t", planThings, "1"}};
        source("things/a.yaml", "{uses: b, needs: b}");
        source("things/b.yaml", "{notes: notes}");
        EXPECT_THAT(compile().errors, IsEmpty());
    }
};

TEST_F(BuildTest, RunsJustTheJobsThatAChangeReaches)
{
    EXPECT_EQ(asset("a"), "1");
    EXPECT_THAT(compile().ran, IsEmpty());

    // b lists the folder, so a new file there concerns it just as a changed one does.
    source("notes/new.txt", "x");
    EXPECT_THAT(compile().ran, ElementsAre("t:things/b.yaml"));
    source("notes/new.txt", "y");
    EXPECT_THAT(compile().ran, ElementsAre("t:things/b.yaml"));
    EXPECT_EQ(asset("b"), "-1y");

    source("things/c.yaml", "{pin: 1}");
    // c takes number 1 and pushes b on to 2. That reaches a, which looked up b's number, but not
    // b, which never asked for its own.
    EXPECT_THAT(compile().ran, ElementsAre("t:things/a.yaml", "t:things/c.yaml"));
    EXPECT_EQ(asset("a"), "2");

    // A lost asset brings back its own job and no other.
    std::filesystem::remove(options.assets / "c");
    EXPECT_THAT(compile().ran, ElementsAre("t:things/c.yaml"));
    // A new identity of the format makes its three jobs run again, and so does a job record that
    // cannot be read in full.
    formats[0].identity = "2";
    EXPECT_EQ(compile().ran.size(), 3u);
    writeFile(root / "assets.jobs", "job \"cut off");
    EXPECT_EQ(compile().ran.size(), 3u);
}

TEST_F(BuildTest, RemovesStaleAssetsAndChecksTheReferencesOfJobsThatDidNotRun)
{
    source("things/b.yaml", "{to: deep/b}");
    // b now writes elsewhere, so the need of a is no longer met. Nothing about a itself has
    // changed, yet the error must appear on the first run and again on the second.
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(compile().errors, ElementsAre("things/a.yaml:1: needs: nothing makes the asset 'b'"));
    EXPECT_FALSE(asset("b"));
    EXPECT_TRUE(asset("deep/b"));
}

TEST_F(BuildTest, TwoJobsMayNotWriteOneAsset)
{
    source("things/c.yaml", "{to: b, uses: a}");
    EXPECT_THAT(compile().errors, ElementsAre(HasSubstr("'b' is also written by")));
    std::filesystem::remove(options.sources / "things/c.yaml");
    EXPECT_THAT(compile().errors, IsEmpty());
    // c would have written "0", the number of a. "-1" shows that the asset is b's again.
    EXPECT_EQ(asset("b"), "-1");
}

TEST_F(BuildTest, ReportsEveryFailedJobOnEveryRun)
{
    source("things/c.yaml", "\nuses: ghost");
    source("things/d.yaml", "to: ../outside");
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(compile().errors, ElementsAre("things/c.yaml:2: uses = 'ghost': there is no thing of this name",
                                                  HasSubstr("things/d.yaml: '../outside' is not a plain path")));
}

TEST_F(BuildTest, RefusesClashingAndExhaustedNumbers)
{
    source("things/c.yaml", "{pin: 3}");
    source("things/d.yaml", "{pin: 3}");
    EXPECT_THAT(compile().errors, ElementsAre(HasSubstr("number 3 already belongs to 'c'")));
    source("things/d.yaml", "{}");
    source("things/e.yaml", "{}");
    // a, b and d take 0, 1 and 2, and c has pinned 3, so nothing remains for e.
    EXPECT_THAT(compile().errors, ElementsAre(HasSubstr("is left for 'e'")));
    source("things/more/a.yaml", "{}");
    // Names come from the stem alone, so a subfolder does not set the two apart. The error about e
    // may still be present, hence Contains.
    EXPECT_THAT(compile().errors, testing::Contains(HasSubstr("already declared at things/a.yaml")));
}

TEST_F(BuildTest, NeverTakesOverAFolderOfOtherFiles)
{
    options.assets = root / "letters";
    writeFile(options.assets / "dear.txt", "hello");
    EXPECT_THAT(compile().errors, ElementsAre(HasSubstr("is not empty")));
    // The build must refuse before it clears or writes anything, so the letter is still there.
    EXPECT_EQ(asset("dear.txt"), "hello");
}

/// Every file under the folder, by its path within it.
std::map<std::string, std::string> filesUnder(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).string()] = readFile(entry.path()).value();
    }
    return files;
}

TEST(WholeBuildTest, GivesTheSameBytesOnEveryRunWithAnyNumberOfThreads)
{
    // The process id keeps test processes that run at the same time out of each other's folders.
    const std::filesystem::path root = testing::TempDir() + "zorad-twice-" + std::to_string(getpid());
    const std::filesystem::path sources = ZORAD_CONTENT_DIR "/../tests/platform/content";
    std::vector<std::map<std::string, std::string>> runs;
    // Every run gets an asset folder of its own, so the second builds everything afresh instead of
    // finding the first one's results.
    for (const int threads : {1, 4}) {
        const std::filesystem::path assets = root / std::to_string(threads);
        ASSERT_THAT(build({.sources = sources, .assets = assets, .threads = threads}, allFormats()).errors, IsEmpty());
        runs.push_back(filesUnder(assets));
    }
    std::filesystem::remove_all(root);
    // A layout, an armature with its picture, a particle system with its texture, and the font.
    EXPECT_THAT(runs[0],
                testing::IsSupersetOf({testing::Key("cui/Sample.ExportJson"), testing::Key("armatures/Flag/Flag.png"),
                                       testing::Key("spark.plist"), testing::Key("fontlib/thght.ttf")}));
    // Equal sizes, together with the lookup of each path below, make sure that neither run has a
    // file that the other lacks.
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (const auto& [path, bytes] : runs[0])
        EXPECT_TRUE(runs[1].contains(path) && runs[1].at(path) == bytes) << path;
}

} // namespace
} // namespace content
