/*
 * Turns request text into checked values and builds the JSON of replies. Text that cannot be
 * decoded ends in a thrown Refusal with status kBadRequest, so callers check no error codes; a
 * system without MD5 or a GB2312 converter throws std::runtime_error instead. The percent,
 * hexadecimal and signature decoders share hexByte, and the members of a JsonObject pass through
 * `raw`, which places the commas.
 */
#include "server/Wire.h"

#include <fmt/core.h>
#include <iconv.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <ranges>
#include <span>

namespace server {
namespace {

constexpr int kHexBase = 16;

[[noreturn]] void malformed(std::string_view what)
{
    throw Refusal{status::kBadRequest, fmt::format("malformed {}", what)};
}

// Needs exactly two digits, and from_chars must read both: "4g" is refused, and so are "+1" and
// "-1", as it takes no sign for an unsigned byte.
char hexByte(std::string_view digits)
{
    unsigned char byte = 0;
    if (digits.size() != 2 || std::from_chars(digits.begin(), digits.end(), byte, kHexBase).ptr != digits.end())
        malformed("hexadecimal digits");
    return static_cast<char>(byte);
}

std::string decodePercents(std::string_view text)
{
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%') {
            // substr stops at the end of the text, so a final "%" or "%4" yields too few digits
            // and is refused.
            decoded += hexByte(text.substr(at + 1, 2));
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    // Searched after decoding, so that "%00" is caught like a plain zero byte.
    if (decoded.find('\0') != std::string::npos)
        malformed("text");
    return decoded;
}

} // namespace

Form::Form(std::string_view text)
{
    for (const auto piece : std::views::split(text, '&')) {
        const std::string_view pair(piece.begin(), piece.end());
        // The first equals sign divides the pair, so "a=b=c" gives "a" the value "b=c". Keys stay
        // undecoded. A repeated key is refused, as is the empty piece in "a=1&&b=2"; an empty text
        // makes an empty form.
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos ||
            !m_values.emplace(pair.substr(0, equals), decodePercents(pair.substr(equals + 1))).second)
            malformed("form");
    }
}

const std::string& Form::text(const std::string& key) const
{
    const auto entry = m_values.find(key);
    if (entry == m_values.end())
        throw Refusal{status::kBadRequest, "missing " + key};
    return entry->second;
}

int Form::number(const std::string& key, int low, int high) const
{
    const std::string_view digits = text(key);
    int value = 0;
    // No digits, a number beyond int and trailing characters are all refused; both bounds belong
    // to the range.
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc() || end != digits.end() || value < low || value > high)
        malformed(key);
    return value;
}

JsonObject& JsonObject::add(std::string_view key, const Value& value)
{
    const auto* text = std::get_if<std::string>(&value);
    if (!text)
        return raw(key, std::to_string(std::get<std::int64_t>(value)));
    // The writer escapes control characters, zero bytes included, so the C string read back ends
    // where the JSON does.
    rapidjson::StringBuffer quoted;
    rapidjson::Writer(quoted).String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
    return raw(key, quoted.GetString());
}

// The key is quoted but not escaped, so it must hold nothing that JSON would escape.
JsonObject& JsonObject::raw(std::string_view key, std::string_view json)
{
    m_members += fmt::format("{}\"{}\":{}", m_members.empty() ? "" : ",", key, json);
    return *this;
}

std::string jsonArray(const std::vector<JsonObject>& elements)
{
    std::string text;
    for (const JsonObject& element : elements)
        text += (text.empty() ? "" : ",") + element.text();
    return "[" + text + "]";
}

std::string decodeHex(std::string_view text)
{
    std::string bytes;
    // An odd length leaves a last piece of one digit, which hexByte refuses.
    for (std::size_t at = 0; at < text.size(); at += 2)
        bytes += hexByte(text.substr(at, 2));
    return bytes;
}

std::string decodeBase64(std::string_view text)
{
    std::string bytes(text.size(), '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // The library counts the padding as bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    // Failure gives -1, below any padding. "QQ==" decodes to 3 bytes, 2 of them padding, which
    // leaves 1.
    if (length < padding)
        malformed("Base64");
    bytes.resize(length - padding);
    return bytes;
}

bool isSignedBy(std::string_view token, std::string_view text, std::string_view salt)
{
    const std::string salted = fmt::format("{}{}", text, salt);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(salted.data(), salted.size(), digest, &length, EVP_md5(), nullptr))
        throw std::runtime_error("this system offers no MD5");
    const std::string given = decodeHex(token);
    // The sizes are compared first because CRYPTO_memcmp reads `length` bytes from both sides.
    return given.size() == length && CRYPTO_memcmp(given.data(), digest, length) == 0;
}

std::optional<std::size_t> gb2312Length(std::string text)
{
    const iconv_t converter = iconv_open("GB2312", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) // NOLINT(performance-no-int-to-ptr): iconv's failure
        throw std::runtime_error("this system cannot convert to GB2312");
    // GB2312 needs no more bytes than UTF-8: one for an ASCII letter, two for a Chinese character
    // that took three. One of each fills 3 of 4 bytes, so 1 is left as room.
    std::string converted(text.size(), '\0');
    char* from = text.data();
    char* to = converted.data();
    std::size_t unread = text.size();
    std::size_t room = converted.size();
    // A character that GB2312 lacks gives -1, and inexact replacements give a positive count;
    // neither counts as whole.
    const bool whole = iconv(converter, &from, &unread, &to, &room) == 0;
    iconv_close(converter);
    return whole ? std::optional(converted.size() - room) : std::nullopt;
}

} // namespace server
