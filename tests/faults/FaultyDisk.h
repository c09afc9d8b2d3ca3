#pragma once

#include "platform/base/Disk.h"

namespace game {

enum class Fault {
    Crash,       ///< Nothing reaches the disk from that operation on; reads still work.
    FailedWrite, ///< Only that operation fails, be it a read or a write.
    BrokenDisk,  ///< Every operation fails from that one on, reads as well.
};

/// The real disk, up to one operation. A write that is hit gets half of its bytes out.
class FaultyDisk : public platform::Disk {
public:
    FaultyDisk(Fault fault, int operation) : m_fault(fault), m_left(operation) { platform::setDisk(this); }
    ~FaultyDisk() override { platform::setDisk(nullptr); }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    bool struck() const { return m_left < 0; }

    Presence find(const std::string& path) override { return reads() ? Disk::find(path) : Presence::Unknown; }
    std::optional<std::string> read(const std::string& path, bool& absent) override
    {
        absent = false;
        return reads() ? Disk::read(path, absent) : std::nullopt;
    }
    File create(const std::string& path) override { return works() ? Disk::create(path) : nullptr; }
    bool fill(File file, std::string_view bytes) override
    {
        const bool whole = works();
        return Disk::fill(std::move(file), whole ? bytes : bytes.substr(0, bytes.size() / 2)) && whole;
    }
    bool rename(const std::string& from, const std::string& to) override { return works() && Disk::rename(from, to); }
    bool remove(const std::string& path) override { return works() && Disk::remove(path); }
    bool makeFolder(const std::string& path) override { return works() && Disk::makeFolder(path); }
    bool syncFolder(const std::string&) override { return works(); }
    std::optional<std::vector<std::string>> list(const std::string& folder) override
    {
        return works() ? Disk::list(folder) : std::nullopt;
    }

private:
    bool reads() { return m_fault == Fault::Crash || works(); }
    bool works()
    {
        const int left = m_left--;
        return m_fault == Fault::FailedWrite ? left != 0 : left > 0;
    }

    Fault m_fault;
    int m_left;
};

} // namespace game
