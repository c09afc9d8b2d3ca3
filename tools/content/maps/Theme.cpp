/*
 * Lays out a theme's scenery pieces in a few shared images, and draws them. The constructor reads
 * the YAML, works out the size of each piece and lets pack() give it an image and a place, all
 * without drawing. Later write() groups the pieces by image and pastes what draw() returns at
 * those places, so a drawing must have exactly the size that was packed. visibleParts() remembers
 * its answers by the address of a piece, which holds because the map of pieces does not change
 * after construction.
 */
#include "maps/Theme.h"

#include "frame/ByteWriter.h"
#include "frame/Sources.h"
#include "frame/Svg.h"
#include "frame/Templates.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// Four images of this size fit one of the game's atlases, and each stays below 2048 pixels.
constexpr int kImagePoints = 1016;
constexpr int kImagesPerTheme = 4;
// Each piece's edge is repeated this far, so that a filtered edge never blends with a neighbour.
constexpr int kBorderPoints = 1;
// With its border on both sides, a piece of this size fills an image exactly: 1014 + 2 = 1016.
constexpr int kLargestPiecePoints = kImagePoints - 2 * kBorderPoints;
constexpr int kBorderPixels = kBorderPoints * kDefaultDensity;

// Both the packed size and the drawing's transform take the scale from here, so that the two
// agree.
double scaleOf(const Yaml& piece)
{
    return piece["scale"].numberOr(1, 0.05, 20);
}

Theme::Piece readPiece(const Yaml& source)
{
    source.allowKeys({"size", "id", "scale", "solid", "palette"});
    const std::vector<Yaml> size = source["size"].items(2, 2);
    const auto points = [&](const Yaml& side) {
        // Rounded up, so that scaling never cuts off a fraction of a point: 25 points at a scale
        // of 0.5 take 13, not 12.
        const auto scaled = static_cast<int>(std::ceil(side.integer(1, 100000) * scaleOf(source)));
        if (scaled > kLargestPiecePoints)
            side.fail(fmt::format("a piece is at most {} points on a side", kLargestPiecePoints));
        return scaled;
    };
    return {.source = source,
            .place = {.width = points(size[0]), .height = points(size[1])},
            .solid = source["solid"].flagOr(false)};
}

std::string insideOfRoot(const std::string& svg, const Yaml& where)
{
    // The search for the bracket starts at the root, so that one in an XML declaration before it
    // is not taken. Without a root it starts past the end and finds nothing, which the check below
    // reports.
    const size_t open = svg.find('>', svg.find("<svg"));
    const size_t close = svg.rfind("</svg>");
    if (open == std::string::npos || close == std::string::npos || close < open)
        where.fail("is no SVG drawing");
    return svg.substr(open + 1, close - open - 1);
}

bool isOpaque(const Bitmap& picture)
{
    // Alpha is the top byte of a pixel.
    return std::ranges::all_of(picture.pixels, [](uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

// `left` and `top` are where the piece itself begins, in pixels. The border lies outside of that,
// so the caller must leave kBorderPixels free on each side.
void pasteWithBorder(Bitmap& image, const Bitmap& piece, int left, int top)
{
    for (int y = -kBorderPixels; y < piece.height + kBorderPixels; ++y) {
        // Rows above and below the piece are clamped to its first and last one. As they get side
        // borders too, the corners are filled with the corner pixels.
        const uint32_t* from = &piece.pixels[static_cast<size_t>(std::clamp(y, 0, piece.height - 1)) * piece.width];
        uint32_t* to = &image.pixels[static_cast<size_t>(top + y) * image.width + left];
        std::fill_n(to - kBorderPixels, kBorderPixels, from[0]);
        std::copy_n(from, piece.width, to);
        std::fill_n(to + piece.width, kBorderPixels, from[piece.width - 1]);
    }
}

} // namespace

Theme::Theme(Job& job, const Yaml& name)
{
    const int number = job.number(kNameKind, name);
    m_source = readWithTemplate(job, fmt::format("{}/{}.yaml", kFolder, name.text()));
    m_source.allowKeys({"svg", "palette", "pieces"});
    for (const auto& [pieceName, source] : m_source["pieces"].entries())
        m_pieces.emplace(pieceName, readPiece(source));
    // Each theme owns a run of consecutive image ids: number 3 has the images 12 to 15.
    pack(number * kImagesPerTheme);
}

// The result refers into the theme. Pass that same object on to visibleParts(), not a copy,
// because its address is the key.
const Theme::Piece& Theme::piece(const Yaml& name) const
{
    const auto found = m_pieces.find(name.text());
    if (found == m_pieces.end())
        name.fail("the theme has no such piece");
    return found->second;
}

// Tallest first, each on the first shelf with room for it.
void Theme::pack(int firstImageId)
{
    // A strip across an image, in points. `used` is the width taken so far, from the left.
    struct Shelf {
        int image, top, bottom, used;
    };
    std::vector<Piece*> order;
    order.reserve(m_pieces.size());
    for (auto& [name, piece] : m_pieces)
        order.push_back(&piece);
    // Pieces of equal height stay in the order of their names, so the same YAML gives the same
    // layout.
    std::ranges::stable_sort(order, std::greater{}, [](const Piece* piece) { return piece->place.height; });

    std::vector<Shelf> shelves;
    // How much of each image's height its shelves take up.
    std::array<int, kImagesPerTheme> filled{};
    for (Piece* piece : order) {
        const int width = piece->place.width + 2 * kBorderPoints;
        const int height = piece->place.height + 2 * kBorderPoints;
        // Only the width is tested. The sort ensures that no piece is taller than the one that
        // opened the shelf.
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& it) { return it.used + width <= kImagePoints; });
        if (shelf == shelves.end()) {
            auto* const image = std::ranges::find_if(filled, [&](int used) { return used + height <= kImagePoints; });
            if (image == filled.end())
                piece->source.fail("does not fit: the theme's pieces fill all of its images");
            // The new shelf's iterator comes from insert(), because growing the vector may
            // invalidate older ones.
            shelf =
                shelves.insert(shelves.end(), {static_cast<int>(image - filled.begin()), *image, *image + height, 0});
            *image = shelf->bottom;
        }
        piece->imageId = firstImageId + shelf->image;
        // The place leaves out the border, while the shelf counts it. A first piece 100 points
        // wide lies at x = 1 and uses 102, so the next one lies at x = 103.
        piece->place.x = shelf->used + kBorderPoints;
        piece->place.y = shelf->top + kBorderPoints;
        shelf->used += width;
    }
}

