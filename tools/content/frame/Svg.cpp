/*
 * Turns SVG text into bitmaps. expandFile() fills in marks and includes as plain text, the
 * constructor hands the result to librsvg and checks its size and density, and draw() renders it
 * through cairo straight into a Bitmap. Both render() and renderElement() go through draw(). Sizes
 * and positions are in points up to there, and the density multiplies them into pixels.
 */
#include "frame/Svg.h"

#include <cmath>
#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

namespace content {

namespace {

constexpr int kMaxIncludeDepth = 16;
constexpr int kMaxDensity = 4;
// Bounds the root's sides in points, and in draw() the sides of the bitmap after scaling.
constexpr int kMaxSidePixels = 16384;
/// Around an element's measured bounds, for blurs and shadows, which the measure leaves out.
constexpr int kFilterMarginPoints = 32;
constexpr size_t npos = std::string::npos;

/// The font has one weight, so bold text is thickened.
constexpr const char* kFontRules = R"(<fontconfig><match target="font">
    <test target="pattern" name="weight" compare="more_eq"><const>demibold</const></test>
    <edit name="embolden"><bool>true</bool></edit>
</match></fontconfig>)";

/// Hides the machine's fonts and font settings, so that text comes out alike everywhere.
void useOnlyTheGameFont()
{
    static const bool loaded = [] {
        FcConfig* config = FcConfigCreate();
        return FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontRules), true) &&
               FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(fontFile().c_str())) &&
               FcConfigSetCurrent(config);
    }();
    if (!loaded)
        throw Error(fmt::format("cannot load the font {}", fontFile()));
}

// Takes over the error, which may be null. The message is copied before g_clear_error frees it,
// and trailing line breaks and spaces are cut; for a blank message npos + 1 is 0, which erases it
// all.
[[noreturn]] void fail(const std::string& name, GError* error)
{
    std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    message.erase(message.find_last_not_of("\n ") + 1);
    throw LocatedError(fmt::format("{}: {}", name, message));
}

// `begin` is at the opening bracket and `end` just past the closing one, so the two can be used
// directly to cut the tag out of the text.
struct Tag {
    size_t begin = npos;
    size_t end = npos;
    Parameters attributes;
};

/// The next opening tag of that name outside comments; `begin` is npos if there is none.
Tag findTag(const std::string& text, const std::string& name, size_t from = 0)
{
    Tag tag;
    while ((tag.begin = text.find("<" + name, from)) != npos) {
        // If a comment starts before the tag found, the search starts again behind that comment. A
        // comment without an end sets `from` to npos, and the next search finds nothing.
        const size_t comment = text.find("<!--", from);
        if (comment > tag.begin)
            break;
        from = text.find("-->", comment);
    }
    if (tag.begin == npos)
        return tag;
    size_t at = tag.begin + 1 + name.size();
    // Skipping slashes lets a self-closing tag end at its bracket like any other. A bracket inside
    // a quoted value does no harm, since the loop jumps from the opening quote to the matching
    // one.
    while ((at = text.find_first_not_of(" \t\r\n/", at)) != npos && text[at] != '>') {
        const size_t open = text.find_first_of("\"'", at);
        const size_t close = open == npos ? npos : text.find(text[open], open + 1);
        if (close == npos)
            throw Error(fmt::format("a <{}> tag is malformed", name));
        tag.attributes[text.substr(at, text.find_first_of("= ", at) - at)] = text.substr(open + 1, close - open - 1);
        at = close + 1;
    }
    tag.end = at == npos ? text.size() : at + 1;
    return tag;
}

// Text without a root is taken whole, so an included file may be a bare fragment. The search for
// the closing tag runs from the back, which keeps nested svg elements inside.
std::string insideRoot(const std::string& text)
{
    const Tag root = findTag(text, "svg");
    return root.begin == npos ? text : text.substr(root.end, text.rfind("</svg") - root.end);
}

std::string expandFile(Job& job, const std::string& path, const Parameters& parameters, int depth)
{
    // This stands outside the try, so an Error raised here gets no prefix from this call; for an
    // include, the including file's handler puts its own path in front.
    const std::string& source = job.read(path);
    try {
        if (depth > kMaxIncludeDepth)
            throw Error("includes itself");
        // Marks are filled in before the includes are looked for, so an href may contain marks.
        std::string text = substitute(source, parameters);
        for (Tag tag = findTag(text, "include"); tag.begin != npos; tag = findTag(text, "include", tag.begin)) {
            const std::string file = besides(path, tag.attributes["href"]);
            // insert() leaves existing keys alone, so the include's own attributes win over the
            // parameters passed down from this file.
            tag.attributes.insert(parameters.begin(), parameters.end());
            text.replace(tag.begin, tag.end - tag.begin, insideRoot(expandFile(job, file, tag.attributes, depth + 1)));
        }
        return text;
    } catch (const LocatedError&) {
        // The message already names a place further in; the including files pass it on without
        // adding their own paths.
        throw;
    } catch (const Error& error) {
        throw LocatedError(fmt::format("{}: {}", path, error.what()));
    }
}

