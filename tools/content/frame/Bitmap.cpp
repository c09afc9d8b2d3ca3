/*
 * Keeps a picture as 32-bit pixels with alpha in the top byte and colour multiplied by it, and
 * crops, pastes and encodes it. Sizes are in pixels, and density is the number of pixels to a
 * point. cropped relies on paste, which does the clipping for both. The colour is divided by alpha
 * only on the way into toPng, because PNG stores it unmultiplied.
 */
#include "frame/Bitmap.h"

#include "frame/Error.h"

#include <algorithm>
#include <png.h>

namespace content {

namespace {

/// 72 dots per inch.
constexpr int kPixelsPerMetre = 2835;
/// Higher levels take several times as long and save little on flat drawings.
constexpr int kCompressionLevel = 3;

std::vector<uint8_t> straightRgba(const std::vector<uint32_t>& pixels)
{
    std::vector<uint8_t> bytes(pixels.size() * 4);
    uint8_t* out = bytes.data();
    for (const uint32_t pixel : pixels) {
        // An alpha of 0 must not reach the division. Half of alpha is added to round: a channel of
        // 64 at alpha 128 gives (16320 + 64) / 128 = 128. The minimum caps a channel that is
        // larger than its alpha.
        const uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            const uint32_t channel = (pixel >> shift) & 0xFF;
            *out++ = alpha == 0 || alpha == 0xFF ? channel : std::min(0xFFu, (channel * 0xFF + alpha / 2) / alpha);
        }
        *out++ = alpha;
    }
    return bytes;
}

// libpng calls this with each piece of output. The io pointer is the string that toPng passed to
// png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, size_t size)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

} // namespace

Bitmap::Bitmap(int width, int height, int density)
    : width(width), height(height), density(density), pixels(static_cast<size_t>(width) * height)
{
}

// Gives the smallest area of whole points that holds all pixels other than 0, or an empty one if
// there are none.
PixelRect Bitmap::inkBounds() const
{
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return {};
    // Widens the area to point borders: at density 2, ink in columns 3 to 6 gives left 2 and width
    // (6 / 2 + 1) * 2 - 2 = 6.
    left -= left % density;
    top -= top % density;
    return {left, top, (right / density + 1) * density - left, (bottom / density + 1) * density - top};
}

// Pasting at the negative corner moves the area to the origin. What lies outside this picture
// stays transparent, since new pixels are 0.
Bitmap Bitmap::cropped(PixelRect area) const
{
    Bitmap result(area.width, area.height, density);
    result.paste(*this, -area.x, -area.y);
    return result;
}

// Replaces the pixels below, transparent ones included, and does not blend. Parts outside this
// bitmap are cut off: at x = -5, copying starts at column 5 of the other picture.
void Bitmap::paste(const Bitmap& other, int x, int y)
{
    const int left = std::max(x, 0);
    const int count = std::min(x + other.width, width) - left;
    if (count <= 0)
        return;
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row)
        std::copy_n(&other.pixels[static_cast<size_t>(row - y) * other.width + left - x], count,
                    &pixels[static_cast<size_t>(row) * width + left]);
}

std::string Bitmap::toPng() const
{
    if (pixels.empty())
        throw Error("a picture has no size");
    const std::vector<uint8_t> rgba = straightRgba(pixels);
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The string needs no flushing, so the flush function does nothing.
    png_set_write_fn(png, &file, appendBytes, [](png_structp) {});
    png_set_compression_level(png, kCompressionLevel);
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Records the density, so that a picture at density 2 has 5670 pixels per metre, or 144 dots
    // per inch, and keeps its size in points.
    png_set_pHYs(png, info, density * kPixelsPerMetre, density * kPixelsPerMetre, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, &rgba[static_cast<size_t>(y) * width * 4]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

} // namespace content
