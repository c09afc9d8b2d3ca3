/*
 * Builds big-endian binary data in memory. The numeric writers go through put(), which checks the
 * range and appends the bytes, while the string writers convert to GB2312 first and put the
 * converted length in front. Each writer returns the object itself so that calls can be chained.
 */
#include "frame/ByteWriter.h"

#include <fmt/core.h>
#include <iconv.h>

namespace content {

std::string toGb2312(std::string_view utf8)
{
    // An iconv descriptor keeps conversion state and must not be used by two threads at once, so
    // each thread opens its own and reuses it.
    thread_local const std::unique_ptr<void, int (*)(iconv_t)> converter(iconv_open("GB2312", "UTF-8"), iconv_close);
    // No character is longer in GB2312 than in UTF-8.
    std::string result(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    char* out = result.data();
    size_t inLeft = utf8.size();
    size_t outLeft = result.size();
    iconv(converter.get(), &in, &inLeft, &out, &outLeft);
    // iconv stops with `in` at the first character that it cannot convert. The loop adds the
    // continuation bytes, so a three-byte character such as E2 82 AC is quoted whole.
    if (inLeft > 0) {
        size_t length = 1;
        while (length < inLeft && (in[length] & 0xC0) == 0x80)
            ++length;
        throw Error(fmt::format("GB2312 cannot hold the '{}' of \"{}\"", std::string_view(in, length), utf8));
    }
    result.resize(result.size() - outLeft);
    return result;
}

std::string toGb2312(const Yaml& text)
{
    const std::string utf8 = text.text();
    try {
        return toGb2312(utf8);
    } catch (const Error& error) {
        text.fail(error.what());
    }
}

ByteWriter& ByteWriter::put(int64_t value, int byteCount, int64_t min, int64_t max)
{
    // Checked before anything is appended, so size() is still the offset of this field.
    if (value < min || value > max)
        throw Error(fmt::format("{} does not fit the field at byte {}, which holds {} to {}", value, size(), min, max));
    // Highest byte first: 258 in two bytes becomes 01 02, and -2 becomes FF FE.
    for (int i = byteCount - 1; i >= 0; --i)
        m_bytes += static_cast<char>(value >> (8 * i));
    return *this;
}

ByteWriter& ByteWriter::writeByte(int64_t value)
{
    return put(value, 1, 0, UINT8_MAX);
}

ByteWriter& ByteWriter::writeByte(const Yaml& value)
{
    return writeByte(value.integer(0, UINT8_MAX));
}

ByteWriter& ByteWriter::writeShort(int64_t value)
{
    return put(value, 2, INT16_MIN, INT16_MAX);
}

ByteWriter& ByteWriter::writeShort(const Yaml& value)
{
    return writeShort(value.integer(INT16_MIN, INT16_MAX));
}

ByteWriter& ByteWriter::writeInt(int64_t value)
{
    return put(value, 4, INT32_MIN, UINT32_MAX);
}

ByteWriter& ByteWriter::writeInt(const Yaml& value)
{
    return writeInt(value.integer());
}

ByteWriter& ByteWriter::writeString(std::string_view utf8)
{
    const std::string text = toGb2312(utf8);
    // Counts converted bytes, not characters: one ASCII letter and one Chinese character make 3.
    return writeInt(std::ssize(text)).writeBytes(text);
}

ByteWriter& ByteWriter::writeString(const Yaml& text)
{
    const std::string converted = toGb2312(text);
    return writeInt(std::ssize(converted)).writeBytes(converted);
}

ByteWriter& ByteWriter::writeAString(std::string_view utf8)
{
    const std::string text = toGb2312(utf8);
    // A text of more than 32767 converted bytes does not fit the signed length and throws.
    return writeShort(std::ssize(text)).writeBytes(text);
}

ByteWriter& ByteWriter::writeAString(const Yaml& text)
{
    const std::string converted = toGb2312(text);
    return writeShort(std::ssize(converted)).writeBytes(converted);
}

ByteWriter& ByteWriter::writeBytes(std::string_view bytes)
{
    m_bytes += bytes;
    return *this;
}

} // namespace content
