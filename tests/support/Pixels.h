/*
 * Reads single pixels of an image and compares them with an expected colour, for one place or over
 * an area. Both checks go through `colorAt` and `isNear`, so they share its upward y and its
 * tolerance.
 */
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Image.h"

#include <gtest/gtest.h>

namespace support {

/// The colour at a place with y up, in the image's own pixels.
inline platform::Color colorAt(const platform::Image& image, int x, int y)
{
    // Rows are stored from the top, four bytes a pixel: in a 4 by 3 image, (1, 0) lies in row 2,
    // at byte 36.
    const std::size_t offset = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
    return {image.pixels.at(offset), image.pixels.at(offset + 1), image.pixels.at(offset + 2)};
}

/// Allows for the rounding of blends.
inline bool isNear(platform::Color a, platform::Color b)
{
    constexpr int kTolerance = 3;
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance && std::abs(a.b - b.b) <= kTolerance;
}

inline testing::AssertionResult hasColor(const platform::Image& image, int x, int y, platform::Color expected)
{
    const platform::Color seen = colorAt(image, x, y);
    if (isNear(seen, expected))
        return testing::AssertionSuccess();
    // The unary plus prints a byte-sized channel as a number, not a character.
    return testing::AssertionFailure() << "(" << x << ", " << y << ") shows " << +seen.r << " " << +seen.g << " "
                                       << +seen.b;
}

inline int countColor(const platform::Image& image, const platform::Rect& area, platform::Color color)
{
    int count = 0;
    // The far edges are left out.
    for (int y = static_cast<int>(area.y); y < area.maxY(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.maxX(); ++x)
            count += isNear(colorAt(image, x, y), color);
    }
    return count;
}

} // namespace support
