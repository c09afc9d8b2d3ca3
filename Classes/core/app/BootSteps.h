#pragma once

namespace game {

/// Loads what is due at this count of the boot; most counts load nothing. A bad asset is reported as a failure.
void runBootStep(int counter);

} // namespace game
