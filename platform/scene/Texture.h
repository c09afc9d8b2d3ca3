#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Image.h"
#include "platform/base/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// A picture that can be drawn. It holds a recipe for its pixels instead of the pixels: a run that draws nothing
/// decodes nothing, and a renderer that lost its context simply asks again.
class Texture : public Ref {
public:
    using PixelSource = std::function<Image()>;
    /// Pixels to lay over the renderer's copy, with their top left corner at `x`, `y`.
    struct Patch {
        int x = 0;
        int y = 0;
        Image image;
    };
    /// What changed since the renderer last asked, which the renderer lays over its copy.
    using PatchSource = std::function<std::vector<Patch>()>;

    /// The renderer's own copy, freed with the texture.
    struct Upload {
        virtual ~Upload() = default;
    };

    /// `size` is in points; the source may deliver more pixels than that for a sharper picture, `density` a point.
    Texture(Size size, PixelSource source, float density = 1)
        : m_size(size), m_density(density), m_source(std::move(source))
    {
    }
    /// A texture that changes in parts: its renderer's copy is mended with patches instead of being made anew, so
    /// that no one need keep all its pixels. The source still gives them all, for a copy made from nothing.
    Texture(Size size, PixelSource source, PatchSource patches, float density)
        : m_size(size), m_density(density), m_source(std::move(source)), m_patchSource(std::move(patches))
    {
    }

    Size size() const { return m_size; }
    /// The pixels a point that the source delivers, known without asking it.
    float density() const { return m_density; }
    Image pixels() const { return m_source(); }
    /// Tells the renderer that the source now gives other pixels: it lays the patches over its copy, if the texture
    /// has them, or else makes its copy anew.
    void invalidate()
    {
        if (m_patchSource && m_upload)
            m_patched = true;
        else
            m_upload.reset();
    }
    /// Whether the renderer's copy lacks patches.
    bool hasPatches() const { return m_patched; }
    std::vector<Patch> takePatches()
    {
        m_patched = false;
        return m_patchSource();
    }

    /// Smooth textures are filtered; the others show their nearest pixel.
    bool isSmooth() const { return m_smooth; }
    void setSmooth(bool smooth) { m_smooth = smooth; }

    Upload* upload() const { return m_upload.get(); }
    /// A new copy is made from all the pixels, and needs no patches.
    void setUpload(std::unique_ptr<Upload> upload)
    {
        m_upload = std::move(upload);
        m_patched = false;
    }

private:
    Size m_size;
    float m_density;
    PixelSource m_source;
    PatchSource m_patchSource;
    bool m_patched = false;
    bool m_smooth = true;
    std::unique_ptr<Upload> m_upload;
};

} // namespace platform
