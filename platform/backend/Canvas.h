#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Image.h"

namespace platform {

/// A transparent image.
Image blankImage(int width, int height);

/// Lays `source`, multiplied by `tint`, over `target` with its top left at (left, top). What overhangs is cut off.
void blendOnto(Image& target, const Image& source, int left, int top, Color tint = {});

} // namespace platform
