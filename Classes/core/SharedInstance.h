#pragma once

#include <memory>

namespace game {

/// The one instance of a game-wide system: made when it is first asked for, and gone after `purge` until it is asked
/// for again.
template <class T>
class SharedInstance {
public:
    static T& get()
    {
        if (!s_instance)
            s_instance = std::make_unique<T>();
        return *s_instance;
    }
    /// Null while there is none.
    static T* find() { return s_instance.get(); }
    static void purge() { s_instance.reset(); }

private:
    static inline std::unique_ptr<T> s_instance;
};

} // namespace game
