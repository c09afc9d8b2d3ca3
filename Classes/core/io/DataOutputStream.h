#pragma once

#include "platform/base/Disk.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace game {

/// The big-endian writer that matches `DataInputStream`. Nothing reaches the file before `flush` or `closeFile`.
class DataOutputStream {
public:
    explicit DataOutputStream(const std::string& path);

    /// Opens a file in the writable folder and empties it. Never null: `closeFile` tells when it could not be opened.
    static std::unique_ptr<DataOutputStream> openFile(std::string_view name);
    /// True when opening, writing, syncing to disk and closing all succeeded.
    [[nodiscard]] static bool closeFile(std::unique_ptr<DataOutputStream> stream);

    void writeByte(char value);
    void writeInt(std::int32_t value);
    /// The length as an int, then the bytes.
    void writeString(std::string_view bytes);
    /// Writes all that was collected and closes the file. A second call repeats the first one's result.
    [[nodiscard]] bool flush();

private:
    platform::Disk::File m_file;
    std::string m_data;
    bool m_written = false;
};

} // namespace game
