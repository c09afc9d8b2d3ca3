#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace game {

/// The number that files, scripts and the server use for a named constant.
template <class E>
requires std::is_enum_v<E>
constexpr int toInt(E value)
{
    return static_cast<int>(value);
}

template <class T, class... Options>
constexpr bool isOneOf(const T& value, const Options&... options)
{
    return ((value == options) || ...);
}

/// Whether `first <= value <= last`.
template <class T>
constexpr bool isWithin(T value, T first, T last)
{
    return first <= value && value <= last;
}

/// An array that is indexed by an enumeration as well as by position.
template <class E, class T, std::size_t N>
struct EnumArray : std::array<T, N> {
    using std::array<T, N>::operator[];
    constexpr T& operator[](E index) { return (*this)[static_cast<std::size_t>(index)]; }
    constexpr const T& operator[](E index) const { return (*this)[static_cast<std::size_t>(index)]; }
};

} // namespace game
