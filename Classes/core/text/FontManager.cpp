/*
 * Puts a font and a text on labels, with every variant ending in the plain `drawTextWithFontlib`.
 * The one without an area also derives the label's size.
 */
#include "core/text/FontManager.h"

#include "platform/ui/Label.h"

namespace game {

FontManager& FontManager::sharedFontManager()
{
    static FontManager stateless;
    return stateless;
}

void FontManager::loadFontlib()
{
    // Measuring a character opens the font.
    Label::create("0", kGameFont);
}

void FontManager::drawTextWithFontlib(ui::Label& label, std::string_view font, std::string_view text)
{
    if (!font.empty())
        label.setFontFile(font);
    label.setText(text);
}

void FontManager::drawTextWithFontlibUTF8(ui::Label& label, std::string_view font, const GbkText& text)
{
    drawTextWithFontlib(label, font, text.utf8());
}

void FontManager::drawTextWithFontlibInRect(ui::Label& label, std::string_view font, std::string_view text, Size area)
{
    label.setContentSize(area);
    drawTextWithFontlib(label, font, text);
}

void FontManager::drawTextWithFontlibInRect(ui::Label& label, std::string_view font, std::string_view text)
{
    drawTextWithFontlib(label, font, text);
    const int size = static_cast<int>(label.fontSize());
    const int width = std::max(static_cast<int>(label.contentSize().width), 1);
    // An estimate from bytes, each taken as half the font size wide: size 24, width 240 and 60
    // bytes give 1440 / 480 + 1 = 4 lines, a height of 96. The lower bound of 1 on the width
    // prevents a division by zero.
    const int lines = size * static_cast<int>(text.size()) / (2 * width) + 1;
    label.setContentSize(Size(width, size * lines));
    label.renderer().setDimensions(Size(width, 0));
}

} // namespace game
