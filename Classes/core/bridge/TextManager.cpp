/*
 * Has the app draw GBK text into a bitmap and shows it on labels. createATexture hooks up a
 * receiver, calls the app and unhooks the receiver again, so the bitmap has to arrive in m_bitmap
 * during the call. drawTTFLabelWithSignature returns the number of bytes shown, from which a
 * caller can go on with the next page.
 */
#include "core/bridge/TextManager.h"

#include "core/SharedInstance.h"
#include "core/ZTools.h"
#include "core/bridge/BridgeCall.h"
#include "core/text/FontManager.h"
#include "platform/base/Services.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Texture.h"
#include "platform/ui/Label.h"

namespace game {
namespace {

constexpr int kPlainColor = 0;
constexpr unsigned char kLastHalfWidthByte = 126;
constexpr int kLineGapPoints = 2;

void receiveBitmapsWith(platform::Bridge::BitmapReceiver receiver)
{
    if (platform::Bridge* bridge = platform::services().bridge)
        bridge->setBitmapReceiver(std::move(receiver));
}

} // namespace

TextManager& TextManager::sharedTextManager()
{
    return SharedInstance<TextManager>::get();
}

void TextManager::purgeTextManager()
{
    SharedInstance<TextManager>::purge();
}

Sprite* TextManager::createATexture(const GbkText& text, std::string_view font, int size, int color, int width,
                                    int height, int& count)
{
    logDebug("{}", text);
    receiveBitmapsWith([this](BitmapDC bitmap) { m_bitmap = std::move(bitmap); });
    count = callApp(platform::bridge::kDrawTextInRegion, {text.utf8(), std::string(font), size, color, width, height})
                .value_or(count);
    // The receiver captures this object, so it must not stay hooked up beyond the call.
    receiveBitmapsWith(nullptr);

    logDebug("createATexture = {},{}", m_bitmap.image.width, m_bitmap.image.height);
    return Sprite::createWithTexture(makeRef<Texture>(m_bitmap.size(), [image = m_bitmap.image] { return image; }));
}

int TextManager::drawTTFLabelWithSignature(ui::Label& label, const GbkText& text)
{
    logDebug("initForm");
    // Without a renderer the whole text counts as shown, so that whoever pages through it gets to its end.
    int count = static_cast<int>(text.size());
    const Size box = label.contentSize();
    const Sprite* page = createATexture(text, kGameFont, static_cast<int>(label.fontSize()), kPlainColor,
                                        static_cast<int>(box.width), static_cast<int>(box.height), count);
    // The count is an offset in GBK bytes, so the text is cut before it is turned into UTF-8.
    label.renderer().showTexture(page->texture(),
                                 withoutMarkup(GbkText::fromBytes(text.bytes().substr(0, count)).utf8()));
    logDebug("initForm endIndex = {}", count);
    return count;
}

// Draws nothing and only counts the bytes that fit. With size 20 in a box of 100 by 50, the 10th
// byte opens a second line and brings the height to 43; the 20th would bring it to 65, so count
// stops at 19.
void TextManager::drawTextInRegion(const GbkText& text, int size, int width, int height, int& count)
{
    int lineWidth = 1;
    int textHeight = size + 1;
    count = 0;
    for (const char byte : text.bytes()) {
        if (byte != '\n')
            lineWidth += size / 2;
        if (byte == '\n' || lineWidth > width) {
            lineWidth = 1;
            textHeight += size + kLineGapPoints;
        }
        if (textHeight > height)
            return;
        ++count;
    }
}

int TextManager::getFontWidth(char byte, int size)
{
    // Without the cast, bytes from 128 up are negative where char is signed, and would pass as
    // half width.
    return static_cast<unsigned char>(byte) > kLastHalfWidthByte ? size : size / 2;
}

std::string TextManager::withoutMarkup(std::string utf8)
{
    // The marker is left open because a value follows it: [c=1]Hi becomes Hi.
    ZTools::StringReplace(utf8, "[c=", "");
    ZTools::StringReplace(utf8, "[/c]", "");
    ZTools::StringReplace(utf8, "[/n]", "\n");
    return utf8;
}

} // namespace game
