#pragma once

#include <string>
#include <string_view>

namespace game {

/// Base64 (RFC 4648) with padding and without line breaks.
std::string EnCodingData(std::string_view bytes);

/// Decodes Base64 up to the first character outside its alphabet, "=" included. The result may hold any byte.
std::string ParseData(std::string_view text);

} // namespace game
