#pragma once

#include "frame/Job.h"
#include "frame/Value.h"

namespace content {

/// The pictures of one armature: those it draws into its own texture, and those it borrows from other assets.
class ArmatureImages {
public:
    /// Draws the source's `images`, and writes them to `textureAsset` if there are any.
    ArmatureImages(Job& job, const Yaml& source, const std::string& textureAsset);

    /// The image's place in the list; -1 for "none".
    int indexOf(const Yaml& name) const;
    bool has(const std::string& name) const { return m_indices.contains(name); }
    bool hasTexture() const { return m_hasTexture; }
    const Value::List& list() const { return m_list; }

private:
    Value& add(const std::string& name, const Yaml& where);

    std::map<std::string, int> m_indices;
    Value::List m_list;
    bool m_hasTexture = false;
};

} // namespace content
