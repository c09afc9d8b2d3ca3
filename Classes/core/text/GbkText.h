#pragma once

#include <fmt/core.h>

#include <compare>
#include <string>
#include <string_view>

namespace game {

/// A text in GBK, as data files and the game's messages hold it. `std::string` is always UTF-8, and neither
/// converts to the other by itself, so a forgotten conversion does not compile.
class GbkText {
public:
    GbkText() = default;
    /// Takes bytes that already are GBK.
    static GbkText fromBytes(std::string bytes);
    /// Empty when GB2312 cannot hold one of the characters.
    static GbkText fromUtf8(std::string_view text);

    const std::string& bytes() const { return m_bytes; }
    /// Empty when the bytes are not valid GB2312.
    std::string utf8() const;
    bool empty() const { return m_bytes.empty(); }
    /// In bytes: two for a Chinese character.
    std::size_t size() const { return m_bytes.size(); }

    GbkText operator+(const GbkText& other) const { return fromBytes(m_bytes + other.m_bytes); }
    auto operator<=>(const GbkText&) const = default;

private:
    std::string m_bytes;
};

inline GbkText operator""_gbk(const char* text, std::size_t length)
{
    return GbkText::fromUtf8({text, length});
}

/// Formats in UTF-8 and converts the result: `formatGbk("{}X{}", name, count)`.
template <class... Args>
GbkText formatGbk(fmt::format_string<Args...> format, Args&&... args)
{
    return GbkText::fromUtf8(fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace game

/// A `GbkText` formats as its UTF-8 form, in a plain "{}".
template <>
struct fmt::formatter<game::GbkText> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const game::GbkText& text, format_context& context) const
    {
        return fmt::format_to(context.out(), "{}", text.utf8());
    }
};
