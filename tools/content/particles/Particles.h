#pragma once

#include "frame/Plan.h"

namespace content {

/// particles/**.yaml and the textures that they share.
void planParticles(Plan& plan);

/// Whether the system emits until it is stopped. An unknown name is an error at `where`.
bool isEndlessSystem(Job& job, const std::string& name, const Yaml& where);

} // namespace content
