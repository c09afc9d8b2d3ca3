#pragma once

#include "rigs/Baker.h"

namespace content::rigs {

/// The bytes of "animations/%d.bin".
std::string animationFile(const BakedRig& rig, const BakedAnimation& animation);
/// The bytes of "equipinfo/%d.bin".
std::string equipmentFile(const BakedRig& rig);

} // namespace content::rigs
