/*
 * Builds sprites from files, textures or frames and draws each as one quad. The creation functions
 * here and setFile all end in setFrame, which keeps the content size in step with the frame.
 */
#include "platform/scene/Sprite.h"

#include "platform/scene/TextureCache.h"

namespace platform {

Sprite* Sprite::create(std::string_view file)
{
    return createWithTexture(TextureCache::shared().load(file));
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return createWithFrame(SpriteFrame::whole(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect)
{
    return createWithFrame(SpriteFrame::part(texture, rect));
}

Sprite* Sprite::createWithFrame(SpriteFrame frame)
{
    Sprite* sprite = create();
    sprite->setFrame(std::move(frame));
    return sprite;
}

Sprite::Sprite()
{
    setAnchor({0.5f, 0.5f});
}

void Sprite::setFile(std::string_view file)
{
    setTexture(TextureCache::shared().load(file));
}

void Sprite::setFrame(SpriteFrame frame)
{
    m_frame = std::move(frame);
    // The source size includes a trimmed border, so an atlas frame is laid out like its untrimmed
    // picture.
    setContentSize(m_frame.sourceSize);
}

void Sprite::draw(DrawList& list, const Transform& toScreen)
{
    if (texture() && displayedOpacity() > 0)
        list.addQuad(texture(), m_blend, quad(), toScreen);
}

} // namespace platform
