/*
 * Keeps the data of each armature file under its path, and finds it by the armature's own name.
 */
#include "platform/armature/ArmatureRegistry.h"

#include "platform/armature/ArmatureData.h"
#include "platform/base/Log.h"

namespace platform {

ArmatureRegistry& ArmatureRegistry::shared()
{
    static ArmatureRegistry registry;
    return registry;
}

bool ArmatureRegistry::addFile(std::string_view file)
{
    if (m_files.contains(file))
        return true;
    RefPtr<ArmatureData> data = ArmatureData::read(file);
    if (!data) {
        // The file is not remembered, so a later call tries it again.
        logError("The armature file {} is missing or broken", file);
        return false;
    }
    m_files.emplace(file, std::move(data));
    return true;
}

void ArmatureRegistry::removeFile(std::string_view file)
{
    // `contains` can search by a view here, but `erase` by key has to be given a real string
    // before C++23.
    m_files.erase(std::string(file));
}

const ArmatureData* ArmatureRegistry::find(std::string_view name) const
{
    // The map is sorted by path, so of two files with the same armature name the first path wins.
    for (const auto& [file, data] : m_files) {
        if (data->name == name)
            return data;
    }
    return nullptr;
}

} // namespace platform
