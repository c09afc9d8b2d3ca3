#pragma once

#include "platform/scene/Texture.h"

#include <map>

namespace platform {

/// A texture of pixels that are already there, at `density` pixels a point.
RefPtr<Texture> textureFromImage(Image image, float density = 1);
/// A texture of a PNG in memory, decoded when drawn; none if the bytes do not start like a PNG.
RefPtr<Texture> textureFromPng(Bytes png);

/// The textures of PNG assets, by name. Loading reads only a file's header, for its size and density.
class TextureCache {
public:
    static TextureCache& shared();

    /// None, with an error in the log, for a missing or broken file.
    Texture* load(std::string_view name);

    std::size_t size() const { return m_textures.size(); }

    /// Forgets the textures that nothing else holds. The renderer then also frees its copies of the textures that
    /// the next frames do not draw, as a new level or screen comes: a texture that is drawn again is made anew.
    /// The glyph cache sweeps its pages too.
    void removeUnused();
    /// How often `removeUnused` was asked, for the renderer.
    int sweeps() const { return m_sweeps; }
    /// Forgets all; whoever holds a texture keeps it.
    void purge() { m_textures.clear(); }

private:
    std::map<std::string, RefPtr<Texture>, std::less<>> m_textures;
    int m_sweeps = 0;
};

} // namespace platform
