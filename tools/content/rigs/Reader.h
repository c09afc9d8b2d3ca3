#pragma once

#include "rigs/Art.h"
#include "rigs/Source.h"

namespace content::rigs {

/// The number of a sound, a particle or a summon that a key names.
using FindNumber = std::function<int(std::string_view kind, const Yaml& name)>;

/// Reads the bones, poses and keys. The animations are in the source's order, and have no ids yet.
Rig readRig(const Source& source, const Art& art, const FindNumber& findNumber);

/// A hit id by its name; a flinch when absent.
int readReaction(const Yaml& yaml);
/// A screen-effect preset by its name; 0 when absent.
int readScreenEffect(const Yaml& yaml);

} // namespace content::rigs
