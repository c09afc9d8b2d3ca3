#pragma once

#include <string>
#include <string_view>

namespace platform::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off a non-empty text. A malformed byte is taken alone and gives `kReplacement`.
char32_t takeFirst(std::string_view& text);
/// Removes the last character, if there is one.
void dropLast(std::string& text);

std::u32string decode(std::string_view text);
std::string encode(char32_t character);
/// The number of characters.
int length(std::string_view text);

} // namespace platform::utf8
