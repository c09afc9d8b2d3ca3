#pragma once

#include "platform/base/Bridge.h"

#include <jni.h>

namespace android {

/// Calls the app's static Java methods, on the thread that drives the game.
class JniBridge : public platform::Bridge {
public:
    explicit JniBridge(JavaVM& machine) : m_machine(machine) {}

    /// A method that is missing or throws gives none, and leaves no exception pending.
    std::optional<int> call(const platform::BridgeMethod& method,
                            const std::vector<platform::BridgeArgument>& arguments) override;

private:
    JavaVM& m_machine;
};

/// A Java string in UTF-8; empty for null.
std::string toUtf8(JNIEnv& java, jstring text);

} // namespace android
