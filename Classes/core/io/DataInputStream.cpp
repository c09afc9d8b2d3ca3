/*
 * Reads big-endian numbers, texts and byte blocks from a file held in memory. A read that does not
 * fit throws nothing: it notes the first problem and yields zero or nothing, so a loader can read
 * on and ask once, through `finish`, whether the data was good.
 */
#include "core/io/DataInputStream.h"

#include "platform/base/Failure.h"

#include <algorithm>

namespace game {

namespace {
constexpr std::string_view kCutShort = "is cut short";
}

DataInputStream::DataInputStream(std::string name, Bytes bytes) : m_name(std::move(name)), m_bytes(std::move(bytes)) {}

std::unique_ptr<DataInputStream> DataInputStream::openFile(std::string_view name)
{
    std::optional<Bytes> bytes = platform::files::read(name);
    if (!bytes)
        return nullptr;
    return std::make_unique<DataInputStream>(std::string(name), std::move(*bytes));
}

std::unique_ptr<DataInputStream> DataInputStream::openAsset(std::string_view name)
{
    auto stream = openFile(name);
    if (!stream)
        reportBadAsset(name, "is missing");
    return stream;
}

int DataInputStream::readByte()
{
    return static_cast<int>(readUnsigned(1));
}

std::int16_t DataInputStream::readShort()
{
    return static_cast<std::int16_t>(readUnsigned(kShortBytes));
}

std::int32_t DataInputStream::readInt()
{
    return static_cast<std::int32_t>(readUnsigned(kIntBytes));
}

GbkText DataInputStream::readString()
{
    return readText(readInt());
}

GbkText DataInputStream::readAString()
{
    return readText(readShort());
}

void DataInputStream::read(Bytes& bytes)
{
    // Has to be taken before `readInt`, which returns 0 when cut short. That 0 would pass as a
    // valid length and empty the caller's buffer, which should keep its content on failure.
    const bool hasLength = remaining() >= kIntBytes;
    const int length = readInt();
    if (hasLength && holds(length))
        bytes = readBytes(length);
}

// The size of the buffer passed in says how much to read.
void DataInputStream::readFully(Bytes& bytes)
{
    if (holds(std::ssize(bytes)))
        bytes = readBytes(static_cast<int>(bytes.size()));
}

void DataInputStream::skip(std::int64_t count)
{
    // Going back stops at byte 0: from 10, a skip of -15 lands on 0. At the end of the data it
    // does nothing, so a stream that ran out stays that way.
    if (count >= 0)
        m_position = holds(count) ? m_position + count : size();
    else if (remaining() > 0)
        m_position = std::max<std::int64_t>(static_cast<std::int64_t>(m_position) + count, 0);
}

int DataInputStream::checkCount(std::int64_t count, std::size_t minBytesPerItem)
{
    if (count <= 0)
        return 0;
    // Divides instead of multiplying, so a huge count cannot overflow. With 10 bytes left and 4
    // per item, 2 fit and 3 are rejected.
    if (static_cast<std::uint64_t>(count) <= remaining() / std::max<std::size_t>(minBytesPerItem, 1))
        return static_cast<int>(count);
    reject(kCutShort);
    return 0;
}

std::vector<int> DataInputStream::readInts(int count)
{
    // The count is checked before the memory is requested, so a corrupt one cannot ask for a giant
    // array.
    std::vector<int> values(checkCount(count, kIntBytes));
    for (int& value : values)
        value = readInt();
    return values;
}

Bytes DataInputStream::readBytes(int count)
{
    const auto first = m_bytes.begin() + m_position;
    Bytes bytes(first, first + checkCount(count, 1));
    m_position += bytes.size();
    return bytes;
}

void DataInputStream::reject(std::string_view problem)
{
    // Later problems mostly follow from the first, so only that one is kept.
    if (!failed())
        m_problem = fmt::format("{} (at byte {})", problem, m_position);
}

bool DataInputStream::finish() const
{
    if (failed())
        reportBadAsset(m_name, m_problem);
    return !failed();
}

bool DataInputStream::holds(std::int64_t count)
{
    if (count >= 0 && static_cast<std::uint64_t>(count) <= remaining())
        return true;
    reject(count < 0 ? "holds a negative length" : kCutShort);
    return false;
}

std::uint32_t DataInputStream::readUnsigned(int byteCount)
{
    if (!holds(byteCount)) {
        // Moving to the end makes later number reads fail too, instead of reading from the wrong
        // place.
        m_position = size();
        return 0;
    }
    std::uint32_t value = 0;
    // The high byte comes first: 1 and 2 give 258.
    for (int i = 0; i < byteCount; ++i)
        value = value << 8 | m_bytes[m_position++];
    return value;
}

GbkText DataInputStream::readText(int length)
{
    if (!holds(length)) {
        if (length > 0)
            m_position = size();
        return {};
    }
    const auto first = m_bytes.begin() + m_position;
    m_position += length;
    // The text ends at the first zero byte, but the position has passed the whole field: "AB" in a
    // field of 5 still moves on by 5.
    return GbkText::fromBytes(std::string(first, std::find(first, first + length, 0)));
}

void reportBadAsset(std::string_view name, std::string_view problem)
{
    platform::fail("The game file \"{}\" {}.", name, problem);
}

bool readAsset(std::string_view name, const std::function<void(DataInputStream&)>& read)
{
    const auto stream = DataInputStream::openAsset(name);
    if (!stream)
        return false;
    read(*stream);
    // Problems met by `read` are reported only here.
    return stream->finish();
}

} // namespace game
