#pragma once

#include "platform/base/Bridge.h"

namespace platform {

class GlyphRasterizer;

struct RichTextRegion {
    std::string fontFile;
    int fontSize = 0;
    int colorIndex = 0; ///< Of the text outside any colour tag.
    int width = 0;
    int height = 0;
};

struct RichTextPage {
    TextBitmap bitmap; ///< As large as the region.
    /// How much of the text was drawn, markup included, in bytes of its GBK form.
    int gbkBytes = 0;
};

/// 0 cream, 1 red, 2 green, 3 blue, 4 gold, 5 violet, 6 orange, 7 grey; any other index is cream.
Color richTextColor(int index);

/// Draws as much of a UTF-8 text as fits, from the top left. "[c=n]" starts colour n, "[/c]" ends it and "[/n]" breaks
/// the line. A page never ends inside a character or a tag, and takes at least one character however small the region.
RichTextPage drawRichText(GlyphRasterizer& glyphs, std::string_view text, const RichTextRegion& region);

} // namespace platform
