/*
 * Converts between UTF-8 and code points, both ways driven by `kForms`. `takeFirst` does all the
 * reading, and `dropLast`, `decode` and `length` build on it, so they agree on what counts as one
 * character, malformed bytes included.
 */
#include "platform/base/Utf8.h"

#include <array>

namespace platform::utf8 {
namespace {

/// The encoding of characters with as many continuation bytes as its index.
struct Form {
    unsigned leadMask;
    unsigned leadBits;
    // A smaller code in this form is overlong, as 0xC0 0x80 would be for 0, and is refused.
    char32_t smallest;
};
constexpr std::array<Form, 4> kForms{{{0x80, 0x00, 0}, {0xE0, 0xC0, 0x80}, {0xF0, 0xE0, 0x800}, {0xF8, 0xF0, 0x10000}}};

constexpr unsigned kTailMark = 0x80;
constexpr unsigned kTailPayload = 0x3F;
constexpr unsigned kTailBits = 6;

constexpr bool isCharacter(char32_t code)
{
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= 0x10FFFF && !isSurrogate;
}

bool isTail(unsigned char byte)
{
    return (byte & ~kTailPayload) == kTailMark;
}

} // namespace

char32_t takeFirst(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // A sequence cut short by the end of the text finds no form here and gives `kReplacement`.
    for (std::size_t tails = 0; tails < kForms.size() && tails <= text.size(); ++tails) {
        const Form& form = kForms[tails];
        if ((lead & form.leadMask) != form.leadBits)
            continue;
        // For 0xC3 0xA9 the lead leaves 3, and 3 << 6 | 0x29 is 0xE9.
        char32_t code = lead & ~form.leadMask;
        for (const char byte : text.substr(0, tails)) {
            if (!isTail(byte))
                return kReplacement;
            code = code << kTailBits | (byte & kTailPayload);
        }
        if (code < form.smallest || !isCharacter(code))
            return kReplacement;
        // The tails go only now that the character is valid. After a fault they stay in the text
        // and are read as characters of their own.
        text.remove_prefix(tails);
        return code;
    }
    return kReplacement;
}

void dropLast(std::string& text)
{
    std::size_t lastStart = 0;
    for (std::string_view rest = text; !rest.empty(); takeFirst(rest))
        lastStart = text.size() - rest.size();
    text.resize(lastStart);
}

std::u32string decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += takeFirst(text);
    return characters;
}

std::string encode(char32_t character)
{
    if (!isCharacter(character))
        character = kReplacement;
    // 0x20AC is below 0x10000 but not below 0x800, so it takes two tails and becomes 0xE2 0x82
    // 0xAC.
    std::size_t tails = kForms.size() - 1;
    while (character < kForms[tails].smallest)
        --tails;
    std::string bytes(1, static_cast<char>(kForms[tails].leadBits | character >> tails * kTailBits));
    while (tails-- > 0)
        bytes += static_cast<char>(kTailMark | (character >> tails * kTailBits & kTailPayload));
    return bytes;
}

int length(std::string_view text)
{
    return static_cast<int>(decode(text).size());
}

} // namespace platform::utf8
