// Linked into a test build of the native library, to have the game draw a text or call its app at Java's word.

#include "android/jni/JniBridge.h"
#include "core/bridge/SMSInfo.h"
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

/// Makes every call of the app once, with Chinese texts, and gives the answers of the two queries.
extern "C" JNIEXPORT jintArray Java_zorad_TestShell_callTheApp(JNIEnv* java, jclass)
{
    game::SMSInfo& app = game::SMSInfo::sharedSMSInfo();
    app.Game_About(game::SMSInfo::kExitCode);
    app.checkPauseBaidu(0);
    app.checkPauseBaidu(1);
    app.addAEvent("升级", {{"职业", "剑士"}, {"等级", "12"}, {"", ""}});
    app.addAStartMission("第一章");
    app.addAEndMission("第一章");
    app.addAStartLevel("101");
    app.addAEndLevel("101");
    const std::array<jint, 2> answer{app.isMusicOn(), app.isNetWorkConnected()};
    const jintArray result = java->NewIntArray(answer.size());
    java->SetIntArrayRegion(result, 0, answer.size(), answer.data());
    return result;
}
