#include "Formats.h"

#include "ai/AiScripts.h"
#include "armatures/Armatures.h"
#include "effects/Effects.h"
#include "font/Font.h"
#include "gamedata/GameData.h"
#include "levels/Levels.h"
#include "maps/Maps.h"
#include "particles/Particles.h"
#include "pictures/Pictures.h"
#include "rigs/Rigs.h"
#include "sound/Sounds.h"
#include "tables/Tables.h"
#include "ui/Layouts.h"

namespace content {

namespace {

/// A fingerprint of each folder's code, made by Identities.cmake.
const std::map<std::string, std::string> kIdentities = {
#include "Identities.inc"
};

} // namespace

std::vector<Format> allFormats()
{
    // Each format's folder and its first pass. Jobs start in this order, so the slow ones come first.
    // clang-format off
    // clang-format off
    std::vector<Format> formats = {
        {"sound", planSounds},
        {"rigs", planRigs},
        {"maps", planMaps},
        {"armatures", planArmatures},
        {"pictures", planPictures},
        {"particles", planParticles},
        {"effects", planEffects},
        {"font", planFont},
        {"ui", planLayouts},
        {"gamedata", planGameData},
        {"tables", planTables},
        {"ai", planAiScripts},
        {"levels", planLevels},
    };
    // clang-format on
    // clang-format on
    for (Format& format : formats)
        format.identity = kIdentities.at(format.name);
    return formats;
}

} // namespace content
