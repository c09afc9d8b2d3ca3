/*
 * Reads the options, builds one headless driver and gives it one of two jobs: the gallery, or a
 * script that may begin from a prepared level. Input paths are checked before the driver is built,
 * so a wrong one ends the run early. Standard output carries what the script prints, while
 * refusals and logged errors go to standard error, and the exit code tells whether the run
 * succeeded.
 */
#include "desktop/CommandLine.h"
#include "platform/base/Failure.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Script.h"
#include "tools/drive/Start.h"

#include <fstream>
#include <iostream>
#include <set>

namespace {

constexpr std::int64_t kLatestSeconds = 253'402'300'799; // The end of the year 9999.
constexpr float kSmallestScale = 0.25f;
constexpr float kLargestScale = 4;

int refuse(std::string_view reason)
{
    fmt::print(stderr, "zorad-drive: {}\n", reason);
    return EXIT_FAILURE;
}

/// The game's own errors, such as a missing picture, are worth seeing but do not end the run.
void printLoggedErrors(const std::vector<std::string>& errors)
{
    // The set holds views into the strings of errors, which outlive it here. insert reports
    // whether the text is new, so an error logged a hundred times is printed once, in the place of
    // its first appearance.
    std::set<std::string_view> printed;
    for (const std::string& error : errors) {
        if (printed.insert(error).second)
            fmt::print(stderr, "zorad-drive: logged: {}\n", error);
    }
}

} // namespace

// An error that escapes ends the run with its message.
int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    platform::HeadlessOptions options;
    game::Settings settings;
    std::string scriptPath = "-";
    float shotScale = 1;
    bool verbose = false;
    std::string galleryFolder;
    drive::Start start;
    int heroLevel = 0;

    CLI::App app("Plays Zorad with no display, on a virtual clock.", "zorad-drive");
    app.footer("Commands, one a line:\n" + drive::describeCommands());
    app.add_option("SCRIPT", scriptPath, "The commands; standard input by default");
    app.add_option("--seed", options.seed, "The seed of all chance")->type_name("N")->capture_default_str();
    app.add_option("--time", options.startSeconds, "When the clock starts")
        ->type_name("UNIX_SECONDS")
        ->check(CLI::Range(std::int64_t{0}, kLatestSeconds).description(""));
    app.add_option("--save-dir", options.saveFolder, "The saves; a new temporary folder by default")->type_name("DIR");
    app.add_option("--assets", options.assetFolder, "The compiled content")->type_name("DIR");
    desktop::addServerOptions(app, settings);
    app.add_option("--scale", shotScale, "Pixels a point in a shot")
        ->check(CLI::Range(kSmallestScale, kLargestScale).description(""));
    app.add_flag("--verbose", verbose, "Print the whole log");
    CLI::Option* startOption =
        app.add_option("--start", start.place,
                       "Begin in this level, by the name of its file in content/levels (town, story_3_2, epic_1), "
                       "with a new hero of the story's progress at that point; the script runs from there")
            ->type_name("LEVEL");
    app.add_option("--hero", start.hero, "The hero of --start: 0 the swordsman, 1 the twin blades")
        ->check(CLI::Range(0, 1).description(""))
        ->needs(startOption)
        ->capture_default_str();
    CLI::Option* levelOption =
        app.add_option("--level", heroLevel, "The hero's level for --start; the dungeon's own by default, 1 elsewhere")
            ->check(CLI::Range(1, 200).description(""))
            ->needs(startOption);
    app.add_option("--gallery", galleryFolder,
                   "Instead of a script, open every form and visit every chapter and boss, and write a picture of "
                   "each to DIR: form-NN-name.png, chapter-N.png, boss-NAME.png")
        ->type_name("DIR");
    if (const std::optional<int> exitCode = desktop::parseCommandLine(app, argc, argv))
        return *exitCode;

    // Stays closed when the path is -, and the call of runScript takes that as the sign to read
    // standard input.
    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath);
        // On Linux a directory can be opened as a file and fails only at the first read, so it is
        // asked about separately. The error code keeps is_directory from throwing.
        if (std::error_code code; !file || std::filesystem::is_directory(scriptPath, code))
            return refuse("cannot read " + scriptPath);
    }
    if (std::error_code code; !std::filesystem::is_directory(options.assetFolder, code))
        return refuse("no assets in " + options.assetFolder);

    // Without --verbose only errors are kept, to be printed once the work is over; with it the log
    // itself is printed, and the summaries below are skipped lest errors appear twice.
    options.keptLevel = verbose ? platform::LogLevel::Debug : platform::LogLevel::Error;
    options.printedLevel = verbose ? std::optional(platform::LogLevel::Debug) : std::nullopt;
    drive::Driver driver(options, settings);
    if (const std::optional<std::string>& failure = platform::failure())
        return refuse(*failure);

    // The gallery returns before --start and the script are looked at, and one missing picture is
    // enough for a failing exit code.
    if (!galleryFolder.empty()) {
        const std::vector<std::string> missing = drive::runGallery(driver, galleryFolder, shotScale);
        for (const std::string& line : missing)
            fmt::print(stderr, "zorad-drive: no picture of {}\n", line);
        if (!verbose && !platform::failure())
            printLoggedErrors(driver.host().errors());
        return missing.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // Without --level the optional stays empty, which lets startIn choose the dungeon's base
    // level, or 1 where there is no dungeon.
    if (levelOption->count() > 0)
        start.level = heroLevel;
    if (!start.place.empty() && !drive::startIn(driver, start)) {
        if (!verbose && !platform::failure())
            printLoggedErrors(driver.host().errors());
        return refuse("--start " + start.place + ": " + driver.problem());
    }
    // The same driver goes on from where startIn left the game, so the script's first command acts
    // in the prepared level.
    const auto problem = drive::runScript(driver, file.is_open() ? file : std::cin, std::cout, shotScale);
    if (!verbose && !platform::failure())
        printLoggedErrors(driver.host().errors());
    return problem ? refuse(*problem) : EXIT_SUCCESS;
}
