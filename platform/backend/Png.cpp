#include "platform/backend/Png.h"

#include "platform/backend/Owned.h"

#include <SDL_image.h>

namespace platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int kBytesPerPixel = 4;

void premultiply(const std::uint8_t* from, std::uint8_t* to)
{
    const int alpha = from[3];
    for (int channel = 0; channel < 3; ++channel)
        to[channel] = static_cast<std::uint8_t>((from[channel] * alpha + 127) / 255);
    to[3] = from[3];
}

void unpremultiply(std::uint8_t* pixel)
{
    const int alpha = pixel[3];
    if (alpha == 0 || alpha == 255)
        return;
    for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
}

} // namespace

std::optional<Image> PngDecoder::decodePng(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return std::nullopt;
    Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    const auto rowBytes = static_cast<std::size_t>(surface->w) * kBytesPerPixel;
    Image image{surface->w, surface->h, Bytes(rowBytes * surface->h)};
    for (std::size_t row = 0; row < static_cast<std::size_t>(image.height); ++row) {
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        std::uint8_t* to = image.pixels.data() + row * rowBytes;
        for (std::size_t offset = 0; offset < rowBytes; offset += kBytesPerPixel)
            premultiply(from + offset, to + offset);
    }
    return image;
}

bool savePng(const Image& image, const std::string& path)
{
    Bytes pixels = image.pixels;
    for (std::size_t offset = 0; offset < pixels.size(); offset += kBytesPerPixel)
        unpremultiply(pixels.data() + offset);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                                             image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace platform
