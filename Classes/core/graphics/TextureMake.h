#pragma once

#include "core/Engine.h"
#include "platform/scene/SpriteFrame.h"

#include <optional>
#include <vector>

namespace game {

/// Packs map images into one texture. Sizes are in points. It keeps no pixel buffer: the texture puts itself together
/// from the images when a renderer asks for it, and is only as large as the area that they use.
class TextureMake {
public:
    TextureMake(int width, int height) : m_area(0, 0, width, height) {}

    /// Where the image lies; the zero rectangle if there is no room. A known key keeps its image.
    Rect addImage(Texture* image, int key);
    /// Gives a known key new pixels in its old place and returns the zero rectangle; adds any other key.
    Rect replaceImage(Texture* image, int key);
    /// The zero rectangle for an unknown key.
    Rect rectForKey(int key) const;
    /// The key added last; none while empty.
    std::optional<int> lastKey() const;

    /// The texture of the images added so far.
    Texture* getTexture();
    platform::Image getImage() const;
    /// A part of an image; none for an unknown key.
    std::optional<platform::SpriteFrame> getSprite(int key, int x, int y, int width, int height);
    void clear();

private:
    struct RectNode {
        int key = 0;
        Rect rect;
        RefPtr<Texture> image;
    };

    std::optional<Rect> addImageInRect(const Rect& region, Size size) const;
    Size usedSize() const;

    Rect m_area;
    std::vector<RectNode> m_placed;
    RefPtr<Texture> m_texture;
};

} // namespace game
