/*
 * Builds the list of images for one armature and packs those it draws into a single texture. Each
 * source entry is expanded to one or more named images; an image is either borrowed by path from
 * another asset or rendered from an SVG and added to the atlas. Places in the texture are known
 * only after packing, so the `rect` values are filled in by a second pass that finds each image by
 * name. If no image is drawn, no texture is written.
 */
#include "armatures/ArmatureImages.h"

#include "frame/Atlas.h"
#include "frame/Svg.h"

#include <fmt/core.h>

namespace content {
namespace {

constexpr int kLargestNumber = 9999;

struct NamedImage {
    std::string name;
    Yaml source;
    Parameters parameters;
};

/// The image itself or, with `n: 1..30`, one for each number. A first number such as "00" sets the least digits.
std::vector<NamedImage> expand(const std::string& name, const Yaml& source)
{
    const Yaml range = source["n"];
    if (!range)
        return {{name, source, source["parameters"].parameters()}};

    const std::string text = range.text();
    const size_t dots = text.find("..");
    if (dots == std::string::npos)
        range.fail("must be a range such as 0..9");
    const int first = range.withText(text.substr(0, dots)).integer(0, kLargestNumber);
    const int last = range.withText(text.substr(dots + 2)).integer(first, kLargestNumber);
    std::vector<NamedImage> images;
    for (int n = first; n <= last; ++n) {
        // The width is the number of characters before the dots. "08..12" gives 08, 09, 10, 11,
        // 12, while "8..12" gives 8, 9, 10, 11, 12.
        Parameters parameters{{"n", fmt::format("{:0{}}", n, dots)}};
        // The number is put in first, so the entry's own `parameters` may use it. `merge` keeps
        // keys that are already there, so an entry can't replace `n`.
        const Yaml numbered = source.substituted(parameters);
        parameters.merge(numbered["parameters"].parameters());
        images.push_back({substitute(name, parameters), numbered, parameters});
    }
    return images;
}

struct Drawn {
    Bitmap bitmap;
    /// From the pivot to the bottom left corner, y upwards.
    double left = 0;
    double bottom = 0;
};

Drawn draw(Job& job, const Yaml& armature, NamedImage image)
{
    const Yaml file = image.source.has("svg") ? image.source["svg"] : armature["svg"];
    // The image's own parameters win, since `merge` adds only the missing ones.
    image.parameters.merge(armature["parameters"].parameters());
    const Svg svg = Svg::load(job, besides(file.file(), file.text()), image.parameters);
    const int density = armature["density"].integerOr(kDefaultDensity, 1, 4);

    Cutout cutout;
    // An SVG given without an `id` is one picture: the whole page is drawn and cropped to its ink.
    // Otherwise one element is cut out, by `id` or else by the image's name. A page without ink
    // still gives a small bitmap, so that the image has a frame in the atlas.
    if (image.source.has("svg") && !image.source.has("id")) {
        const Bitmap page = svg.render(density);
        const PixelRect ink = page.inkBounds();
        cutout = {ink.width > 0 ? page.cropped(ink) : Bitmap(density, density, density), ink.x / density,
                  ink.y / density};
    } else {
        const std::string id = image.source["id"].textOr(image.name);
        if (!svg.has(id))
            image.source.fail(fmt::format("{} has no element with the id '{}'", file.text(), id));
        cutout = svg.renderElement(id, density);
    }

    const Yaml pivot = image.source["pivot"];
    const double pivotX = pivot ? pivot.items(2, 2)[0].number() : svg.width() / 2.0;
    const double pivotY = pivot ? pivot.items(2, 2)[1].number() : svg.height() / 2.0;
    // SVG measures y downwards and the result upwards, hence the subtraction. With the pivot at y
    // 50, a cutout at y 40 and 60 pixels high at density 2 ends at 40 + 30 = 70, so `bottom` is
    // -20, below the pivot.
    const double bottom = pivotY - (cutout.y + cutout.bitmap.height / density);
    return {std::move(cutout.bitmap), cutout.x - pivotX, bottom};
}

} // namespace

ArmatureImages::ArmatureImages(Job& job, const Yaml& source, const std::string& textureAsset)
{
    Atlas atlas;
    for (const auto& [pattern, entry] : source["images"].entries()) {
        entry.allowKeys({"svg", "id", "pivot", "parameters", "n", "picture"});
        for (const NamedImage& image : expand(pattern, entry)) {
            // Refers to an element of `m_list`, so it must not be used after the next `add`, which
            // may move the list.
            Value& compiled = add(image.name, entry);
            if (const Yaml picture = image.source["picture"]) {
                job.require(picture.text(), picture);
                compiled["picture"] = picture.text();
                continue;
            }
            Drawn drawn = draw(job, source, image);
            compiled["origin"] = Value::List{drawn.left, drawn.bottom};
            atlas.add(image.name, std::move(drawn.bitmap));
            m_hasTexture = true;
        }
    }
    if (!m_hasTexture)
        return;
    const Atlas::Packed packed = atlas.pack();
    for (const Atlas::Frame& frame : packed.frames)
        m_list[m_indices.at(frame.name)]["rect"] = Value::List{frame.x, frame.y, frame.width, frame.height};
    job.write(textureAsset, packed.texture.toPng());
}

int ArmatureImages::indexOf(const Yaml& name) const
{
    if (name.text() == "none")
        return -1;
    const auto found = m_indices.find(name.text());
    if (found == m_indices.end())
        name.fail("the armature has no such image");
    return found->second;
}

Value& ArmatureImages::add(const std::string& name, const Yaml& where)
{
    // The size before the append is the new image's index. A repeated name is refused, because
    // both `indexOf` and the pass that sets `rect` find images by name.
    if (!m_indices.emplace(name, static_cast<int>(m_list.size())).second)
        where.fail(fmt::format("a second image is named '{}'", name));
    return m_list.emplace_back(Value::Map{{"name", name + ".png"}});
}

} // namespace content
