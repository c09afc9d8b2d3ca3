#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/SpriteFrame.h"

namespace platform {

/// A picture, anchored at its centre. A missing file or frame is logged and leaves the sprite empty.
class Sprite : public Node {
public:
    static Sprite* create() { return makeParked<Sprite>(); }
    static Sprite* create(std::string_view file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithFrame(SpriteFrame frame);
    Sprite();

    /// Each of these also sets the content size.
    void setFile(std::string_view file);
    void setTexture(Texture* texture) { setFrame(SpriteFrame::whole(texture)); }
    void setFrame(SpriteFrame frame);
    const SpriteFrame& frame() const { return m_frame; }
    Texture* texture() const { return m_frame.texture; }

    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

    /// In local coordinates.
    Quad quad() const { return m_frame.quad(vertexColor()); }

    void draw(DrawList& list, const Transform& toScreen) override;

private:
    SpriteFrame m_frame;
    Blend m_blend = Blend::Normal;
};

/// A parent for sprites of one texture. The draw list joins their quads into one command.
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(Texture* texture) { return makeParked<SpriteBatchNode>(texture); }
    explicit SpriteBatchNode(Texture* texture = nullptr) : m_texture(texture) {}

    Texture* texture() const { return m_texture; }

private:
    RefPtr<Texture> m_texture;
};

} // namespace platform
