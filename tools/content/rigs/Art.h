#pragma once

#include "frame/Svg.h"
#include "rigs/Baker.h"

namespace content::rigs {

/// A rig's SVG, recoloured. A drawing is an element with an id.
class Art {
public:
    Art(Job& job, const Yaml& rig);

    bool has(const std::string& drawing) const { return m_unscaled.has(drawing); }
    Bounds boundsOf(const std::string& drawing);
    Bitmap render(const Part& part) const;

private:
    Svg transformed(const std::string& transform) const;

    std::string m_path;
    std::string m_text;
    Svg m_unscaled;
    std::map<std::string, Bounds> m_bounds;
};

} // namespace content::rigs
