#include "Formats.h"
#include "frame/Build.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

// The drawing libraries never free their caches, and allocate too often to record a stack each time.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options()
{
    return "detect_leaks=0:malloc_context_size=0:quarantine_size_mb=16";
}

int main(int argc, char** argv)
{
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
    return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
