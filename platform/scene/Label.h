#pragma once

#include "platform/base/Services.h"
#include "platform/scene/Node.h"
#include "platform/scene/TextLayout.h"

namespace platform {

class Texture;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// UTF-8 text in the node's colour, anchored at its centre. Its content size follows the text and the dimensions.
class Label : public Node {
public:
    static Label* create(std::string_view text = {}, std::string_view fontFile = {}, float fontSize = Font().size);
    Label();

    const std::string& text() const { return m_text; }
    virtual void setText(std::string_view text);

    const Font& font() const { return m_font; }
    void setFont(Font font);
    void setFontFile(std::string_view file) { setFont({std::string(file), m_font.size, m_font.outline}); }
    float fontSize() const { return m_font.size; }
    /// The width of the dark edge, in points. It adds nothing to the content size.
    void setOutline(float width) { setFont({m_font.file, m_font.size, width}); }

    /// A width above 0 wraps the text; a side of 0 follows the text. Too many lines run over at the bottom.
    Size dimensions() const { return m_dimensions; }
    void setDimensions(Size dimensions);
    /// Left and top at first.
    HAlign horizontalAlignment() const { return m_horizontal; }
    VAlign verticalAlignment() const { return m_vertical; }
    void setAlignment(HAlign horizontal, VAlign vertical);
    /// What the text itself measures, whatever the dimensions.
    Size textSize() const;

    /// Shows a ready picture at the top left until the next `setText`. `plainText` says what it reads, and becomes
    /// `text()`.
    void showTexture(Texture* texture, std::string_view plainText);
    Texture* shownTexture() const { return m_picture; }

    void draw(DrawList& list, const Transform& toScreen) override;

protected:
    /// The width at which lines break, or 0.
    virtual float wrapWidth() const { return m_dimensions.width; }
    /// Adds the glyphs or the picture to the list, without noting the text.
    void drawText(DrawList& list, const Transform& toScreen);

private:
    struct PlacedGlyph {
        RefPtr<Texture> page;
        Rect place;
        Rect uv;
    };

    void layOut();
    void placeGlyphs(const Font& font);

    std::string m_text;
    Font m_font;
    Size m_dimensions;
    HAlign m_horizontal = HAlign::Left;
    VAlign m_vertical = VAlign::Top;
    RefPtr<Texture> m_picture;
    TextLayout m_layout;
    std::vector<PlacedGlyph> m_glyphs; ///< Filled by the first draw after a change.
    int m_glyphsOfSweep = 0;           ///< Which of the glyph cache's sweeps the glyphs come from.
};

} // namespace platform
