#pragma once

#include <memory>
#include <utility>

namespace platform {

/// A member for an object that hands out callbacks which may outlive it.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Wraps `callback` so that it does nothing once this object is gone.
    template <class Callback>
    auto guard(Callback callback) const
    {
        return [alive = std::weak_ptr(m_token), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<bool> m_token = std::make_shared<bool>();
};

} // namespace platform
