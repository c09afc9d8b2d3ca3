#pragma once

#include "core/Engine.h"
#include "core/text/GbkText.h"

namespace platform::ui {
class Label;
}

namespace game {

constexpr std::string_view kGameFont = "fontlib/thght.ttf";

/// Puts texts on labels. An empty font leaves the label's own.
class FontManager {
public:
    static FontManager& sharedFontManager();
    /// There is no state to drop.
    static void purgeFontManager() {}

    void loadFontlib();

    void drawTextWithFontlib(ui::Label& label, std::string_view font, std::string_view text);
    /// Converts the text to UTF-8.
    void drawTextWithFontlibUTF8(ui::Label& label, std::string_view font, const GbkText& text);
    void drawTextWithFontlibInRect(ui::Label& label, std::string_view font, std::string_view text, Size area);
    /// Wraps at the label's width, and makes it as high as the text is likely to be.
    void drawTextWithFontlibInRect(ui::Label& label, std::string_view font, std::string_view text);
};

} // namespace game
