#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

/// Pixels per point, unless a picture asks for less.
constexpr int kDefaultDensity = 2;

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Premultiplied 0xAARRGGBB pixels, rows from the top. Sizes are in pixels.
struct Bitmap {
    int width = 0;
    int height = 0;
    int density = kDefaultDensity;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height, int density);

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// The smallest rectangle of whole points around all that is not transparent; empty if nothing is.
    PixelRect inkBounds() const;
    /// What lies outside this bitmap comes out transparent.
    Bitmap cropped(PixelRect area) const;
    /// Replaces the pixels at (x, y) with the other bitmap's.
    void paste(const Bitmap& other, int x, int y);
    /// A PNG file that records the density (2835 pixels per metre for each step).
    std::string toPng() const;

    bool operator==(const Bitmap&) const = default;
};

} // namespace content
