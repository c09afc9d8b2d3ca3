#pragma once

namespace platform {

/// The one `T` of the process. It is never destroyed, because at exit it would outlive the services that it uses.
template <class T>
T& immortal()
{
    static T& instance = *new T;
    return instance;
}

} // namespace platform
