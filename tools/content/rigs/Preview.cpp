/*
 * Draws a contact sheet of a rig's baked poses. previewRig reads and bakes the rig, hands the
 * chosen animations to a Sheet one at a time and then has it drawn. Adding an animation only lays
 * out cells and grows the sheet's size; painting waits until that size is known. Cells point into
 * the baked rig, and the Sheet refers to the rig and the options, so both must outlive it.
 */
#include "rigs/Preview.h"

#include "rigs/Reader.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <fmt/core.h>
#include <numbers>

namespace content {
namespace {

using namespace rigs;

constexpr double kSheetWidthPixels = 1800;
// Cairo's image surfaces end at 32767 pixels a side.
constexpr double kMaxHeightPixels = 32000;
constexpr double kCaptionPixels = 16;
constexpr double kSmallestCellPixels = 90;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Wraps the bitmap's pixels without copying them, so the bitmap must outlive the surface and keep
// its buffer. Rows follow each other without padding, hence the stride of four bytes a pixel.
Surface surfaceOf(Bitmap& bitmap)
{
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                bitmap.width * static_cast<int>(sizeof(uint32_t))),
            cairo_surface_destroy};
}

double radians(int degrees)
{
    return degrees * std::numbers::pi / 180;
}

struct Cell {
    const BakedAnimation* animation;
    const Action* action;
    int tick;
    Vec corner; ///< On the sheet, in pixels.
    // The whole animation's, not this pose's, so that the origin sits at the same place in each of
    // its cells.
    Bounds extent;
};

/// All that an animation ever covers, facing right.
Bounds extentOf(const BakedRig& rig, const BakedAnimation& animation)
{
    // Starts as a point at the origin, so the origin is inside even if the animation shows nothing
    // near it.
    Bounds all;
    const auto include = [&](double x, double y, double halfWidth, double halfHeight) {
        all = {{std::min(all.min.x, x - halfWidth), std::min(all.min.y, y - halfHeight)},
               {std::max(all.max.x, x + halfWidth), std::max(all.max.y, y + halfHeight)}};
    };
    for (const Action& action : animation.actions) {
        for (const Box& box : {animation.bodyBox, action.cue.attackBox})
            include(box.x + box.width / 2.0, box.y + box.height / 2.0, box.width / 2.0, box.height / 2.0);
        for (const Module& module : action.modules) {
            const double w = (rig.parts[module.part].width + module.extraWidth) / 2.0;
            const double h = (rig.parts[module.part].height + module.extraHeight) / 2.0;
            // Half the sides of the upright box round a turned picture. One of 40 by 20 turned by
            // 90 degrees has w = 20 and h = 10, and reaches 10 to each side and 20 up and down.
            const double cos = std::abs(std::cos(radians(module.turn)));
            const double sin = std::abs(std::sin(radians(module.turn)));
            include(module.x, module.y, w * cos + h * sin, w * sin + h * cos);
        }
    }
    return all;
}

std::string captionOf(const Cell& cell)
{
    const Cue& cue = cell.action->cue;
    // The action at tick 0 is always drawn, so the name heads the animation's cells.
    std::string text = cell.tick == 0 ? cell.animation->name : std::to_string(cell.tick);
    for (const auto& [present, word] : {std::pair<bool, const char*>{cue.hitId.has_value(), " hit"},
                                        {cue.sound != 0, " sound"},
                                        {cue.particle != 0, " particle"},
                                        {cue.summon != 0, " summon"},
                                        {cue.screenEffect != 0, " screen"}})
        text += present ? word : "";
    // The sign is always printed: a sound on tick 12 with a step of 5 reads "12 sound +5".
    return cell.action->step == 0 ? text : fmt::format("{} {:+}", text, cell.action->step);
}

class Sheet {
public:
    Sheet(const BakedRig& rig, const Art& art, const RigPreviewOptions& options) : m_rig(rig), m_options(options)
    {
        for (const Part& part : rig.parts)
            m_pictures.push_back(art.render(part));
        // Row 0 holds the parts replaced and row n their replacements in look n, so look 0 changes
        // nothing. A set with fewer looks than asked for keeps its own pictures. Modules keep
        // their part numbers; only the picture behind a number changes.
        for (const BakedSet& set : rig.equipment) {
            for (size_t i = 0; options.look < std::ssize(set.rows) && i < set.rows[0].size(); ++i)
                m_pictures[set.rows[0][i]] = m_pictures[set.rows[options.look][i]];
        }
    }

    void add(const BakedAnimation& animation)
    {
        const Bounds extent = extentOf(m_rig, animation);
        const double width = std::max((extent.max.x - extent.min.x) * m_options.zoom, kSmallestCellPixels);
        const double height = (extent.max.y - extent.min.y) * m_options.zoom + kCaptionPixels;
        double x = 0;
        int tick = 0;
        int nextDue = 0;
        for (const Action& action : animation.actions) {
            const Cue& cue = action.cue;
            // Draws a pose when everyTicks have passed since the last one drawn, or when it has a
            // cue. With actions of one tick and everyTicks at 3, the ticks are 0, 3, 6; a sound on
            // tick 4 makes them 0, 3, 4, 7. hitId is tested for presence, since a flinch has the
            // id 0.
            if (tick >= nextDue || cue.hitId || cue.sound || cue.particle || cue.summon || cue.screenEffect) {
                // A cell wider than the sheet still gets a line to itself: x > 0 keeps an empty
                // line from being broken.
                if (x > 0 && x + width > kSheetWidthPixels) {
                    x = 0;
                    m_height += height;
                }
                m_cells.push_back({&animation, &action, tick, {x, m_height}, extent});
                x += width;
                m_width = std::max(m_width, x);
                nextDue = tick + m_options.everyTicks;
            }
            tick += action.ticks;
        }
        m_height += height;
    }

