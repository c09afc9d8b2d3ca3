/*
 * Turns text into quads in two stages. A change of text, font or dimensions measures the lines and
 * sets the content size at once, while the glyphs are placed by the next draw that finds none.
 * Whatever makes the placed glyphs wrong must therefore clear `m_glyphs`. A picture takes the
 * place of the layout until the next `setText`.
 */
#include "platform/scene/Label.h"

#include "platform/scene/GlyphCache.h"
#include "platform/scene/SpriteFrame.h"

#include <algorithm>

namespace platform {
namespace {

/// The part of the spare room that comes before the text.
template <class Align>
float leadingRoom(Align alignment, float spare)
{
    // `Align()` is the first enumerator, Left or Top. A spare 10 gives 0, 5 or 10.
    return alignment == Align() ? 0 : alignment == Align::Center ? spare / 2 : spare;
}

} // namespace

Label* Label::create(std::string_view text, std::string_view fontFile, float fontSize)
{
    auto* label = makeParked<Label>();
    label->setFont({std::string(fontFile), fontSize});
    label->setText(text);
    return label;
}

Label::Label()
{
    setAnchor({0.5f, 0.5f});
}

void Label::setText(std::string_view text)
{
    // The same text still has work to do while a picture is shown, because the picture must go.
    if (text == m_text && !m_picture)
        return;
    m_text = text;
    m_picture.reset();
    layOut();
}

void Label::setFont(Font font)
{
    if (font == m_font)
        return;
    m_font = std::move(font);
    layOut();
}

void Label::setDimensions(Size dimensions)
{
    if (std::exchange(m_dimensions, dimensions) != dimensions)
        layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
    // Alignment changes no measure, so the layout stands and the glyphs alone are placed anew.
    m_glyphs.clear();
}

Size Label::textSize() const
{
    return m_picture ? m_picture->size() : m_layout.size;
}

void Label::showTexture(Texture* texture, std::string_view plainText)
{
    m_text = plainText;
    m_picture = texture;
    layOut();
}

void Label::layOut()
{
    m_layout = m_picture || m_text.empty() ? TextLayout() : layOutText(m_text, m_font, wrapWidth());
    m_glyphs.clear();
    setContentSize({m_dimensions.width > 0 ? m_dimensions.width : textSize().width,
                    m_dimensions.height > 0 ? m_dimensions.height : textSize().height});
}

void Label::placeGlyphs(const Font& font)
{
    GlyphCache& cache = GlyphCache::shared();
    const Size box = contentSize();
    // Text taller than the box starts at its top: a box of 100 and text of 120 give a top of 100,
    // not 110 when centred. Width has no such limit, so a centred line that is too wide sticks out
    // equally on both sides.
    float top = box.height - leadingRoom(m_vertical, std::max(0.f, box.height - m_layout.size.height));
    for (const TextLayout::Line& line : m_layout.lines) {
        Point pen(leadingRoom(m_horizontal, box.width - line.width), top);
        for (const char32_t character : line.characters) {
            if (const GlyphCache::Glyph& glyph = cache.glyph(font, character); glyph.page && character != U' ')
                m_glyphs.push_back({glyph.page, {pen + glyph.box.origin(), glyph.box.size()}, glyph.uv});
            // The advance comes from `m_font` even when `font` is the bare face, so that both
            // passes put a character at the same pen. Spaces and glyphs without a page move the
            // pen too.
            pen.x += cache.advance(m_font, character);
        }
        top -= m_layout.lineHeight;
    }
}

void Label::draw(DrawList& list, const Transform& toScreen)
{
    if (displayedOpacity() == 0)
        return;
    list.noteText(m_text, boundsOf(localBounds(), toScreen));
    drawText(list, toScreen);
}

void Label::drawText(DrawList& list, const Transform& toScreen)
{
    const auto color = vertexColor();
    if (m_picture) {
        // With y up, the top left place starts at the difference of the heights: a picture 30 high
        // in a box of 100 has its bottom at 70.
        const Rect place(Point(0, contentSize().height - textSize().height), textSize());
        return list.addQuad(m_picture, Blend::Normal, makeQuad(place, {0, 0, 1, 1}, color), toScreen);
    }
    // After the glyph cache has started afresh, the glyphs move to its new page, and the old can go.
    if (const int sweeps = GlyphCache::shared().sweeps(); std::exchange(m_glyphsOfSweep, sweeps) != sweeps)
        m_glyphs.clear();
    if (m_glyphs.empty()) {
        placeGlyphs(m_font);
        // An edge reaches over the glyph before it, so the bare faces go on top of all the edges.
        if (m_font.outline > 0)
            placeGlyphs({m_font.file, m_font.size});
    }
    for (const PlacedGlyph& glyph : m_glyphs)
        list.addQuad(glyph.page, Blend::Normal, makeQuad(glyph.place, glyph.uv, color), toScreen);
}

} // namespace platform
