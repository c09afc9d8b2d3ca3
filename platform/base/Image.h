#pragma once

#include "platform/base/Files.h"

namespace platform {

/// Premultiplied RGBA pixels, four bytes each, top row first.
struct Image {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

} // namespace platform