    Bitmap draw()
    {
        if (m_cells.empty() || m_height > kMaxHeightPixels)
            throw Error("the sheet would be empty or too long; name the animations to show");
        // The sizes are cut to whole pixels; one more keeps the last fraction on the sheet.
        Bitmap sheet(static_cast<int>(m_width) + 1, static_cast<int>(m_height) + 1, 1);
        const Surface surface = surfaceOf(sheet);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
        cairo_set_source_rgb(pen.get(), 0.36, 0.30, 0.42);
        cairo_paint(pen.get());
        cairo_set_font_size(pen.get(), kCaptionPixels * 0.75);
        // Strokes are made under the cell's zoom, which brings this back to one pixel.
        cairo_set_line_width(pen.get(), 1 / m_options.zoom);
        for (const Cell& cell : m_cells)
            drawCell(pen.get(), cell);
        cairo_surface_flush(surface.get());
        return sheet;
    }

private:
    void drawCell(cairo_t* pen, const Cell& cell)
    {
        cairo_set_source_rgb(pen, 1, 0.95, 0.8);
        cairo_move_to(pen, cell.corner.x + 2, cell.corner.y + kCaptionPixels - 2);
        cairo_show_text(pen, captionOf(cell).c_str());
        cairo_new_path(pen);

        const auto [min, max] = cell.extent;
        cairo_save(pen);
        cairo_translate(pen, cell.corner.x, cell.corner.y + kCaptionPixels);
        cairo_scale(pen, m_options.mirrored ? -m_options.zoom : m_options.zoom, m_options.zoom);
        // Moves the extent's left edge to the cell's corner or, mirrored, its right edge. With x
        // from -20 to 60 at zoom 2, mirrored, 60 lands on 0 and -20 on 160.
        cairo_translate(pen, m_options.mirrored ? -max.x : -min.x, -min.y);
        const auto outline = [&](Box box, double red, double green, double alpha) {
            cairo_set_source_rgba(pen, red, green, 0.3, alpha);
            cairo_rectangle(pen, box.x, box.y, box.width, box.height);
            cairo_stroke(pen);
        };
        outline({static_cast<int>(min.x), 0, static_cast<int>(max.x - min.x), 0}, 0, 0, 0.5);
        outline(cell.animation->bodyBox, 0.3, 1, 0.3);
        for (const Module& module : cell.action->modules)
            drawModule(pen, module);
        // Comes after the pictures, so that they cannot hide it.
        outline(cell.action->cue.attackBox, 1, 0.2, 1);
        cairo_restore(pen);
    }

    void drawModule(cairo_t* pen, const Module& module)
    {
        const Part& part = m_rig.parts[module.part];
        Bitmap& picture = m_pictures[module.part];
        const double width = part.width + module.extraWidth;
        const double height = part.height + module.extraHeight;
        // A scale of zero would put the pen into cairo's error state, in which it draws nothing
        // more.
        if (width <= 0 || height <= 0)
            return;
        cairo_save(pen);
        cairo_translate(pen, module.x, module.y);
        cairo_rotate(pen, radians(module.turn));
        cairo_scale(pen, width / picture.width, (module.flipped ? -height : height) / picture.height);
        // The pen's source holds its own reference to the surface, so the temporary may go at
        // once. The offset puts the picture's middle on the module's centre, about which it is
        // turned and flipped.
        cairo_set_source_surface(pen, surfaceOf(picture).get(), -picture.width / 2.0, -picture.height / 2.0);
        cairo_paint_with_alpha(pen, module.opacity / 255.0);
        cairo_restore(pen);
    }

    const BakedRig& m_rig;
    const RigPreviewOptions& m_options;
    std::vector<Bitmap> m_pictures;
    std::vector<Cell> m_cells;
    double m_width = 0;
    double m_height = 0;
};

} // namespace

Bitmap previewRig(Sources& sources, const RigPreviewOptions& options)
{
    // A sheet shows only that a key names something, so it needs nobody else's sources.
    constexpr int kAnyNumber = 100;
    const Names noNames;
    Job job("preview", sources, noNames);
    const Source source = Source::load([&](const std::string& path) { return job.yaml(path); }, pathOfRig(options.rig));
    Art art(job, source.yaml);
    // 100 passes readSpawn's checks, which take 1 to 999 except the value that stands for the
    // skill's.
    const BakedRig rig = bake(readRig(source, art, [](std::string_view, const Yaml&) { return kAnyNumber; }),
                              [&](const std::string& drawing) { return art.boundsOf(drawing); });

    Sheet sheet(rig, art, options);
    for (const std::string& name : options.animations) {
        const auto found = std::ranges::find(rig.animations, name, &BakedAnimation::name);
        if (found == rig.animations.end())
            throw Error(fmt::format("'{}' has no animation '{}'", options.rig, name));
        sheet.add(*found);
    }
    if (options.animations.empty()) {
        for (const BakedAnimation& animation : rig.animations)
            sheet.add(animation);
    }
    return sheet.draw();
}

} // namespace content
