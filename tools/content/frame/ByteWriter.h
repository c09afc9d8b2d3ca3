#pragma once

#include "frame/Yaml.h"

namespace content {

/// Converts UTF-8 to GB2312. A character that it cannot hold is an error.
std::string toGb2312(std::string_view utf8);
std::string toGb2312(const Yaml& text);

/// Writes the game's big-endian data files. A value that does not fit is an error; the overloads that take a Yaml
/// name its place. The game reads a byte as unsigned and a short as signed.
class ByteWriter {
public:
    /// 0 to 255.
    ByteWriter& writeByte(int64_t value);
    ByteWriter& writeByte(const Yaml& value);
    /// -32768 to 32767.
    ByteWriter& writeShort(int64_t value);
    ByteWriter& writeShort(const Yaml& value);
    /// Any 32 bits, signed or not.
    ByteWriter& writeInt(int64_t value);
    ByteWriter& writeInt(const Yaml& value);
    /// A 32-bit length, then the text in GB2312.
    ByteWriter& writeString(std::string_view utf8);
    ByteWriter& writeString(const Yaml& text);
    /// A 16-bit length, then the text in GB2312.
    ByteWriter& writeAString(std::string_view utf8);
    ByteWriter& writeAString(const Yaml& text);
    ByteWriter& writeBytes(std::string_view bytes);

    const std::string& bytes() const { return m_bytes; }
    size_t size() const { return m_bytes.size(); }

private:
    ByteWriter& put(int64_t value, int byteCount, int64_t min, int64_t max);

    std::string m_bytes;
};

} // namespace content
