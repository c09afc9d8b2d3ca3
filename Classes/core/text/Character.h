#pragma once

#include "core/text/GbkText.h"

#include <span>

namespace game {

/// Conversion between the GB2312 of the game's data and the UTF-8 of labels and the server.
/// A text with a character that the other side cannot hold converts to an empty text, never to a part of itself.
class Character {
public:
    static GbkText UTF8ToGB2312(std::string_view text);
    static std::string GB2312ToUTF8(const GbkText& text);

    /// Zero-fills `output` and converts into it between two of iconv's encodings. 0 on success, else -1.
    static int code_convert(const char* from, const char* to, std::string_view input, std::span<char> output);
};

} // namespace game
