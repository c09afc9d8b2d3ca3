/*
 * Lays out an armature's movements on the stage as still poses, a band for each movement, from the
 * top down. The file is registered first; then a band is built by posing eight copies at even
 * steps in time, measuring what they draw together, and scaling them by one factor so that they
 * can be compared.
 */
#include "Previews.h"

#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureRegistry.h"
#include "platform/base/Log.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Label.h"

namespace preview {
namespace {

using namespace platform;

constexpr Size kSheet{800, 480};
constexpr int kPoses = 8;
constexpr float kCellFill = 0.92f;
constexpr std::string_view kCaptionFont = "fontlib/thght.ttf";
constexpr float kCaptionPoints = 9;

std::string fileOf(const std::string& name)
{
    const std::string own = fmt::format("armatures/{0}/{0}.ExportJson", name);
    // The members of a family lie in a folder named like them, without their number.
    const std::string family = name.substr(0, name.find_last_not_of("0123456789") + 1);
    // For wolf12 the family is wolf: armatures/wolf/wolf12/wolf12.ExportJson is taken if it
    // exists, and armatures/wolf12/wolf12.ExportJson otherwise.
    const std::string member = fmt::format("armatures/{0}/{1}/{1}.ExportJson", family, name);
    return files::exists(member) ? member : own;
}

Armature* pose(const ArmatureOptions& options, int movement, int index)
{
    Armature* armature = Armature::create(options.name);
    for (const auto& [bone, image] : options.images)
        armature->setBoneImage(bone, image);
    armature->playWithIndex(movement, Armature::Looping::Once);
    // Eight poses span seven steps, so the first shows the start and the last the very end: a
    // movement of 2.1 s is shown every 0.3 s.
    armature->advance(armature->movementLength(movement) * static_cast<float>(index) / (kPoses - 1));
    armature->pause();
    return armature;
}

/// The box around the origin and all that the poses draw.
Rect extentOf(const std::vector<Armature*>& poses)
{
    DrawList list;
    for (Armature* armature : poses)
        armature->draw(list, {});
    // Starting from a box of 2 by 2 keeps the extent above zero when nothing is drawn, as
    // showMovement divides by its width and height.
    Point low(-1, -1);
    Point high(1, 1);
    for (const Vertex& vertex : list.vertices()) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Fills `area` with the poses of one movement, all at one scale.
void showMovement(const ArmatureOptions& options, int movement, const Rect& area, int rows, Node& stage)
{
    std::vector<Armature*> poses;
    poses.reserve(kPoses);
    for (int i = 0; i < kPoses; ++i)
        poses.push_back(pose(options, movement, i));

    const int columns = kPoses / rows;
    const Size cell(area.width / columns, area.height / rows);
    const Rect extent = extentOf(poses);
    const float scale =
        std::min({1.0f, kCellFill * cell.width / extent.width, kCellFill * cell.height / extent.height});
    for (int i = 0; i < kPoses; ++i) {
        // Cells are filled from the left and the top, with y growing upwards: in an area of 800 by
        // 480 with two rows, pose 5 gets the cell at (200, 0).
        const Rect place(Point(i % columns * cell.width, area.maxY() - (i / columns + 1) * cell.height), cell);
        poses[i]->setScale(scale);
        // Scaling works about the armature's own origin, so the extent's centre has to be scaled
        // too before it is taken off.
        poses[i]->setPosition(place.center() - extent.center() * scale);
        stage.addChild(poses[i]);
    }

    const std::string text =
        fmt::format("{}: {} s, at {:.0f}%", movement, poses[0]->movementLength(movement), scale * 100);
    Label* caption = Label::create(text, kCaptionFont, kCaptionPoints);
    caption->setAnchor({0, 1});
    caption->setPosition(area.x, area.maxY());
    stage.addChild(caption);
}

} // namespace

void showArmature(const ArmatureOptions& options, Node& stage)
{
    if (!ArmatureRegistry::shared().addFile(fileOf(options.name)))
        return;
    std::vector<int> movements = options.movements;
    if (movements.empty()) {
        for (int i = 0; i < Armature::create(options.name)->movementCount(); ++i)
            movements.push_back(i);
    }
    const float height = kSheet.height / static_cast<float>(movements.size());
    // One or two movements leave bands high enough for two rows of four; with more, the eight
    // poses stand in one row.
    const int rows = movements.size() <= 2 ? 2 : 1;
    float top = kSheet.height;
    for (const int movement : movements) {
        top -= height;
        showMovement(options, movement, {0, top, kSheet.width, height}, rows, stage);
    }
}

} // namespace preview
