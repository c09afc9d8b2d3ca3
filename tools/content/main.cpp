/*
 * Entry point of the content tool: it either compiles a content folder into game assets or draws
 * one rig's preview into a PNG. The first argument picks the path, and each path parses its own
 * options with its own `CLI::App`. The compiling path leaves the work to `content::build` and
 * prints the errors that come back in its result, while the preview path catches exceptions
 * itself. Both report through the exit status.
 */
#include "Formats.h"
#include "frame/Build.h"
#include "rigs/Preview.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

// The drawing libraries never free their caches, and allocate too often to record a stack each time.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options()
{
    // AddressSanitizer looks this function up by name at start-up, hence the C linkage and the
    // default visibility.
    return "detect_leaks=0:malloc_context_size=0:quarantine_size_mb=16";
}

namespace {

int previewRigCommand(int argc, char** argv)
{
    content::RigPreviewOptions options;
    std::string sources = "content";
    std::string output;
    CLI::App app("Draws a contact sheet of a rig's baked animations.", "zorad-content preview-rig");
    app.add_option("rig", options.rig, "Its folder under content/rigs")->required();
    app.add_option("animations", options.animations, "The animations to show; all if none is named");
    app.add_option("-o,--output", output, "The PNG file to write")->required();
    app.add_option("--sources", sources, "The content folder");
    app.add_option("--every", options.everyTicks, "Ticks between pictures; 1 shows every action");
    app.add_option("--zoom", options.zoom, "Pixels per point")->check(CLI::Range(0.1, 8.0));
    app.add_option("--look", options.look, "The look of every equipment set")->check(CLI::NonNegativeNumber);
    app.add_flag("--mirrored", options.mirrored, "Face left");
    // On a bad option or `--help` the macro returns from this function with CLI11's exit code, so
    // nothing is drawn.
    CLI11_PARSE(app, argc, argv);
    try {
        content::Sources folder(sources);
        content::writeFile(std::filesystem::absolute(output), content::previewRig(folder, options).toPng());
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

// An error that escapes ends the build with its message, as a build should.
int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    // Passing `argv + 1` puts `preview-rig` where CLI11 expects the program's name and skips it. A
    // content folder of that very name has to be given as `./preview-rig`.
    if (argc > 1 && argv[1] == std::string_view("preview-rig"))
        return previewRigCommand(argc - 1, argv + 1);

    content::BuildOptions options;
    bool verbose = false;
    CLI::App app("Compiles Zorad's content into the assets that the game loads.");
    app.add_option("sources", options.sources, "The content folder")->required();
    app.add_option("assets", options.assets, "The folder to bring up to date")->required();
    app.add_option("-j,--threads", options.threads, "How many jobs run at once");
    app.add_option("--only", options.only, "Run only the jobs whose \"format:name\" contains this text");
    app.add_flag("-v,--verbose", verbose, "List the jobs that ran");
    CLI11_PARSE(app, argc, argv);

    const content::BuildResult result = content::build(options, content::allFormats());
    if (verbose)
        for (const std::string& job : result.ran)
            fmt::print("{}\n", job);
    for (const std::string& error : result.errors)
        fmt::print(stderr, "error: {}\n", error);
    // One error is enough for a failing status, even if other jobs ran.
    return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
