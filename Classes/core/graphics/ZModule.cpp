/*
 * Decodes one sprite part of an action, works out its pose at a tick and queues its picture as one
 * tinted quad. `read` fills the module; `poseAt` then blends two neighbouring key frames into a
 * pose that the caller keeps, and `paint` turns that pose into a transform for the frame that the
 * node's equipment selects. Neither of the last two changes the module.
 */
#include "core/graphics/ZModule.h"

#include "core/graphics/AnimationTextures.h"
#include "core/graphics/YQBatchNode.h"
#include "core/io/DataInputStream.h"
#include "platform/scene/Placement.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::size_t kShortBytes = DataInputStream::kShortBytes;
constexpr int kFlipVertically = 1361;
constexpr int kFlipHorizontally = 1362;

/// In the order of the file.
constexpr std::array kChannels{
    &ModulePose::x,           &ModulePose::y,        &ModulePose::stepX, &ModulePose::stepY,   &ModulePose::widthDelta,
    &ModulePose::heightDelta, &ModulePose::rotation, &ModulePose::fade,  &ModulePose::anchorX, &ModulePose::anchorY};

void readHeader(DataInputStream& in, ZModule& module)
{
    module.imageId = in.readShort();
    module.partId = in.readShort();
    in.skip(2 * kShortBytes);
    module.width = in.readShort();
    module.height = in.readShort();
    module.offsetX = in.readShort();
    module.offsetY = in.readShort();
    module.opacity = in.readShort();
    module.nestedAnimation = in.readShort();
    in.skip(3 * kShortBytes);
    module.alternateNestedAnimation = in.readShort();
}

void readTransforms(DataInputStream& in, ZModule& module)
{
    for (int rest = in.readShortCount(kShortBytes); rest > 0; --rest) {
        // Any entry sets this, even a rotation of 0, and `placeModule` depends on it. The entries
        // 1362, 30 and 15 give `flipX` and a rotation of 45; a repeated flip does not cancel
        // itself.
        module.hasTransforms = true;
        const int transform = in.readShort();
        if (transform == kFlipVertically)
            module.flipY = true;
        else if (transform == kFlipHorizontally)
            module.flipX = true;
        else
            module.rotation += transform;
    }
}

std::int16_t wrapped(std::int64_t value)
{
    // Keeps the low 16 bits: 40000 becomes -25536.
    return static_cast<std::int16_t>(value);
}

ModulePose between(const ZModule::KeyFrame& from, const ZModule::KeyFrame& to, int tick)
{
    const int span = to.tick - from.tick;
    // Two key frames on one tick make a jump, and would divide by zero below.
    if (span == 0)
        return to.pose;

    // Whole steps: the division comes first, so a pose can fall short of its key frame.
    const std::int64_t elapsed = tick - from.tick;
    ModulePose pose;
    // From 0 to 10 in 4 ticks the step is 2, so the last tick reaches 8.
    for (const auto channel : kChannels)
        pose.*channel = wrapped(from.pose.*channel + (to.pose.*channel - from.pose.*channel) / span * elapsed);
    // Anchors are taken whole, because a blended value could lose the marker `kCentred`.
    pose.anchorX = to.pose.anchorX;
    pose.anchorY = to.pose.anchorY;
    const bool arrived = tick == to.tick;
    // A step adds its own movement per tick, then lands exactly on the key frame: with the numbers
    // above and a step of 3, x is 5, 10, 15 and then 10.
    pose.x = arrived && to.pose.stepX != 0 ? to.pose.x : wrapped(pose.x + to.pose.stepX * elapsed);
    pose.y = arrived && to.pose.stepY != 0 ? to.pose.y : wrapped(pose.y + to.pose.stepY * elapsed);
    return pose;
}

float ratio(int part, int whole, float withoutWhole)
{
    return whole == 0 ? withoutWhole : static_cast<float>(part) / static_cast<float>(whole);
}

