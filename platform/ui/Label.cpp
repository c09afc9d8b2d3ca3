/*
 * Shows text in two ways: Label hands it to a renderer that it owns and visits while drawing, and
 * AtlasLabel builds a quad from a picture strip for each character that has a cell. In both, a
 * setter that changes the text or its look calls fitToContent last, so that the size follows the
 * new state.
 */
#include "platform/ui/Label.h"

#include "platform/base/Log.h"
#include "platform/scene/SpriteFrame.h"

#include <algorithm>
#include <optional>

namespace platform::ui {
namespace {

// A strip's cells show "0" to "?", then the minus sign.
constexpr char kFirstDigit = '0';
constexpr int kDigitCount = 16;
constexpr int kCellCount = kDigitCount + 1;

/// The cell of a character, or none.
std::optional<int> cellOf(char character)
{
    // '7' gives 7 and '?' gives 15; the minus sign takes cell 16, the last of the 17.
    if (character >= kFirstDigit && character < kFirstDigit + kDigitCount)
        return character - kFirstDigit;
    if (character == '-')
        return kDigitCount;
    return std::nullopt;
}

} // namespace

void Label::setText(std::string_view text)
{
    m_renderer->setText(text);
    fitToContent();
}

void Label::setFont(Font font)
{
    m_renderer->setFont(std::move(font));
    fitToContent();
}

void Label::setFontFile(std::string_view file)
{
    m_renderer->setFontFile(file);
    fitToContent();
}

void Label::setContentSize(Size size)
{
    Widget::setContentSize(size);
    m_renderer->setDimensions(size);
}

Size Label::naturalSize() const
{
    return normalPicture() ? normalPicture().size() : m_renderer->contentSize();
}

void Label::draw(DrawList& list, const Transform& toScreen)
{
    Widget::draw(list, toScreen);
    // Text hangs from the top of a box, so that lines which do not fit run over at the bottom.
    const bool hangs = hasFixedSize() && contentSize().height > 0;
    // Set anew at every draw, so an anchor, position, colour or opacity given through renderer()
    // does not last.
    m_renderer->setAnchor({anchor().x, hangs ? 1 : anchor().y});
    m_renderer->setPosition(0, hangs ? localBounds().maxY() : 0);
    m_renderer->setColor(displayedColor());
    m_renderer->setOpacity(displayedOpacity());
    m_renderer->visit(list, toScreen);
}

RefPtr<Widget> Label::copyKind() const
{
    const auto copy = makeRef<Label>();
    // The copy has a renderer of its own, so a setting has to be carried over here to reach it.
    platform::Label& renderer = copy->renderer();
    renderer.setFont(m_renderer->font());
    renderer.setDimensions(m_renderer->dimensions());
    renderer.setAlignment(m_renderer->horizontalAlignment(), m_renderer->verticalAlignment());
    if (Texture* shown = m_renderer->shownTexture())
        renderer.showTexture(shown, text());
    else
        renderer.setText(text());
    return copy;
}

void AtlasLabel::setText(std::string_view text)
{
    const auto drawable = [](char character) { return character == ' ' || cellOf(character).has_value(); };
    if (!std::ranges::all_of(text, drawable))
        logError(R"(The digits of "{}" cannot show "{}")", name(), text);
    // Kept even after the error; draw leaves a gap for what has no cell.
    m_text = text;
    fitToContent();
}

void AtlasLabel::setDigits(std::string_view file, float spacing)
{
    m_digits.load(file);
    m_spacing = spacing;
    fitToContent();
}

Size AtlasLabel::cellSize() const
{
    return {m_digits.size().width / kCellCount, m_digits.size().height};
}

Size AtlasLabel::naturalSize() const
{
    const Size cell = cellSize();
    // Spacing lies only between characters: three cells of 10 with a spacing of -2 are 3 * 8 + 2 =
    // 26 wide. Empty text is handled apart, as the formula would give minus the spacing.
    return {m_text.empty() ? 0 : m_text.size() * (cell.width + m_spacing) - m_spacing, cell.height};
}

void AtlasLabel::draw(DrawList& list, const Transform& toScreen)
{
    Widget::draw(list, toScreen);
    const Tint tint = vertexColor();
    if (!m_digits || m_text.empty() || tint[3] == 0)
        return;
    const Size size = naturalSize();
    // Placed by the natural size, so a fixed widget size does not stretch the digits: 26 wide with
    // an anchor of 0.5 starts at -13.
    const Rect area({-size.width * anchor().x, -size.height * anchor().y}, size);
    Rect cell(area.origin(), cellSize());
    for (const char character : m_text) {
        if (const std::optional<int> index = cellOf(character)) {
            // The character '7' takes the strip from 7/17 to 8/17 of its width.
            const Quad quad = makeQuad(cell, {static_cast<float>(*index) / kCellCount, 0, 1.f / kCellCount, 1}, tint);
            list.addQuad(m_digits.texture(), Blend::Normal, quad, toScreen);
        }
        cell.x += cell.width + m_spacing;
    }
    list.noteText(m_text, boundsOf(area, toScreen));
}

RefPtr<Widget> AtlasLabel::copyKind() const
{
    const auto copy = makeRef<AtlasLabel>();
    copy->m_text = m_text;
    copy->m_digits = m_digits;
    copy->m_spacing = m_spacing;
    return copy;
}

} // namespace platform::ui
