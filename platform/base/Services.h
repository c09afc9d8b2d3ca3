#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Image.h"

#include <span>

namespace platform {

class Analytics;
class AudioDevice;
class Bridge;
class HttpTransport;

class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since 1970.
    virtual std::int64_t nowMilliseconds() const = 0;
    /// What the game seeds its chance with at launch.
    virtual std::int64_t launchSeed() const { return nowMilliseconds(); }
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    virtual std::optional<Image> decodePng(std::span<const std::uint8_t> bytes) = 0;
};

/// One font at one size, in points. `outline` is the width of a dark edge drawn around the glyphs.
struct Font {
    std::string file;
    float size = 20;
    float outline = 0;

    bool operator==(const Font&) const = default;
};

class GlyphRasterizer {
public:
    virtual ~GlyphRasterizer() = default;
    /// How far the pen moves after this character, in points.
    virtual float advance(const Font& font, char32_t character) = 0;
    virtual float lineHeight(const Font& font) = 0;
    /// The character in white on its dark edge, at `density` pixels a point, so that a tint colours only its face.
    /// The image spans the advance and the line height, plus the outline on every side.
    virtual Image rasterize(const Font& font, char32_t character, float density) = 0;
};

/// What the machine does for the engine. The host (desktop, driver, test) owns them and fills this in.
struct Services {
    Clock* clock = nullptr;
    ImageDecoder* images = nullptr;
    GlyphRasterizer* glyphs = nullptr;
    AudioDevice* audio = nullptr;
    HttpTransport* http = nullptr;
    Bridge* bridge = nullptr;
    Analytics* analytics = nullptr;
};

inline Services& services()
{
    static Services installed;
    return installed;
}

} // namespace platform
