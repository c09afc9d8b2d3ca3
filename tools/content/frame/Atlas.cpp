/*
 * Collects pictures as frames measured in points and lays them out in one texture. add and
 * addTrimmed keep m_frames and m_pictures in step, so that one index serves both. pack changes
 * neither: it picks one of each set of equal pictures, places these along a skyline from the
 * tallest down, pastes them at points times density and gives the duplicates the same place. write
 * packs once and makes both assets from that result, so the list matches the texture.
 */
#include "frame/Atlas.h"

#include "frame/Value.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace content {

namespace {

/// Keeps filtering from blending neighbours.
constexpr int kGapPoints = 2;
/// What every graphics card takes.
constexpr int kMaxSidePixels = 4096;

/// Drops each frame, in the given order, to the lowest place of a skyline. Returns the height used.
int arrange(std::vector<Atlas::Frame>& frames, const std::vector<size_t>& order, int width)
{
    // Holds the first free y for each column of points. It starts at the gap, which keeps the top
    // edge clear.
    std::vector<int> skyline(width, kGapPoints);
    for (const size_t index : order) {
        Atlas::Frame& frame = frames[index];
        const int span = frame.width + kGapPoints;
        // Some place is always found, because chooseWidth leaves at least the widest frame plus a
        // gap on both sides.
        frame.y = std::numeric_limits<int>::max();
        for (int x = kGapPoints; x + span <= width; ++x) {
            // On a level stretch, a step to the right drops a column whose height is still covered
            // and takes in a new one, so it cannot give a lower place than the step before.
            if (x > kGapPoints && skyline[x] == skyline[x - 1])
                continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + span);
            if (y < frame.y) {
                frame.x = x;
                frame.y = y;
            }
        }
        // Reserves the gap to the right and below: a frame of 30 x 20 at (2, 2) raises columns 2
        // to 33 to 24.
        std::fill_n(skyline.begin() + frame.x, span, frame.y + frame.height + kGapPoints);
    }
    return std::ranges::max(skyline);
}

/// A width that holds the widest frame and makes the texture about square.
int chooseWidth(const std::vector<Atlas::Frame>& frames, const std::vector<size_t>& order, int maxWidth)
{
    constexpr double kWasteFactor = 1.15;
    double area = 0;
    int widest = 0;
    for (const size_t index : order) {
        area += double(frames[index].width + kGapPoints) * (frames[index].height + kGapPoints);
        widest = std::max(widest, frames[index].width);
    }
    // A single frame of 100 x 100 has an area of 102 * 102 = 10404, which gives a width of 109.
    // The limit applies only to this estimate, never to the widest frame, so pack checks the final
    // size.
    return std::max(widest + 2 * kGapPoints, std::min(int(std::sqrt(area * kWasteFactor)), maxWidth));
}

} // namespace

void Atlas::add(std::string name, Bitmap picture)
{
    if (std::ranges::find(m_frames, name, &Frame::name) != m_frames.end())
        throw Error(fmt::format("the atlas has two frames named '{}'", name));
    if (!m_pictures.empty() && picture.density != m_pictures.front().density)
        throw Error(fmt::format("'{}' has another density than the rest of its atlas", name));
    // Rounds up, so that a partly filled point is still covered: 5 pixels at density 2 take 3
    // points.
    const int width = (picture.width + picture.density - 1) / picture.density;
    const int height = (picture.height + picture.density - 1) / picture.density;
    m_frames.push_back(
        {.name = std::move(name), .width = width, .height = height, .sourceWidth = width, .sourceHeight = height});
    m_pictures.push_back(std::move(picture));
}

void Atlas::addTrimmed(std::string name, const Bitmap& picture)
{
    PixelRect ink = picture.inkBounds();
    // A blank picture has no ink, and keeps one transparent point so that its frame has a size.
    if (ink.width == 0)
        ink = {0, 0, picture.density, picture.density};
    add(std::move(name), picture.cropped(ink));
    // add() took the cropped size for the source size, so it is replaced here with that of the
    // whole picture.
    Frame& frame = m_frames.back();
    frame.sourceWidth = picture.width / picture.density;
    frame.sourceHeight = picture.height / picture.density;
    // The centre of the ink less the centre of the picture. With ink from 10 and 40 wide in a
    // picture 100 wide, that is 10 + (40 - 100) / 2 = -20 pixels. The y offset is negated because
    // it points upwards.
    frame.offsetX = (ink.x + (ink.width - picture.width) / 2.0) / picture.density;
    frame.offsetY = -(ink.y + (ink.height - picture.height) / 2.0) / picture.density;
}

Atlas::Packed Atlas::pack() const
{
    std::vector<size_t> firstEqual;
    std::vector<size_t> order;
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        // The search ends at i itself at the latest, so firstEqual[i] == i marks the first of its
        // kind, and only those are placed.
        firstEqual.push_back(std::ranges::find(m_pictures, m_pictures[i]) - m_pictures.begin());
        if (firstEqual[i] == i)
            order.push_back(i);
    }
    // The sort is stable, so frames of equal height keep the order in which they were added.
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return m_frames[index].height; });

    // An atlas without pictures still packs, into an empty texture of 4 x 2 points.
    const int density = m_pictures.empty() ? kDefaultDensity : m_pictures.front().density;
    std::vector<Frame> frames = m_frames;
    const int width = chooseWidth(frames, order, kMaxSidePixels / density);
    const int height = arrange(frames, order, width);
    if (std::max(width, height) * density > kMaxSidePixels)
        throw Error(fmt::format("the atlas needs {} x {} pixels, and may have {} each way", width * density,
                                height * density, kMaxSidePixels));

    Bitmap texture(width * density, height * density, density);
    for (const size_t index : order)
        texture.paste(m_pictures[index], frames[index].x * density, frames[index].y * density);
    // Only the frames in `order` have a place so far. A duplicate takes that of its first equal,
    // and a first one copies its own.
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].x = frames[firstEqual[i]].x;
        frames[i].y = frames[firstEqual[i]].y;
    }
    return {std::move(texture), std::move(frames)};
}

std::string Atlas::Packed::toPlist(const std::string& textureName) const
{
    Value::Map entries;
    for (const Frame& frame : frames) {
        Value entry = Value::Map{{"x", frame.x}, {"y", frame.y}, {"width", frame.width}, {"height", frame.height}};
        if (frame.sourceWidth != frame.width || frame.sourceHeight != frame.height) {
            entry["offsetX"] = frame.offsetX;
            entry["offsetY"] = frame.offsetY;
            entry["sourceWidth"] = frame.sourceWidth;
            entry["sourceHeight"] = frame.sourceHeight;
        }
        entries.emplace_back(frame.name, std::move(entry));
    }
    return Value(Value::Map{{"frames", std::move(entries)}, {"texture", textureName}}).toPlist();
}

Atlas::Packed Atlas::write(Job& job, const std::string& plistAsset, const std::string& pngAsset) const
{
    Packed packed = pack();
    job.write(pngAsset, packed.texture.toPng());
    job.write(plistAsset, packed.toPlist(std::filesystem::path(pngAsset).filename().string()));
    return packed;
}

} // namespace content
