// The desktop program around the test controls instead of the game. With BAD_ASSET set, its boot fails on that file.

#include "desktop/Desktop.h"
#include "platform/base/Failure.h"
#include "tests/support/Controls.h"

int main(int argc, char** argv)
{
    return desktop::run(argc, argv, [](const game::Settings&) {
        auto controls = std::make_unique<support::Controls>();
        if (const char* file = std::getenv("BAD_ASSET"))
            controls->stick->schedule("boot", 0.1f, [file](float) { platform::fail("cannot read {}", file); });
        return controls;
    });
}
