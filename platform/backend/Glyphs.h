#pragma once

#include "platform/base/Services.h"

#include <memory>

namespace platform {

/// Draws the characters of TrueType fonts. A missing font, or a character that a font lacks, is logged once as an
/// error, already when it is measured.
std::unique_ptr<GlyphRasterizer> createGlyphRasterizer();

} // namespace platform
