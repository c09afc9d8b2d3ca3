#include "tests/faults/fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace game::fuzz {
namespace {

/// Each target's folder holds a few inputs to start from, and every one that once made a reader fail.
const std::filesystem::path kInputs = std::filesystem::path(ZORAD_SOURCE_DIR) / "tests/faults/inputs";

} // namespace

void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

namespace {

class FuzzReplayTest : public testing::TestWithParam<Target> {};

TEST_P(FuzzReplayTest, ReadsEveryKeptInputWithoutFault)
{
    const Reader read = GetParam().prepare();
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kInputs / GetParam().name)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream stream(entry.path(), std::ios::binary);
        read(std::string(std::istreambuf_iterator<char>(stream), {}));
        ++count;
    }
    EXPECT_GT(count, 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzReplayTest, testing::ValuesIn(targets()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::fuzz
