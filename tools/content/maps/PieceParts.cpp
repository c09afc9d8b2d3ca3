#include "maps/PieceParts.h"

#include <algorithm>
#include <limits>

namespace content {
namespace {

// In texels at the usual scale of 1.5 pixels a point. llvmpipe shades blocks of 4 x 4 pixels, about 5 texels, so a
// quad costs about a block beyond its sides, and the blocks along the diagonal between its two triangles twice: a thin
// band costs several times its area. Each quad costs about `kQuadCost` texels more, and an opaque texel about half a
// blended one.
constexpr long kBlockTexels = 5;
constexpr long kQuadCost = 500;
constexpr long kOpaqueShare = 2;
// Bands and split columns are whole units of this many points, so that even sides stay even.
constexpr int kEvenUnit = 2;

constexpr int kNone = std::numeric_limits<int>::max();

/// A texel row's columns: all that are not transparent, and the longest run of opaque ones.
struct Row {
    int firstInk = kNone;
    int lastInk = -1;
    int opaqueFrom = 0;
    int opaqueTo = 0; ///< Just outside.
};

std::vector<Row> readRows(const Bitmap& picture)
{
    std::vector<Row> rows(picture.height);
    for (int y = 0; y < picture.height; ++y) {
        Row& row = rows[y];
        int run = 0;
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t pixel = picture.at(x, y);
            if (pixel != 0) {
                row.firstInk = std::min(row.firstInk, x);
                row.lastInk = x;
            }
            run = pixel >> 24 == 0xFF ? run + 1 : 0;
            if (run > row.opaqueTo - row.opaqueFrom) {
                row.opaqueFrom = x + 1 - run;
                row.opaqueTo = x + 1;
            }
        }
    }
    return rows;
}

/// What the rows that a band's samples reach have in common, in texels.
struct Reach {
    int firstInk = kNone;
    int lastInk = -1;
    int opaqueFrom = std::numeric_limits<int>::min();
    int opaqueTo = kNone;

    void add(const Row& row, int texels)
    {
        firstInk = std::min(firstInk, row.firstInk);
        lastInk = std::max(lastInk, row.lastInk);
        // The edge texels are repeated beyond the piece, so a run that reaches its edge reaches one further.
        opaqueFrom = std::max(opaqueFrom, row.opaqueFrom == 0 && row.opaqueTo > 0 ? -1 : row.opaqueFrom);
        opaqueTo = std::min(opaqueTo, row.opaqueTo == texels ? texels + 1 : row.opaqueTo);
    }
};

/// One band's columns, in points: the visible ones and, within them, the opaque middle (empty if none).
struct BandColumns {
    int from = 0;
    int to = 0;
    int opaqueFrom = 0;
    int opaqueTo = 0;
};

int ceilDiv(int value, int divisor)
{
    return value >= 0 ? (value + divisor - 1) / divisor : -(-value / divisor);
}

int floorDiv(int value, int divisor)
{
    return value >= 0 ? value / divisor : -ceilDiv(-value, divisor);
}

/// A filtered sample reaches one texel beyond its place, so the columns keep a texel to spare around the ink, and an
/// opaque middle a texel within the opaque run. The columns keep the parity of the piece's width; an opaque middle,
/// which needs a split, only comes in an even one.
BandColumns columnsOf(const Reach& reach, int density, int widthPoints)
{
    BandColumns columns;
    if (reach.lastInk < 0)
        return columns;
    columns.from = std::max(0, floorDiv(reach.firstInk - 1, density));
    columns.to = std::min(widthPoints, ceilDiv(reach.lastInk + 2, density));
    if ((columns.to - columns.from) % 2 != widthPoints % 2)
        columns.to < widthPoints ? ++columns.to : --columns.from;

    columns.opaqueFrom = columns.opaqueTo = columns.to;
    if (widthPoints % kEvenUnit != 0)
        return columns;
    const int opaqueFrom = std::max(columns.from, ceilDiv(reach.opaqueFrom + 1, density));
    const int opaqueTo = std::min(columns.to, floorDiv(reach.opaqueTo - 1, density));
    const int from = columns.from + ceilDiv(opaqueFrom - columns.from, kEvenUnit) * kEvenUnit;
    const int to = columns.to - ceilDiv(columns.to - opaqueTo, kEvenUnit) * kEvenUnit;
    if (to > from) {
        columns.opaqueFrom = from;
        columns.opaqueTo = to;
    }
    return columns;
}

long quadCost(long widthTexels, long heightTexels)
{
    if (widthTexels <= 0)
        return 0;
    return (widthTexels + kBlockTexels) * (heightTexels + kBlockTexels) +
           kBlockTexels * std::max(widthTexels, heightTexels) + kQuadCost;
}

long costOf(const BandColumns& columns, int heightPoints, int density)
{
    const long rows = static_cast<long>(heightPoints) * density;
    return quadCost(static_cast<long>(columns.opaqueFrom - columns.from) * density, rows) +
           quadCost(static_cast<long>(columns.opaqueTo - columns.opaqueFrom) * density, rows) / kOpaqueShare +
           quadCost(static_cast<long>(columns.to - columns.opaqueTo) * density, rows);
}

void addBand(std::vector<PiecePart>& parts, const BandColumns& columns, int top, int height)
{
    const auto add = [&](int from, int to, bool opaque) {
        if (to > from)
            parts.push_back({{from, top, to - from, height}, opaque});
    };
    add(columns.from, columns.opaqueFrom, false);
    add(columns.opaqueFrom, columns.opaqueTo, true);
    add(columns.opaqueTo, columns.to, false);
}

} // namespace

std::vector<PiecePart> visibleParts(const Bitmap& picture, int widthPoints, int heightPoints)
{
    const int density = picture.density;
    const std::vector<Row> rows = readRows(picture);
    // An odd height is taken whole, as one band.
    const int bandUnit = heightPoints % kEvenUnit == 0 ? kEvenUnit : heightPoints;
    const int bandCount = heightPoints / bandUnit;
    const int rowsPerBand = bandUnit * density;

    // The cheapest division into bands, by dynamic programming over where each ends.
    std::vector<long> cost(bandCount + 1, std::numeric_limits<long>::max());
    std::vector<int> start(bandCount + 1, 0);
    std::vector<BandColumns> chosen(bandCount + 1);
    cost[0] = 0;
    for (int first = 0; first < bandCount; ++first) {
        Reach reach;
        const int top = std::max(0, first * rowsPerBand - 1);
        for (int y = top; y < first * rowsPerBand; ++y)
            reach.add(rows[y], picture.width);
        for (int end = first + 1; end <= bandCount; ++end) {
            const int bottom = std::min(picture.height, end * rowsPerBand + 1);
            for (int y = std::max(top, (end - 1) * rowsPerBand); y < bottom; ++y)
                reach.add(rows[y], picture.width);
            const BandColumns columns = columnsOf(reach, density, widthPoints);
            const long total = cost[first] + costOf(columns, (end - first) * bandUnit, density);
            if (total < cost[end]) {
                cost[end] = total;
                start[end] = first;
                chosen[end] = columns;
            }
        }
    }

    std::vector<PiecePart> parts;
    for (int end = bandCount; end > 0; end = start[end])
        addBand(parts, chosen[end], start[end] * bandUnit, (end - start[end]) * bandUnit);
    std::ranges::reverse(parts);
    return parts;
}

} // namespace content
