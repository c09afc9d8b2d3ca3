/*
 * Makes blank images and lays premultiplied pictures over others, pixel by pixel.
 */
#include "platform/backend/Canvas.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kBytesPerPixel = 4;

std::size_t offsetOf(const Image& image, int x, int y)
{
    // The cast comes first, so that the product for a large image does not overflow an int.
    return (static_cast<std::size_t>(y) * image.width + x) * kBytesPerPixel;
}

} // namespace

Image blankImage(int width, int height)
{
    return {width, height, Bytes(static_cast<std::size_t>(width) * height * kBytesPerPixel)};
}

void blendOnto(Image& target, const Image& source, int left, int top, Color tint)
{
    const int factors[kBytesPerPixel] = {tint.r, tint.g, tint.b, 255};
    // A source 10 wide at left 5 in a target 8 wide ends after 3 columns. At left -3 the loop
    // begins with source column 3.
    const int endX = std::min(source.width, target.width - left);
    const int endY = std::min(source.height, target.height - top);
    for (int y = std::max(0, -top); y < endY; ++y) {
        for (int x = std::max(0, -left); x < endX; ++x) {
            const std::uint8_t* from = source.pixels.data() + offsetOf(source, x, y);
            if (from[3] == 0)
                continue;
            std::uint8_t* to = target.pixels.data() + offsetOf(target, left + x, top + y);
            for (int channel = 0; channel < kBytesPerPixel; ++channel) {
                // The source colour already contains its alpha, so only the target is weighted.
                // Adding 127 rounds to the nearest: an untinted 100 with alpha 128 over 200 sums
                // to 50900 and gives 200, not 199.
                const int sum = from[channel] * factors[channel] + to[channel] * (255 - from[3]);
                to[channel] = static_cast<std::uint8_t>((sum + 127) / 255);
            }
        }
    }
}

} // namespace platform
