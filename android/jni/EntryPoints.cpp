// What the Java classes in android/java call. All of it runs on the shell's rendering thread.

#include "android/jni/NativeGame.h"
#include "platform/base/Failure.h"
#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"

namespace {

using android::NativeGame;
using platform::Director;

constexpr int kBytesPerPixel = 4;

// What has to outlast a single call from Java: JNI_OnLoad stores the machine, nativeConfigure the
// setup and settings, and nativeInit builds the game from all three.
struct Library {
    JavaVM* machine = nullptr;
    platform::Host::Setup setup;
    game::Settings settings;
    std::unique_ptr<NativeGame> game;
};

Library& library()
{
    return platform::immortal<Library>();
}

/// The game while it can take input.
NativeGame* activeGame()
{
    NativeGame* game = library().game.get();
    return game && game->host().isRunning() && !game->host().isInBackground() ? game : nullptr;
}

// Does nothing before nativeInit or after nativeDestroy, when there is no game to tell.
void setInBackground(bool inBackground)
{
    if (library().game)
        library().game->host().setInBackground(inBackground);
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*)
{
    library().machine = machine;
    platform::setLogSink([](platform::LogLevel, std::string_view line) { fmt::print(stderr, "zorad: {}\n", line); });
    // The return value tells the virtual machine which JNI version the library needs; one that it
    // does not support makes loading fail.
    return JNI_VERSION_1_6;
}

// Must run before the nativeInit that creates the game. An empty server address turns on offline
// in both the settings and the host setup, so the two agree.
JNIEXPORT void Java_zorad_Renderer_nativeConfigure(JNIEnv* java, jclass, jstring assetFolder, jstring saveFolder,
                                                   jstring deviceId, jstring serverUrl)
{
    const std::string url = android::toUtf8(*java, serverUrl);
    library().settings = {.serverUrl = url, .offline = url.empty()};
    library().setup = {.assetFolder = android::toUtf8(*java, assetFolder),
                       .saveFolder = android::toUtf8(*java, saveFolder),
                       .deviceId = android::toUtf8(*java, deviceId),
                       .offline = url.empty()};
}

JNIEXPORT void Java_zorad_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height)
{
    // The names are bound by reference to the fields of Library, so assigning game below stores it
    // there.
    auto& [machine, setup, settings, game] = library();
    // Android can discard the graphics context and create the surface again while the process
    // lives on. An existing game is then kept, with its progress, and only its context is
    // restored.
    if (game)
        game->restoreContext();
    else
        game = std::make_unique<NativeGame>(*machine, setup, settings);
    // Width and height are raised to at least 1, so a surface reported as 0 x 0 becomes 1 x 1.
    game->setViewSize({std::max(width, 1), std::max(height, 1)});
}

// False tells the caller that there is no game or that the host has stopped running. A failure is
// logged after the frame but does not itself change the result.
JNIEXPORT jboolean Java_zorad_Renderer_nativeRender(JNIEnv*, jclass, jfloat seconds)
{
    NativeGame* game = library().game.get();
    if (!game)
        return JNI_FALSE;
    game->host().runFrame(seconds);
    if (platform::failure())
        platform::logError("{}", *platform::failure());
    return game->host().isRunning();
}

JNIEXPORT jbyteArray Java_zorad_Renderer_nativeReadScreen(JNIEnv* java, jclass)
{
    // Draws the picture anew for this call. Without a game the image is empty and Java receives an
    // array of length 0.
    const platform::Image screen = library().game ? library().game->draw() : platform::Image();
    const auto length = static_cast<jsize>(screen.pixels.size());
    const jbyteArray pixels = java->NewByteArray(length);
    // NewByteArray returns null when memory runs out, and that null is passed on with the Java
    // exception still pending.
    if (pixels && length > 0)
        java->SetByteArrayRegion(pixels, 0, length, reinterpret_cast<const jbyte*>(screen.pixels.data()));
    return pixels;
}

JNIEXPORT void Java_zorad_Renderer_nativeTouchDown(JNIEnv*, jclass, jint id, jfloat x, jfloat y)
{
    // Positions arrive in view coordinates and are converted by the game before the Director sees
    // them. The id is what links the down, move and up of one finger.
    if (const NativeGame* game = activeGame())
        Director::shared().touches().touchDown(id, game->toScreen({x, y}));
}

JNIEXPORT void Java_zorad_Renderer_nativeTouchMove(JNIEnv*, jclass, jint id, jfloat x, jfloat y)
{
    if (const NativeGame* game = activeGame())
        Director::shared().touches().touchMove(id, game->toScreen({x, y}));
}

JNIEXPORT void Java_zorad_Renderer_nativeTouchUp(JNIEnv*, jclass, jint id, jfloat x, jfloat y)
{
    if (const NativeGame* game = activeGame())
        Director::shared().touches().touchUp(id, game->toScreen({x, y}));
}

JNIEXPORT void Java_zorad_Renderer_nativeOnPause(JNIEnv*, jclass)
{
    setInBackground(true);
}

JNIEXPORT void Java_zorad_Renderer_nativeOnResume(JNIEnv*, jclass)
{
    setInBackground(false);
}

JNIEXPORT void Java_zorad_Renderer_nativeDestroy(JNIEnv*, jclass)
{
    // Only the game goes; the machine, setup and settings stay, so a later nativeInit can build a
    // new one without another nativeConfigure.
    library().game.reset();
}

JNIEXPORT void Java_zorad_TextRenderer_nativeInitBitmap(JNIEnv* java, jclass, jint width, jint height,
                                                        jbyteArray pixels)
{
    const jsize length = pixels ? java->GetArrayLength(pixels) : 0;
    // The array must hold exactly four bytes for each pixel: 2 x 3 needs 24. The product is taken
    // in 64 bits because 65536 x 65536 would wrap to 0 in 32. A null array counts as length 0 and
    // is rejected too, since the product is at least 1.
    if (width <= 0 || height <= 0 || length % kBytesPerPixel != 0 ||
        std::int64_t{width} * height != length / kBytesPerPixel)
        return platform::logError("a text bitmap of {} x {} came with {} bytes", width, height, length);
    platform::Image image{width, height, platform::Bytes(length)};
    java->GetByteArrayRegion(pixels, 0, length, reinterpret_cast<jbyte*>(image.pixels.data()));
    // Without a bridge nobody is waiting for the bitmap, and it is dropped.
    if (const platform::Bridge* bridge = platform::services().bridge)
        bridge->deliverBitmap({std::move(image)});
}

} // extern "C"
