#pragma once

#include "core/Engine.h"
#include "core/text/GbkText.h"
#include "platform/base/Bridge.h"

namespace platform::ui {
class Label;
}

namespace game {

/// The last bitmap that the app's text renderer delivered.
using BitmapDC = platform::TextBitmap;

/// Draws texts with markup through the app's text renderer: "[c=n]" starts colour n, "[/c]" ends it and "[/n]" breaks
/// the line. Counts are in bytes of the GBK text, markup included.
class TextManager {
public:
    static TextManager& sharedTextManager();
    static void purgeTextManager();

    /// Draws as much as fits. Without a renderer, `count` stays as it is and the sprite shows the former bitmap.
    Sprite* createATexture(const GbkText& text, std::string_view font, int size, int color, int width, int height,
                           int& count);
    /// Fills the label's box and gives how much of the text fitted.
    int drawTTFLabelWithSignature(ui::Label& label, const GbkText& text);

    /// An estimate of how much fits, without drawing.
    static void drawTextInRegion(const GbkText& text, int size, int width, int height, int& count);
    static int getFontWidth(char byte, int size);

    /// The text as it reads. Not for GBK bytes, whose second halves may look like brackets.
    static std::string withoutMarkup(std::string utf8);

private:
    BitmapDC m_bitmap;
};

} // namespace game
