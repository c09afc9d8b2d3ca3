#pragma once

#include "DataFixture.h"
#include "core/Engine.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureCache.h"

namespace game {

class GraphicsFixture : public DataFixture {
protected:
    GraphicsFixture()
    {
        for (const char* name : {"animations", "ui", "resource", "equipinfo", "maps"})
            std::filesystem::create_directories(folder / name);
    }
    ~GraphicsFixture() override
    {
        platform::SpriteFrameCache::shared().purge();
        platform::TextureCache::shared().purge();
    }

    /// As much of a PNG as is read before it is drawn.
    static std::string pngHeader(int width, int height)
    {
        RawFile png;
        png.append("\x89PNG\r\n\x1a\n").i32({13}).append("IHDR").i32({width, height}).i8(8).i32({0x06000000, 0});
        return png.i32({0}).append("IEND").i32({0}).bytes;
    }

    int quadCount() const { return static_cast<int>(list.vertices().size() / 4); }
    /// Corners count from the picture's bottom left, anticlockwise. Rounded to whole points.
    std::vector<int> corner(int quad, int index) const
    {
        const Point at = list.vertices().at(quad * 4 + index).position;
        return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
    }

    DrawList list;
};

} // namespace game
