#pragma once

namespace platform {
class Host;
class Window;
} // namespace platform

namespace desktop {

/// Feeds input, runs frames and draws them, until the window is closed or the game ends or fails.
void runMainLoop(platform::Window& window, platform::Host& host);

} // namespace desktop
