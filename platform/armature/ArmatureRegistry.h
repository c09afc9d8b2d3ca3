#pragma once

#include "platform/base/Ref.h"

#include <map>
#include <string>

namespace platform {

class ArmatureData;

/// The armature files that `Armature::create` can draw on. Live armatures outlast the removal of their file.
class ArmatureRegistry {
public:
    static ArmatureRegistry& shared();

    /// Does nothing for a file that is already registered. A missing or broken file is an error in the log.
    bool addFile(std::string_view file);
    void removeFile(std::string_view file);
    void purge() { m_files.clear(); }

    /// By the armature's name; none, quietly, if no registered file holds it.
    const ArmatureData* find(std::string_view name) const;

private:
    std::map<std::string, RefPtr<ArmatureData>, std::less<>> m_files;
};

} // namespace platform
