#pragma once

#include <memory>

namespace platform {

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

/// Owns a C library's handle: `Owned<FILE, std::fclose>`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

} // namespace platform
