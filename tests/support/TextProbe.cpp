// Linked into a test build of the native library, to have the game draw a text at Java's word.

#include "android/jni/JniBridge.h"
#include "core/bridge/TextManager.h"
#include "core/text/FontManager.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Texture.h"

#include <algorithm>
#include <array>

/// Gives the byte count, the texture's width and height, and whether it holds ordinary ink and gold ink.
extern "C" JNIEXPORT jintArray Java_zorad_TestShell_drawText(JNIEnv* java, jclass, jstring text, jint width,
                                                             jint height)
{
    using namespace game;
    constexpr int kFontSize = 20;
    int count = -1;
    const Sprite* page = TextManager::sharedTextManager().createATexture(
        GbkText::fromUtf8(android::toUtf8(*java, text)), kGameFont, kFontSize, 0, width, height, count);
    const platform::Image image = page->texture()->pixels();
    const auto holds = [&](std::array<std::uint8_t, 4> ink) { return !std::ranges::search(image.pixels, ink).empty(); };
    const std::array<jint, 5> answer{count, image.width, image.height, holds({0xff, 0xf3, 0xd6, 0xff}),
                                     holds({0xff, 0xd2, 0x4a, 0xff})};
    const jintArray result = java->NewIntArray(answer.size());
    java->SetIntArrayRegion(result, 0, answer.size(), answer.data());
    return result;
}