RsvgHandle* rsvg(const std::shared_ptr<void>& handle)
{
    return static_cast<RsvgHandle*>(handle.get());
}

} // namespace

std::string fontFile()
{
    return ZORAD_FONT_FILE;
}

Svg::Svg(const std::string& text, std::string name) : m_name(std::move(name))
{
    useOnlyTheGameFont();
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle)
        fail(m_name, error);
    // From here on the shared pointer releases the handle, also when a check below throws.
    m_handle = {handle, g_object_unref};

    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width < 1 || height < 1 ||
        std::max(width, height) > kMaxSidePixels)
        throw LocatedError(fmt::format("{}: the root needs a width and a height, in points", m_name));
    m_width = static_cast<int>(std::lround(width));
    m_height = static_cast<int>(std::lround(height));

    const Parameters root = findTag(text, "svg").attributes;
    if (const auto density = root.find("data-density"); density != root.end())
        m_density = std::atoi(density->second.c_str());
    // atoi gives 0 for text that is not a number, so this range check refuses that too.
    if (m_density < 1 || m_density > kMaxDensity)
        throw LocatedError(fmt::format("{}: data-density must be from 1 to {}", m_name, kMaxDensity));
}

Svg Svg::load(Job& job, const std::string& path, const Parameters& parameters)
{
    return {expand(job, path, parameters), path};
}

std::string Svg::expand(Job& job, const std::string& path, const Parameters& parameters)
{
    return expandFile(job, path, parameters, 0);
}

bool Svg::has(const std::string& id) const
{
    return rsvg_handle_has_sub(rsvg(m_handle), ("#" + id).c_str());
}

Bitmap Svg::render(int density) const
{
    return draw(nullptr, {0, 0, m_width, m_height}, density);
}

Cutout Svg::renderElement(const std::string& id, int density) const
{
    if (!has(id))
        throw LocatedError(fmt::format("{}: there is no element with the id '{}'", m_name, id));
    const std::string reference = "#" + id;
    const RsvgRectangle page{0, 0, double(m_width), double(m_height)};
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(rsvg(m_handle), reference.c_str(), &page, &ink, &logical, &error))
        fail(m_name, error);

    // Rounding down with floor matters left of and above the page, where a cast would round
    // towards zero. For ink.x = 10.4 and ink.width = 20.2 the area starts at 10 - 32 = -22 and is
    // 21 + 64 = 85 points wide.
    const PixelRect area{int(std::floor(ink.x)) - kFilterMarginPoints, int(std::floor(ink.y)) - kFilterMarginPoints,
                         int(std::ceil(ink.width)) + 2 * kFilterMarginPoints,
                         int(std::ceil(ink.height)) + 2 * kFilterMarginPoints};
    const Bitmap drawn = draw(reference.c_str(), area, density);
    const PixelRect bounds = drawn.inkBounds();
    if (bounds.width == 0)
        throw LocatedError(fmt::format("{}: the element '{}' draws nothing", m_name, id));
    // Bounds are in pixels of the drawn area and are brought back to points first: with area.x =
    // -22, bounds.x = 64 and density 2, x is -22 + 32 = 10.
    return {drawn.cropped(bounds), area.x + bounds.x / density, area.y + bounds.y / density};
}

// Draws the given rectangle of the drawing; a null reference means the whole drawing. The
// rectangle may reach beyond the page.
Bitmap Svg::draw(const char* reference, PixelRect points, int density) const
{
    // Dividing the limit avoids overflow in the product, and the check comes before the pixels are
    // allocated.
    if (std::max(points.width, points.height) > kMaxSidePixels / density)
        throw LocatedError(fmt::format("{}: is too large", m_name));
    Bitmap bitmap(points.width * density, points.height * density, density);
    // Cairo writes into the bitmap's own memory, with rows that follow each other without padding,
    // so the surface must be gone before the bitmap is handed on.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * sizeof(uint32_t));
    cairo_t* canvas = cairo_create(surface);
    cairo_scale(canvas, density, density);
    // The shift comes after the scale and so counts in points; it brings the rectangle's corner to
    // pixel 0, 0.
    cairo_translate(canvas, -points.x, -points.y);
    const RsvgRectangle page{0, 0, double(m_width), double(m_height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_layer(rsvg(m_handle), canvas, reference, &page, &error);
    // Both are released before the result is looked at, because fail() throws.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!drawn)
        fail(m_name, error);
    return bitmap;
}

} // namespace content
