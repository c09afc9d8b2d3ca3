/*
 * Gives each compiler test an empty content folder, short ways to write sources, build and read
 * assets, and a clean-up at the end.
 */
#pragma once

#include "frame/Build.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace content {

/// A content folder and an asset folder of the test's own.
class CompilerFixture : public testing::Test {
protected:
    CompilerFixture() { std::filesystem::create_directories(options.sources); }
    ~CompilerFixture() override { std::filesystem::remove_all(root); }

    void source(const std::string& path, std::string_view text) { writeFile(options.sources / path, text); }
    std::optional<std::string> asset(const std::string& name) const { return readFile(options.assets / name); }
    // Reads options and formats afresh on each call, so a test may change them between builds.
    BuildResult compile() { return build(options, formats); }

    // Must stay ahead of `options`, whose initialiser uses it. Tests of one process share this
    // path, so the destructor has to empty it for the next.
    const std::filesystem::path root = testing::TempDir() + "zorad-compiler-" + std::to_string(getpid());
    BuildOptions options{.sources = root / "content", .assets = root / "assets"};
    std::vector<Format> formats;
};

} // namespace content
