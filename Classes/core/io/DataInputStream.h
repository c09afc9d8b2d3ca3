#pragma once

#include "core/text/GbkText.h"
#include "platform/base/Files.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

using platform::Bytes;

/// The big-endian reader of every binary asset. It never reads past the end: such a read gives 0 or an empty text and
/// marks the stream as failed for good, so a loader reads its whole format and asks once, with `finish()`.
class DataInputStream {
public:
    // The least that each item takes in a file, for `readCount`.
    static constexpr std::size_t kShortBytes = 2;
    static constexpr std::size_t kIntBytes = 4;

    DataInputStream(std::string name, Bytes bytes);

    /// None, quietly, when the file cannot be read. For files that may be absent.
    static std::unique_ptr<DataInputStream> openFile(std::string_view name);
    /// For files that the game cannot do without: a missing one goes to `reportBadAsset`.
    static std::unique_ptr<DataInputStream> openAsset(std::string_view name);
    /// The same as letting the pointer go.
    static bool closeFile(std::unique_ptr<DataInputStream>) { return true; }

    /// From 0 to 255.
    int readByte();
    std::int16_t readShort();
    std::int32_t readInt();
    /// A text behind an int length. It ends at its first NUL.
    GbkText readString();
    /// A text behind a short length. It ends at its first NUL.
    GbkText readAString();
    /// Bytes behind an int length. `bytes` stays as it is when fewer remain.
    void read(Bytes& bytes);
    /// As many bytes as `bytes` holds. It stays as it is when fewer remain.
    void readFully(Bytes& bytes);
    void skip(std::int64_t count);

    /// An int that counts the items behind it; 0, and the stream fails, when the rest of the file cannot hold them.
    int readCount(std::size_t minBytesPerItem) { return checkCount(readInt(), minBytesPerItem); }
    int readShortCount(std::size_t minBytesPerItem) { return checkCount(readShort(), minBytesPerItem); }
    /// The same test for a count that came some other way. A negative count gives 0 and is no failure.
    int checkCount(std::int64_t count, std::size_t minBytesPerItem);

    std::vector<int> readInts(int count);
    Bytes readBytes(int count);
    /// An int count and that many ints.
    std::vector<int> readIntList() { return readInts(readInt()); }
    /// `count` items, each read by `readItem(stream)`; fewer when the stream fails.
    template <class Read>
    auto readItems(int count, Read readItem)
    {
        std::vector<std::invoke_result_t<Read, DataInputStream&>> items;
        for (; count > 0 && !failed(); --count)
            items.push_back(std::invoke(readItem, *this));
        return items;
    }
    /// An int count and that many items.
    template <class Read>
    auto readList(Read readItem, std::size_t minBytesPerItem = kIntBytes)
    {
        return readItems(readCount(minBytesPerItem), readItem);
    }

    const std::string& name() const { return m_name; }
    std::size_t position() const { return m_position; }
    std::size_t size() const { return m_bytes.size(); }
    std::size_t remaining() const { return m_bytes.size() - m_position; }

    /// Fails the stream over a value that the loader cannot use: `reject("has no layers")`. The first problem stays.
    void reject(std::string_view problem);
    /// The file ran short or was rejected.
    bool failed() const { return !m_problem.empty(); }
    /// True when all was read well. Otherwise the problem goes to `reportBadAsset`.
    [[nodiscard]] bool finish() const;

private:
    bool holds(std::int64_t count);
    std::uint32_t readUnsigned(int byteCount);
    GbkText readText(int length);

    std::string m_name;
    Bytes m_bytes;
    std::size_t m_position = 0;
    std::string m_problem;
};

/// Ends the boot or the level load with a message that names the file: `reportBadAsset(name, "is missing")`.
/// It returns; the caller gives up its load.
void reportBadAsset(std::string_view name, std::string_view problem);

/// Opens an asset, hands it to `read` and finishes it. False, and reported, when it is missing, short or rejected.
[[nodiscard]] bool readAsset(std::string_view name, const std::function<void(DataInputStream&)>& read);

} // namespace game
