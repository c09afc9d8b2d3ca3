#pragma once

#include "frame/Plan.h"

namespace content {

/// pictures/**.svg and the families of pictures/**.yaml.
void planPictures(Plan& plan);

} // namespace content
