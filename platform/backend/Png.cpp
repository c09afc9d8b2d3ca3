/*
 * Turns PNG bytes into RGBA images with premultiplied alpha, and writes such images back to PNG
 * files with straight alpha. Decoding runs libpng over a span in memory: readBytes feeds it, and
 * an error jumps back into readImage, which then returns false. The image and the libpng
 * structures belong to decodePng, so they are released on either way out.
 */
#include "platform/backend/Png.h"

#include "platform/backend/Owned.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>

namespace platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int kBytesPerPixel = 4;

constexpr std::size_t kSignatureBytes = 8;
constexpr int kOpaque = 0xff;

// Rounds to the nearest value: a channel of 200 with alpha 128 becomes (25600 + 127) / 255 = 100.
void premultiply(std::uint8_t* pixel)
{
    const int alpha = pixel[3];
    if (alpha == kOpaque)
        return;
    for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
}

/// What is left of the PNG in memory.
struct Reader {
    std::span<const std::uint8_t> rest;
};

void readBytes(png_structp png, png_bytep to, png_size_t count)
{
    auto& reader = *static_cast<Reader*>(png_get_io_ptr(png));
    if (count > reader.rest.size())
        png_error(png, "the picture ends early");
    std::copy_n(reader.rest.begin(), count, to);
    reader.rest = reader.rest.subspan(count);
}

/// A broken picture is reported by the caller; libpng's own messages would only clutter the terminal.
void ignore(png_structp, png_const_charp) {}

[[noreturn]] void giveUp(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

/// Decodes the rows straight into `image`, as RGBA: the pixels are never copied. False for a broken picture.
bool readImage(png_structp png, png_infop info, Reader& reader, Image& image)
{
    // An error in one of the libpng calls below comes back to this point with a value other than
    // 0, so it has to stand before the first of them.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &reader, readBytes);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, kOpaque, PNG_FILLER_AFTER);
    // An interlaced picture comes in seven passes, each of which goes over the same rows and fills
    // in more pixels, so the buffer must keep its content between passes.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const auto width = png_get_image_width(png, info);
    const auto height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * kBytesPerPixel)
        return false;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(std::size_t{width} * height * kBytesPerPixel);
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t row = 0; row < height; ++row)
            png_read_row(png, image.pixels.data() + row * width * kBytesPerPixel, nullptr);
    png_read_end(png, nullptr);
    return true;
}

void unpremultiply(std::uint8_t* pixel)
{
    const int alpha = pixel[3];
    if (alpha == 0 || alpha == 255)
        return;
    // A channel can exceed its alpha where light was added, and then the quotient passes 255: 130
    // with alpha 128 gives 259. Without the cap it would wrap around to 3.
    for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
}

} // namespace

std::optional<Image> PngDecoder::decodePng(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kSignatureBytes || png_sig_cmp(bytes.data(), 0, kSignatureBytes) != 0)
        return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Image image;
    Reader reader{bytes};
    const bool read = info && readImage(png, info, reader, image);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read)
        return std::nullopt;
    for (std::size_t offset = 0; offset < image.pixels.size(); offset += kBytesPerPixel)
        premultiply(image.pixels.data() + offset);
    return image;
}

bool savePng(const Image& image, const std::string& path)
{
    Bytes pixels = image.pixels;
    for (std::size_t offset = 0; offset < pixels.size(); offset += kBytesPerPixel)
        unpremultiply(pixels.data() + offset);
    // The surface borrows the pixel memory instead of copying it, so the local copy has to outlive
    // it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                                             image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace platform
