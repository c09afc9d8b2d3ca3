#pragma once

#include "platform/base/Bridge.h"

namespace platform {

/// Answers the game's calls to its app in C++, for hosts that have no Java side.
class NativeBridge : public Bridge {
public:
    std::optional<int> call(const BridgeMethod& method, const std::vector<BridgeArgument>& arguments) override;

    void setNetworkAvailable(bool available) { m_networkAvailable = available; }
    /// What the game passed when it asked to leave.
    std::optional<int> exitCode() const { return m_exitCode; }

private:
    int drawTextInRegion(const std::vector<BridgeArgument>& arguments);

    bool m_networkAvailable = true;
    std::optional<int> m_exitCode;
};

} // namespace platform
