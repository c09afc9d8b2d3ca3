#include "core/io/DataOutputStream.h"

#include "platform/base/Files.h"

#include <unistd.h>

namespace game {

DataOutputStream::DataOutputStream(const std::string& path) : m_file(std::fopen(path.c_str(), "wb"), &std::fclose) {}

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
    if (std::FILE* file = m_file.release()) {
        const bool onDisk = std::fwrite(m_data.data(), 1, m_data.size(), file) == m_data.size() &&
                            std::fflush(file) == 0 && fsync(fileno(file)) == 0;
        m_written = std::fclose(file) == 0 && onDisk;
    }
    return m_written;
}

} // namespace game
