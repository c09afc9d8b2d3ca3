// One libFuzzer program for each target; ZORAD_FUZZ_TARGET names it.
#include "tests/faults/fuzz/FuzzTargets.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

game::fuzz::Reader& reader()
{
    // Never destroyed: the game would otherwise be torn down after the engine's own statics at the exit.
    static game::fuzz::Reader& read = *new game::fuzz::Reader([] {
        const auto& all = game::fuzz::targets();
        const auto found = std::ranges::find(all, std::string_view(ZORAD_FUZZ_TARGET), &game::fuzz::Target::name);
        if (found == all.end()) {
            std::fprintf(stderr, "no fuzz target %s\n", ZORAD_FUZZ_TARGET);
            std::abort();
        }
        return found->prepare();
    }());
    return read;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    reader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    reader()(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
