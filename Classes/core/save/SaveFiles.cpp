#include "core/save/SaveFiles.h"

#include "core/Engine.h"
#include "core/io/Base64.h"
#include "core/io/DataInputStream.h"
#include "core/io/DataOutputStream.h"

#include <algorithm>

namespace game::save {
namespace {

using platform::disk, platform::files::writableFolder;
using Presence = platform::Disk::Presence;

constexpr int kContainerVersion = 1000;
constexpr std::string_view kPendingSuffix = ".new";
constexpr std::string_view kPendingRecordSuffix = ".yqdat.new";
/// While this empty file exists, the pending files are complete and are the save.
constexpr std::string_view kMarker = "commit";
constexpr int kReadAttempts = 3;

std::string pathOf(std::string_view file)
{
    return writableFolder() + std::string(file);
}

std::string pendingName(std::string_view file)
{
    return std::string(file) + std::string(kPendingSuffix);
}

bool syncFolder()
{
    return disk().syncFolder(writableFolder());
}

bool saveJSONRecord(std::string_view file, std::string_view json)
{
    auto stream = DataOutputStream::openFile(file);
    stream->writeInt(kContainerVersion);
    stream->writeString(EnCodingData(json));
    return DataOutputStream::closeFile(std::move(stream));
}

bool putInPlace(std::string_view file)
{
    return disk().rename(pathOf(pendingName(file)), pathOf(file));
}

/// Finishes a marked commit, or deletes what an unmarked one left. True when nothing of either remains.
bool settle()
{
    const auto names = disk().list(writableFolder());
    if (!names)
        return false;
    const bool marked = std::ranges::count(*names, kMarker) > 0;
    // The marker must be on the device before the first old file goes.
    if (marked && !syncFolder())
        return false;
    for (std::string_view name : *names) {
        if (!name.ends_with(kPendingRecordSuffix))
            continue;
        const std::string_view file = name.substr(0, name.size() - kPendingSuffix.size());
        if (!(marked ? putInPlace(file) : disk().remove(pathOf(name))))
            return false;
    }
    return !marked || (syncFolder() && disk().remove(pathOf(kMarker)));
}

/// True once the pending files have become the save.
bool stageAndDecide(const Files& files)
{
    // A marker that came back after a power cut would vouch for the half-written files that follow.
    if (!settle() || !syncFolder())
        return false;
    for (const auto& [file, json] : files) {
        if (!saveJSONRecord(pendingName(file), json))
            return false;
    }
    if (files.size() == 1)
        return putInPlace(files.begin()->first);
    // The marker has no content, so its creation alone decides.
    return syncFolder() && disk().create(pathOf(kMarker)) != nullptr;
}

/// Where the file's newest committed version lies, even when the disk refuses to finish its commit. None when the disk
/// cannot tell.
std::optional<std::string> currentPath(std::string_view file)
{
    if (settle())
        return pathOf(file);
    const Presence marker = disk().find(pathOf(kMarker));
    const Presence pending = marker == Presence::Present ? disk().find(pathOf(pendingName(file))) : Presence::Absent;
    if (marker == Presence::Unknown || pending == Presence::Unknown)
        return std::nullopt;
    return pending == Presence::Present ? pathOf(pendingName(file)) : pathOf(file);
}

struct Attempt {
    Found found;
    std::string_view problem;
};

Attempt readOnce(std::string_view file)
{
    using enum Found::State;
    const std::optional<std::string> path = currentPath(file);
    if (!path)
        return {{Unreadable}, "cannot be found for certain"};
    bool absent = false;
    std::optional<std::string> bytes = disk().read(*path, absent);
    if (!bytes && absent)
        return {};
    if (!bytes)
        return {{Unreadable}, "cannot be read"};
    DataInputStream stream(std::string(file), Bytes(bytes->begin(), bytes->end()));
    if (stream.readInt() != kContainerVersion && !stream.failed())
        return {{Damaged}, "has an unknown version"};
    std::string json = ParseData(stream.readString().bytes());
    if (stream.failed())
        return {{Damaged}, "is cut short"};
    if (json.empty())
        return {{Damaged}, "holds no text"};
    return {{Whole, std::move(json)}, {}};
}

} // namespace

bool commit(const Files& files)
{
    if (files.empty())
        return true;
    const bool saved = stageAndDecide(files);
    const bool tidy = settle() && syncFolder();
    if (!saved) {
        for (const auto& [file, json] : files)
            logWarning("{}: could not be saved in {}", file, writableFolder());
    } else if (!tidy) {
        logWarning("The save in {} is complete, but is not in place yet", writableFolder());
    }
    return saved;
}

bool exists(std::string_view file)
{
    const std::optional<std::string> path = currentPath(file);
    return !path || disk().find(*path) != Presence::Absent;
}

Found readRecord(std::string_view file)
{
    Attempt attempt = readOnce(file);
    for (int tries = 1; attempt.found.state == Found::State::Unreadable && tries < kReadAttempts; ++tries)
        attempt = readOnce(file);
    if (!attempt.problem.empty())
        logWarning("{}: the save file {}", file, attempt.problem);
    return std::move(attempt.found);
}

std::optional<std::string> readJSONRecord(std::string_view file)
{
    Found found = readRecord(file);
    if (found.state != Found::State::Whole)
        return std::nullopt;
    return std::move(found.json);
}

bool keep(std::string_view folder, std::string_view file, bool move)
{
    const std::string into = pathOf(folder);
    const std::string kept = into + "/" + std::string(file);
    const std::optional<std::string> from = currentPath(file);
    if (!from || !disk().makeFolder(into) || !syncFolder())
        return false;
    bool absent = false;
    const std::optional<std::string> bytes = disk().read(*from, absent);
    if (!bytes)
        return false;
    // A copy kept before holds these bytes already, and the file may go.
    if (disk().find(kept) != Presence::Absent) {
        if (disk().read(kept, absent) != bytes)
            return false;
        return !move || (disk().remove(*from) && syncFolder());
    }
    if (move)
        return disk().rename(*from, kept) && disk().syncFolder(into) && syncFolder();
    // Under its own name only once it is whole, so that a crash leaves no part of it there for a whole copy.
    const std::string part = pendingName(kept);
    platform::Disk::File copy = disk().create(part);
    if (copy && disk().fill(std::move(copy), *bytes) && disk().rename(part, kept) && disk().syncFolder(into))
        return true;
    disk().remove(part);
    return false;
}

} // namespace game::save
