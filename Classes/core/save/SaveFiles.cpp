#include "core/save/SaveFiles.h"

#include "core/Engine.h"
#include "core/io/Base64.h"
#include "core/io/DataInputStream.h"
#include "core/io/DataOutputStream.h"

#include <algorithm>

namespace game::save {
namespace {

using platform::disk, platform::files::writableFolder;

constexpr int kContainerVersion = 1000;
constexpr std::string_view kPendingSuffix = ".new";
constexpr std::string_view kPendingRecordSuffix = ".yqdat.new";
/// While this empty file exists, the pending files are complete and are the save.
constexpr std::string_view kMarker = "commit";

std::string pathOf(std::string_view file)
{
    return writableFolder() + std::string(file);
}

std::string pendingName(std::string_view file)
{
    return std::string(file) + std::string(kPendingSuffix);
}

bool isMarked()
{
    return platform::files::exists(pathOf(kMarker));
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

/// Where the file's newest committed version lies, even when the disk refuses to finish its commit.
std::string currentPath(std::string_view file)
{
    const std::string pending = pathOf(pendingName(file));
    return !settle() && isMarked() && platform::files::exists(pending) ? pending : pathOf(file);
}

std::nullopt_t damaged(std::string_view file, std::string_view problem)
{
    logWarning("{}: the save file {}, and is ignored", file, problem);
    return std::nullopt;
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
    return platform::files::exists(currentPath(file));
}

std::optional<std::string> readJSONRecord(std::string_view file)
{
    const std::string path = currentPath(file);
    if (!platform::files::exists(path))
        return std::nullopt;
    const auto stream = DataInputStream::openFile(path);
    if (!stream)
        return damaged(file, "cannot be opened");
    if (stream->readInt() != kContainerVersion && !stream->failed())
        return damaged(file, "has an unknown version");
    std::string json = ParseData(stream->readString().bytes());
    if (stream->failed())
        return damaged(file, "is cut short");
    if (json.empty())
        return damaged(file, "holds no text");
    return json;
}

} // namespace game::save
