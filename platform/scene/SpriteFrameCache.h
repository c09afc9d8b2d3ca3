#pragma once

#include "platform/scene/SpriteFrame.h"

#include <map>
#include <set>

namespace platform {

/// The frames of all loaded atlases, by name. A frame's address holds until the purge.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Loads an atlas plist, once. False, with an error in the log, if it or its picture is missing.
    bool addAtlas(std::string_view plistName);
    /// Replaces a frame of the same name.
    void addFrame(std::string name, SpriteFrame frame);

    /// None, quietly, for an unknown name.
    const SpriteFrame* find(std::string_view name) const;
    /// An empty frame, with an error in the log, for an unknown name.
    const SpriteFrame& frame(std::string_view name) const;

    void purge();

private:
    std::map<std::string, SpriteFrame, std::less<>> m_frames;
    std::set<std::string, std::less<>> m_atlases;
};

} // namespace platform
