/*
 * Collects quads and hands them to the draw list in a single call with their shared texture.
 * Drawing leaves the buffer as it is, so call removeAllQuads before rebuilding, or the earlier
 * quads are drawn again.
 */
#pragma once

#include "platform/scene/DrawList.h"

namespace platform {

/// A growing buffer of quads that share one texture.
class TextureAtlas : public Ref {
public:
    explicit TextureAtlas(Texture* texture) : m_texture(texture) {}

    Texture* texture() const { return m_texture; }
    const std::vector<Quad>& quads() const { return m_quads; }
    void addQuad(const Quad& quad) { m_quads.push_back(quad); }
    void removeAllQuads() { m_quads.clear(); }

    void draw(DrawList& list, const Transform& toScreen, Blend blend = Blend::Normal) const
    {
        list.addQuads(m_texture, blend, m_quads, toScreen);
    }

private:
    RefPtr<Texture> m_texture;
    std::vector<Quad> m_quads;
};

} // namespace platform
