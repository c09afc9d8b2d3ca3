/*
 * Measures and draws single characters with SDL_ttf. Measures are taken once for each font file at
 * one large size, kept as multiples of the font size and scaled for each request. Drawing opens
 * the font at the size in pixels that is needed and places the glyph by those same measures, with
 * its outline beneath it. Opened faces stay in a cache until the rasterizer ends, and the measures
 * point into that cache.
 */
#include "platform/backend/Glyphs.h"

#include "platform/backend/Canvas.h"
#include "platform/backend/Owned.h"
#include "platform/base/Log.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>
#include <unordered_map>

namespace platform {
namespace {

// Everything is measured once at this size and scaled, so that a text breaks alike at every density.
constexpr int kMeasuringPixels = 1024;
constexpr Color kEdgeColor{0x1b, 0x12, 0x26};

int rounded(float value)
{
    return static_cast<int>(std::lround(value));
}

/// The glyph as premultiplied white.
Image renderGlyph(TTF_Font* font, char32_t character)
{
    const Owned<SDL_Surface, SDL_FreeSurface> surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!surface)
        return {};
    Image image = blankImage(surface->w, surface->h);
    std::uint8_t* to = image.pixels.data();
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may be more than the width needs, so rows are found by it.
        const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / sizeof(Uint32);
        // White premultiplied by its alpha has that alpha in all four channels: an alpha of 128
        // gives 128, 128, 128, 128.
        for (int x = 0; x < surface->w; ++x)
            to = std::fill_n(to, 4, static_cast<std::uint8_t>(row[x] >> surface->format->Ashift));
    }
    return image;
}

class TtfRasterizer : public GlyphRasterizer {
public:
    TtfRasterizer() { TTF_Init(); }
    ~TtfRasterizer() override
    {
        // The faces must be closed before the library shuts down; left to the members' own
        // destruction, they would be closed after it.
        m_faces.clear();
        TTF_Quit();
    }

    float advance(const Font& font, char32_t character) override;
    float lineHeight(const Font& font) override { return metricsOf(font.file).lineHeight * font.size; }
    Image rasterize(const Font& font, char32_t character, float density) override;

private:
    /// In multiples of the font size.
    struct Metrics {
        // Not owned: it belongs to `m_faces`. Null when the font could not be opened; the defaults
        // below then still give lines as high as the font size.
        TTF_Font* face = nullptr;
        float ascent = 1;
        float lineHeight = 1;
        std::unordered_map<char32_t, float> advances;
    };

    TTF_Font* faceOf(const std::string& file, int pixels, int outlinePixels);
    Metrics& metricsOf(const std::string& file);

    std::map<std::tuple<std::string, int, int>, Owned<TTF_Font, TTF_CloseFont>> m_faces;
    std::map<std::string, Metrics> m_metrics;
};

float TtfRasterizer::advance(const Font& font, char32_t character)
{
    Metrics& metrics = metricsOf(font.file);
    if (!metrics.face || character < U' ')
        return 0;
    // The entry is made even for a character that the font lacks, so the error is logged only at
    // its first measuring.
    const auto [entry, isNew] = metrics.advances.try_emplace(character);
    if (isNew) {
        if (!TTF_GlyphIsProvided32(metrics.face, character))
            logError("the font {} lacks the character U+{:04X}", font.file, static_cast<unsigned>(character));
        int pixels = 0;
        TTF_GlyphMetrics32(metrics.face, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // An advance of 512 pixels at the measuring size is kept as 0.5 and gives 12 points at
        // font size 24.
        entry->second = static_cast<float>(pixels) / kMeasuringPixels;
    }
    return entry->second * font.size;
}

Image TtfRasterizer::rasterize(const Font& font, char32_t character, float density)
{
    const auto span = [&](float points) {
        // The outline needs room on both sides: an advance of 12 points with an outline of 2 at
        // density 2 takes (12 + 4) * 2 = 32 pixels. At least one pixel remains, even for a
        // character without width.
        return std::max(1, static_cast<int>(std::ceil((points + 2 * font.outline) * density)));
    };
    Image image = blankImage(span(advance(font, character)), span(lineHeight(font)));
    const Metrics& metrics = metricsOf(font.file);
    const int pixels = std::max(1, rounded(font.size * density));
    // Without a face, or for a control character, the blank image is returned at its full size.
    TTF_Font* face = metrics.face && character >= U' ' ? faceOf(font.file, pixels, 0) : nullptr;
    if (!face)
        return image;

    // The library moves a glyph that overhangs its cell to the left or the top back into view.
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const int edge = rounded(font.outline * density);
    // Undoes that shift: with `minX` at -3 and an edge of 2, the glyph is placed at -1.
    const int left = edge + std::min(minX, 0);
    // Puts the baseline where the measured ascent says, whatever this face's own ascent was
    // rounded to. If the measured ascent comes to 30 pixels and the face's is 31, the glyph starts
    // one row higher.
    const int top = edge + rounded(metrics.ascent * font.size * density) - std::max(TTF_FontAscent(face), maxY);

    if (TTF_Font* edgeFace = edge > 0 ? faceOf(font.file, pixels, edge) : nullptr)
        blendOnto(image, renderGlyph(edgeFace, character), left - edge, top - edge, kEdgeColor);
    blendOnto(image, renderGlyph(face, character), left, top);
    return image;
}

// The outline is a setting of the face, so each width has a face of its own. A font that fails to
// open stays in the map as null and is not tried again.
TTF_Font* TtfRasterizer::faceOf(const std::string& file, int pixels, int outlinePixels)
{
    const auto [entry, isNew] = m_faces.try_emplace({file, pixels, outlinePixels});
    if (isNew) {
        entry->second.reset(TTF_OpenFont(files::fullPath(file).c_str(), pixels));
        if (TTF_Font* face = entry->second.get()) {
            TTF_SetFontHinting(face, TTF_HINTING_NONE);
            TTF_SetFontOutline(face, outlinePixels);
        }
    }
    return entry->second.get();
}

TtfRasterizer::Metrics& TtfRasterizer::metricsOf(const std::string& file)
{
    const auto [entry, isNew] = m_metrics.try_emplace(file);
    Metrics& metrics = entry->second;
    if (!isNew)
        return metrics;
    metrics.face = faceOf(file, kMeasuringPixels, 0);
    if (metrics.face) {
        metrics.ascent = static_cast<float>(TTF_FontAscent(metrics.face)) / kMeasuringPixels;
        metrics.lineHeight = static_cast<float>(TTF_FontHeight(metrics.face)) / kMeasuringPixels;
    } else {
        logError("cannot open the font {}", file);
    }
    return metrics;
}

} // namespace

std::unique_ptr<GlyphRasterizer> createGlyphRasterizer()
{
    return std::make_unique<TtfRasterizer>();
}

} // namespace platform
