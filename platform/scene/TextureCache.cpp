/*
 * Makes textures whose size and density are known before any pixels are decoded. For a PNG,
 * sizeInPoints finds both in the leading bytes, and the texture gets a closure that decodes the
 * picture whenever its pixels are asked for. The cache holds one reference for each loaded name
 * until removeUnused or a purge drops it.
 */
#include "platform/scene/TextureCache.h"

#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/base/Services.h"
#include "platform/scene/GlyphCache.h"

#include <fstream>

namespace platform {
namespace {

// The length is explicit because the literal contains zero bytes, where a plain C string would
// end.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
constexpr std::size_t kSignatureBytes = 8;
constexpr std::size_t kFieldBytes = 4;
constexpr std::size_t kChunkOverheadBytes = 3 * kFieldBytes; // Length, type and checksum.
constexpr std::size_t kPhysBytes = 9;
constexpr char kUnitMetre = 1;
constexpr float kPixelsPerMetreAtDensity1 = 2835;
// Enough for the chunks that come before the pixels, a full palette among them.
constexpr std::size_t kHeaderBytes = 4096;

std::uint32_t bigEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    // The unsigned type keeps bytes above 127 from turning negative. The bytes 0, 0, 1, 2 give
    // 258.
    for (const unsigned char byte : bytes.substr(0, kFieldBytes))
        value = value << 8 | byte;
    return value;
}

float densityOf(std::string_view png)
{
    // Walks from chunk to chunk: one with 13 data bytes moves the position from 8 to 8 + 12 + 13 =
    // 33. The condition keeps the reads below within the bytes at hand.
    for (std::size_t at = kSignatureBytes; at + kChunkOverheadBytes + kPhysBytes <= png.size();) {
        const std::string_view type = png.substr(at + kFieldBytes, kFieldBytes);
        const std::string_view data = png.substr(at + 2 * kFieldBytes);
        // Only the horizontal value is read: 5670 pixels a metre give a density of 2. Zero is
        // passed over, as sizeInPoints divides by the result.
        if (type == "pHYs" && data[kPhysBytes - 1] == kUnitMetre && bigEndian(data) > 0)
            return static_cast<float>(bigEndian(data)) / kPixelsPerMetreAtDensity1;
        at += kChunkOverheadBytes + bigEndian(png.substr(at));
    }
    return 1;
}

struct PngSize {
    Size points;
    float density = 1;
};

std::optional<PngSize> sizeInPoints(std::string_view png)
{
    // Width and height, four bytes each, follow the 16 fixed bytes, so at least 24 are needed.
    if (!png.starts_with(kPngStart) || png.size() < kPngStart.size() + 2 * kFieldBytes)
        return std::nullopt;
    const Size pixels(bigEndian(png.substr(kPngStart.size())), bigEndian(png.substr(kPngStart.size() + kFieldBytes)));
    if (pixels.width == 0 || pixels.height == 0)
        return std::nullopt;
    const float density = densityOf(png);
    return PngSize{Size(pixels.width / density, pixels.height / density), density};
}

std::string readHeader(std::string_view name)
{
    std::string header(kHeaderBytes, '\0');
    std::ifstream file(files::fullPath(name), std::ios::binary);
    file.read(header.data(), std::ssize(header));
    // A short file leaves fewer bytes, and one that cannot be opened leaves none, which
    // sizeInPoints then rejects.
    header.resize(static_cast<std::size_t>(file.gcount()));
    return header;
}

Image decode(const Bytes& png, std::string_view name)
{
    if (auto image = services().images ? services().images->decodePng(png) : std::nullopt)
        return std::move(*image);
    logError("Cannot decode the picture {}", name);
    // The closure must return an image even on failure, so it gives a single pixel of zeros.
    return {1, 1, {0, 0, 0, 0}};
}

} // namespace

RefPtr<Texture> textureFromImage(Image image, float density)
{
    // Measured before the image moves into the closure. An image 200 pixels wide at density 2 is
    // 100 points wide.
    const Size size(static_cast<float>(image.width) / density, static_cast<float>(image.height) / density);
    return makeRef<Texture>(
        size, [image = std::move(image)] { return image; }, density);
}

RefPtr<Texture> textureFromPng(Bytes png)
{
    const auto size = sizeInPoints({reinterpret_cast<const char*>(png.data()), png.size()});
    if (!size)
        return nullptr;
    return makeRef<Texture>(
        size->points, [png = std::move(png)] { return decode(png, "in memory"); }, size->density);
}

TextureCache& TextureCache::shared()
{
    return immortal<TextureCache>();
}

// The result is a plain pointer: whoever needs the texture beyond the next removeUnused or purge
// must hold a reference. Failures are not remembered, so each new request reads the file again.
Texture* TextureCache::load(std::string_view name)
{
    if (const auto found = m_textures.find(name); found != m_textures.end())
        return found->second;
    const auto size = sizeInPoints(readHeader(name));
    if (!size) {
        logError("Missing picture {}", name);
        return nullptr;
    }
    // The closure owns a copy of the name, since the caller's view may be gone when the pixels are
    // wanted.
    const auto source = [file = std::string(name)] { return decode(files::read(file).value_or(Bytes()), file); };
    return m_textures.emplace(name, makeRef<Texture>(size->points, source, size->density)).first->second;
}

void TextureCache::removeUnused()
{
    ++m_sweeps;
    GlyphCache::shared().sweep();
    // A count of 1 is the map's own reference.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace platform
