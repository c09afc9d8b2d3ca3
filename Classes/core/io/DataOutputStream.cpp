/*
 * Gathers values in memory as big-endian bytes; the file is opened at construction and filled by
 * `flush`, which `closeFile` calls.
 */
#include "core/io/DataOutputStream.h"

#include "platform/base/Files.h"

namespace game {

DataOutputStream::DataOutputStream(const std::string& path) : m_file(platform::disk().create(path)) {}

std::unique_ptr<DataOutputStream> DataOutputStream::openFile(std::string_view name)
{
    return std::make_unique<DataOutputStream>(platform::files::writableFolder() + std::string(name));
}

bool DataOutputStream::closeFile(std::unique_ptr<DataOutputStream> stream)
{
    return stream && stream->flush();
}

void DataOutputStream::writeByte(char value)
{
    m_data += value;
}

void DataOutputStream::writeInt(std::int32_t value)
{
    // The highest byte goes first: 258 is written as 0, 0, 1, 2.
    for (const int shift : {24, 16, 8, 0})
        writeByte(static_cast<char>(value >> shift));
}

void DataOutputStream::writeString(std::string_view bytes)
{
    writeInt(static_cast<std::int32_t>(bytes.size()));
    m_data += bytes;
}

bool DataOutputStream::flush()
{
    // The first call gives the handle away, so a later one only returns the stored result. A file
    // that never opened leaves it false.
    if (m_file)
        m_written = platform::disk().fill(std::move(m_file), m_data);
    return m_written;
}

} // namespace game
