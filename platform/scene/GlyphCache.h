#pragma once

#include "platform/base/Services.h"
#include "platform/scene/Texture.h"

#include <list>
#include <unordered_map>

namespace platform {

/// The measures of glyphs, and their places on texture pages that all labels share. A glyph is rasterised only when
/// a renderer asks for its page's pixels.
class GlyphCache {
public:
    struct Glyph {
        RefPtr<Texture> page; ///< None for a glyph too large for a page.
        Rect uv;
        Rect box; ///< In points, from the pen at the top of the line, with y up.
    };

    static GlyphCache& shared();

    /// Without a rasteriser these give rough values, so that labels work in any test.
    float advance(const Font& font, char32_t character);
    float lineHeight(const Font& font);

    const Glyph& glyph(const Font& font, char32_t character);

    /// Labels keep the pages that they use.
    void purge();
    /// As a new screen comes: once the glyphs have spilled over onto a second page, forgets where they all are, so
    /// that the labels, as they are next drawn, move to a new page together, and the old ones go with the last labels
    /// that hold them.
    /// Otherwise each screen would draw from pages mostly full of glyphs that only former screens showed.
    void sweep();
    /// How often a sweep forgot the glyphs.
    int sweeps() const { return m_sweeps; }

private:
    class Page;

    struct Face {
        Font font;
        float lineHeight = 0;
        std::unordered_map<char32_t, float> advances;
        std::unordered_map<char32_t, Glyph> glyphs;
    };

    Face& faceOf(const Font& font);
    Glyph place(const Font& font, char32_t character);
    void openPage();

    std::list<Face> m_faces;
    std::shared_ptr<Page> m_page; ///< The one being filled; its texture shares it.
    RefPtr<Texture> m_pageTexture;
    int m_pagesSinceSweep = 0;
    int m_sweeps = 0;
};

} // namespace platform