Bitmap Theme::draw(Job& job, const Piece& piece, int density) const
{
    const Yaml file = m_source["svg"];
    const std::string path = besides(file.file(), file.text());
    const std::string id = piece.source["id"].textOr(piece.source.key().text());
    Parameters palette = piece.source["palette"].parameters();
    // Merging adds only the names that the piece's own palette lacks, so the piece overrides the
    // theme.
    palette.merge(m_source["palette"].parameters());

    const Svg svg(
        fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )svg"
                    R"svg(width="{}" height="{}"><defs>{}</defs><use href="#{}" transform="scale({})"/></svg>)svg",
                    piece.place.width, piece.place.height, insideOfRoot(Svg::expand(job, path, palette), file), id,
                    scaleOf(piece.source)),
        path);
    // A reference to a missing element would draw nothing and raise no error by itself.
    if (!svg.has(id))
        piece.source.fail(fmt::format("{} has no element with the id '{}'", path, id));
    Bitmap picture = svg.render(density);
    if (piece.solid && !isOpaque(picture))
        piece.source["solid"].fail("the drawing does not fill its whole size");
    return picture;
}

const std::vector<PiecePart>& Theme::visibleParts(Job& job, const Piece& piece) const
{
    // The returned reference stays valid while other pieces are added, as a std::map does not move
    // its entries.
    if (const auto known = m_visibleParts.find(&piece); known != m_visibleParts.end())
        return known->second;
    const PixelRect whole{.width = piece.place.width, .height = piece.place.height};
    // A solid piece is one opaque part, as its drawing is checked to be.
    return m_visibleParts[&piece] = piece.solid ? std::vector{PiecePart{whole, true}}
                                                : content::visibleParts(draw(job, piece), whole.width, whole.height);
}

void Theme::write(Job& job) const
{
    std::map<int, std::vector<const Piece*>> images;
    for (const auto& [name, piece] : m_pieces)
        images[piece.imageId].push_back(&piece);

    for (const auto& [id, pieces] : images) {
        // The image is cut down to what its pieces and their borders cover, rather than written at
        // full size.
        int width = 0;
        int height = 0;
        for (const Piece* piece : pieces) {
            width = std::max(width, piece->place.x + piece->place.width + kBorderPoints);
            height = std::max(height, piece->place.y + piece->place.height + kBorderPoints);
        }
        Bitmap image(width * kDefaultDensity, height * kDefaultDensity, kDefaultDensity);
        for (const Piece* piece : pieces) {
            job.attempt([&] {
                pasteWithBorder(image, draw(job, *piece), piece->place.x * kDefaultDensity,
                                piece->place.y * kDefaultDensity);
            });
        }
        const std::string png = image.toPng();
        job.write(fmt::format("maps/{}.am", id),
                  ByteWriter().writeShort(0).writeInt(std::ssize(png)).writeBytes(png).bytes());
    }
}

} // namespace content
