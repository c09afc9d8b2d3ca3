/*
 * Answers bridge calls by comparing the method with the known ones in turn. Some return a value of
 * their own, text drawing returns a byte count and hands its bitmap over separately, and the calls
 * that merely notify end in a plain 0. An empty optional means that the method is not known here.
 */
#include "platform/backend/NativeBridge.h"

#include "platform/backend/RichText.h"
#include "platform/base/Log.h"
#include "platform/base/Services.h"
#include "platform/scene/Director.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr std::array kAnalyticsMethods{bridge::kAddAEvent, bridge::kAddAStartMission, bridge::kAddAEndMission,
                                       bridge::kAddAStartLevel, bridge::kAddAEndLevel};

// Reads one argument as T. A missing argument or one of another type is logged and becomes T's
// default value, 0 or an empty string, so a bad call goes on instead of throwing.
template <class T>
T argument(const std::vector<BridgeArgument>& arguments, std::size_t index)
{
    if (const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr)
        return *value;
    logError("argument {} of a bridge call does not fit its signature", index);
    return {};
}

} // namespace

std::optional<int> NativeBridge::call(const BridgeMethod& method, const std::vector<BridgeArgument>& arguments)
{
    if (method == bridge::kDrawTextInRegion)
        return drawTextInRegion(arguments);
    if (method == bridge::kIsMusicEnabled)
        return true; // this host has no switch of its own that silences music
    if (method == bridge::kIsNetworkAvailable)
        return m_networkAvailable;

    if (method == bridge::kExitGame) {
        m_exitCode = argument<int>(arguments, 0);
        Director::shared().end();
    } else if (method == bridge::kCheckPauseBaidu) {
        logDebug("app: {} {}", method.name, argument<int>(arguments, 0));
    } else if (std::ranges::count(kAnalyticsMethods, method) > 0) {
        logInfo("app: {} {}", method.name, argument<std::string>(arguments, 0));
    } else {
        return std::nullopt;
    }
    return 0;
}

int NativeBridge::drawTextInRegion(const std::vector<BridgeArgument>& arguments)
{
    const RichTextRegion region{.fontFile = argument<std::string>(arguments, 1),
                                .fontSize = argument<int>(arguments, 2),
                                .colorIndex = argument<int>(arguments, 3),
                                .width = argument<int>(arguments, 4),
                                .height = argument<int>(arguments, 5)};
    RichTextPage page = drawRichText(*services().glyphs, argument<std::string>(arguments, 0), region);
    // The bitmap leaves through the bridge and the byte count through the return value; moving the
    // bitmap out does not touch gbkBytes.
    deliverBitmap(std::move(page.bitmap));
    return page.gbkBytes;
}

} // namespace platform
