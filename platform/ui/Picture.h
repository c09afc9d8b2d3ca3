#pragma once

#include "platform/scene/DrawList.h"

#include <string_view>

namespace platform::ui {

/// The borders of a nine-slice picture, in points. They keep their size while the middle stretches.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A premultiplied vertex colour.
using Tint = std::array<std::uint8_t, 4>;

/// A picture asset, or none, as the widgets draw it.
class Picture {
public:
    /// An empty name means none. Loading the same name again costs nothing.
    void load(std::string_view file);

    explicit operator bool() const { return m_texture != nullptr; }
    const std::string& file() const { return m_file; }
    Texture* texture() const { return m_texture; }
    Size size() const { return m_texture ? m_texture->size() : Size(); }

    /// Stretches the picture over `area`, and draws only what lies inside `part` of it.
    void draw(DrawList& list, const Transform& toScreen, const Rect& area, Tint tint, const Insets& slice = {},
              const std::optional<Rect>& part = {}) const;

private:
    std::string m_file;
    RefPtr<Texture> m_texture;
};

/// Multiplies a colour and an opacity into a tint.
Tint tinted(Tint tint, Color color, std::uint8_t opacity = 255);

} // namespace platform::ui
