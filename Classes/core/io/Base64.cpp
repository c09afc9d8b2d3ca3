/*
 * Converts between bytes and Base64 text by shifting bits through an integer and taking them out
 * in groups of six or eight.
 */
#include "core/io/Base64.h"

namespace game {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kByteBits = 8;
constexpr int kDigitBits = 6;
constexpr unsigned kDigitMask = (1u << kDigitBits) - 1;
constexpr std::size_t kGroupDigits = 4;

} // namespace

std::string EnCodingData(std::string_view bytes)
{
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        // Old bits are never cleared; they move up and out, and the mask hides them. The byte is
        // unsigned, so values from 128 up do not spread a sign bit.
        bits = bits << kByteBits | byte;
        for (bitCount += kByteBits; bitCount >= kDigitBits; bitCount -= kDigitBits)
            text += kAlphabet[bits >> (bitCount - kDigitBits) & kDigitMask];
    }
    // Fills the last digit with zero bits. The single byte 77 gives 19 and 16, hence "TQ==".
    if (bitCount > 0)
        text += kAlphabet[bits << (kDigitBits - bitCount) & kDigitMask];
    while (text.size() % kGroupDigits != 0)
        text += '=';
    return text;
}

std::string ParseData(std::string_view text)
{
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = kAlphabet.find(character);
        if (digit == kAlphabet.npos)
            break;
        bits = bits << kDigitBits | static_cast<unsigned>(digit);
        bitCount += kDigitBits;
        if (bitCount >= kByteBits) {
            bitCount -= kByteBits;
            // For "TQ==", 19 and 16 join to 1232, and shifting by 4 gives 77 again. The 4 bits
            // left over are dropped.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

} // namespace game