/// From the centre of the module's picture to the node's space.
Transform placeModule(const ZModule& module, Size picture, int x, int y, const ModulePose& pose, bool mirrored)
{
    constexpr float kMiddle = 0.5f;
    const bool centred = pose.anchorX == ModulePose::kCentred || pose.anchorY == ModulePose::kCentred;
    x += module.offsetX + pose.x + (centred ? module.width / 2 : pose.anchorX);
    y += -module.offsetY + pose.y + (centred ? -(module.height / 2) : pose.anchorY);
    const auto degrees = static_cast<float>(module.rotation + pose.rotation);
    const float signY = module.flipY ? -1 : 1;

    if (mirrored) {
        // Mirrors the offset about the x passed in: with x 100, offset 10 and width 40, a centre
        // at 130 moves to 130 - 20 - 40 = 70.
        const Point position(x - 2 * module.offsetX - module.width, y);
        return platform::placement(position, -degrees, {module.flipX ? 1 : -1, signY});
    }

    Transform aboutAnchor{.a = module.flipX ? -1.0f : 1.0f, .d = signY};
    if (!centred && module.hasTransforms) {
        // Shifts the picture so that it turns and scales about its anchor and not its centre:
        // anchor 10 of width 40 moves a picture 80 wide by (0.5 - 0.25) * 80 = 20.
        aboutAnchor.tx = (kMiddle - ratio(pose.anchorX, module.width, kMiddle)) * picture.width;
        aboutAnchor.ty = (kMiddle - ratio(pose.anchorY, module.height, kMiddle)) * picture.height;
    }
    const Point scale(ratio(module.width + pose.widthDelta, module.width, 1),
                      ratio(module.height + pose.heightDelta, module.height, 1));
    return platform::placement({x, y}, degrees, scale) * aboutAnchor;
}

} // namespace

ZModule ZModule::read(DataInputStream& in)
{
    ZModule module;
    module.kind = in.readByte();
    readHeader(in, module);
    readTransforms(in, module);
    module.keyFrames.resize(in.readShortCount((1 + kChannels.size()) * kShortBytes));
    for (KeyFrame& key : module.keyFrames) {
        key.tick = in.readShort();
        for (const auto channel : kChannels)
            key.pose.*channel = in.readShort();
    }
    return module;
}

void ZModule::poseAt(int tick, ModulePose& pose) const
{
    if (keyFrames.size() == 1) {
        pose = keyFrames.front().pose;
        pose.anchorX = pose.anchorY = ModulePose::kCentred;
        return;
    }
    // Relies on ascending ticks. With key frames at 0, 4 and 9, tick 4 ends the first pair, tick 5
    // falls in the second and tick 10 changes nothing.
    for (std::size_t next = 1; next < keyFrames.size(); ++next) {
        if (keyFrames[next].tick >= tick) {
            pose = between(keyFrames[next - 1], keyFrames[next], tick);
            return;
        }
    }
}

void ZModule::paint(const PaintTarget& target, int x, int y, const ModulePose& pose, bool mirrored) const
{
    Texture* texture = target.node.getTextureAtlas(partId, imageId);
    const PartFrame* frame = texture ? findPartFrame(imageId, target.node.equippedPart(partId)) : nullptr;
    if (!frame)
        return;

    // The clamp keeps the casts below in range: opacity 200 with a fade of 250 gives 0.
    const int alpha = std::clamp<int>(opacity - pose.fade, 0, Node::kOpaque);
    const auto premultiplied = [alpha](int channel) {
        return static_cast<std::uint8_t>(channel * alpha / Node::kOpaque);
    };
    const Color tint = target.node.tint;
    const std::array color{premultiplied(tint.r), premultiplied(tint.g), premultiplied(tint.b),
                           static_cast<std::uint8_t>(alpha)};

    // The colour belongs to this draw alone, so it goes into a copy and not into the frame.
    platform::Quad quad = frame->quad;
    for (platform::Vertex& vertex : quad)
        vertex.color = color;
    const Transform toScreen = target.toScreen * placeModule(*this, frame->size, x, y, pose, mirrored);
    target.list.addQuads(texture, platform::Blend::Normal, {&quad, 1}, toScreen);
}

} // namespace game
