/*
 * Forwards a call to the app; having no bridge and getting no answer both end as an empty result.
 */
#include "core/bridge/BridgeCall.h"

#include "core/Engine.h"
#include "platform/base/Services.h"

namespace game {

std::optional<int> callApp(const platform::BridgeMethod& method, const std::vector<platform::BridgeArgument>& arguments)
{
    logDebug("JniMethodInfo Start");
    platform::Bridge* bridge = platform::services().bridge;
    const std::optional<int> result = bridge ? bridge->call(method, arguments) : std::nullopt;
    if (!result)
        logWarning("get method error");
    // In a JNI signature a trailing V marks a void method.
    if (method.signature.ends_with('V'))
        logDebug("jni call java complete");
    return result;
}

} // namespace game
