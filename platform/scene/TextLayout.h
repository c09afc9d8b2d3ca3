#pragma once

#include "platform/base/Services.h"

#include <string>
#include <vector>

namespace platform {

/// A text broken into lines.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    std::vector<Line> lines;
    float lineHeight = 0;
    Size size;
};

/// Breaks UTF-8 text at its line feeds and, if `wrapWidth` is above 0, wherever a line would grow wider: between Latin
/// words and between any Chinese characters, but not before closing or after opening punctuation.
TextLayout layOutText(std::string_view text, const Font& font, float wrapWidth);

} // namespace platform
