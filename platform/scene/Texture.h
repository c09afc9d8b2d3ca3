#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Image.h"
#include "platform/base/Ref.h"

#include <functional>
#include <memory>

namespace platform {

/// A picture that can be drawn. It holds a recipe for its pixels instead of the pixels: a run that draws nothing
/// decodes nothing, and a renderer that lost its context simply asks again.
class Texture : public Ref {
public:
    using PixelSource = std::function<Image()>;

    /// The renderer's own copy, freed with the texture.
    struct Upload {
        virtual ~Upload() = default;
    };

    /// `size` is in points; the source may deliver more pixels than that for a sharper picture, `density` a point.
    Texture(Size size, PixelSource source, float density = 1)
        : m_size(size), m_density(density), m_source(std::move(source))
    {
    }

    Size size() const { return m_size; }
    /// The pixels a point that the source delivers, known without asking it.
    float density() const { return m_density; }
    Image pixels() const { return m_source(); }
    /// Tells the renderer that the source now gives other pixels.
    void invalidate() { m_upload.reset(); }

    /// Smooth textures are filtered; the others show their nearest pixel.
    bool isSmooth() const { return m_smooth; }
    void setSmooth(bool smooth) { m_smooth = smooth; }

    Upload* upload() const { return m_upload.get(); }
    void setUpload(std::unique_ptr<Upload> upload) { m_upload = std::move(upload); }

private:
    Size m_size;
    float m_density;
    PixelSource m_source;
    bool m_smooth = true;
    std::unique_ptr<Upload> m_upload;
};

} // namespace platform
