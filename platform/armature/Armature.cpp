/*
 * Plays the movements of an `ArmatureData` and draws its bones. `start` resets the play state and
 * sees to it that the frame callback runs; `advance` then moves `m_seconds` on and tells the
 * listener of starts and ends, and `draw` poses the bones for that time. The data is shared and
 * not written here, so what differs between armatures, such as a replaced picture, lives in
 * `m_bones`. Listeners may call back into the armature, so the state is brought up to date before
 * each report.
 */
#include "platform/armature/Armature.h"

#include "platform/armature/ArmatureData.h"
#include "platform/armature/ArmatureRegistry.h"
#include "platform/base/Log.h"
#include "platform/scene/Placement.h"
#include "platform/scene/TextureCache.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kNone = ArmatureData::kNone;
constexpr std::string_view kClockName = "armature";
// Frame times summed in floats can fall just short of a length that they divide exactly.
constexpr float kSlackSeconds = 1e-4f;

/// Premultiplied red, green, blue and alpha, from 0 to 255.
using Shade = std::array<float, 4>;

template <class Item>
int indexOfName(const std::vector<Item>& items, std::string_view name)
{
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? kNone : static_cast<int>(found - items.begin());
}

const ArmatureData::Movement* findMovement(const ArmatureData& data, int index)
{
    // The index may be `kNone` or come straight from a caller, so both ends are checked.
    return index >= 0 && index < std::ssize(data.movements) ? &data.movements[index] : nullptr;
}

Transform placeAt(const ArmatureData::Track& track, float seconds)
{
    return placement({track.x.at(seconds, 0), track.y.at(seconds, 0)}, track.rotation.at(seconds, 0),
                     {track.scaleX.at(seconds, 1), track.scaleY.at(seconds, 1)});
}

// Each part is clamped because a `Back` ease passes its goal, while `drawPicture` turns the result
// into bytes. The colours take the opacity too, being premultiplied: under a parent of 255s, red
// 0.5 and opacity 0.5 give a red of 63.75 and an alpha of 127.5.
Shade shadeAt(const ArmatureData::Track& track, float seconds, const Shade& parent)
{
    const auto part = [seconds](const Curve& curve) { return std::clamp(curve.at(seconds, 1), 0.0f, 1.0f); };
    const float opacity = part(track.opacity);
    return {parent[0] * part(track.red) * opacity, parent[1] * part(track.green) * opacity,
            parent[2] * part(track.blue) * opacity, parent[3] * opacity};
}

} // namespace

struct Armature::BoneState {
    int replacement = kNone;
    // Worked out anew in each draw.
    Transform toScreen;
    Shade shade{};
};

Armature* Armature::create(std::string_view name)
{
    const ArmatureData* data = ArmatureRegistry::shared().find(name);
    if (!data)
        logError("The armature {} is not registered", name);
    return makeParked<Armature>(data);
}

// `m_data` is declared before `m_bones`, so the size is read from data that is already set, if
// only an empty one.
Armature::Armature(const ArmatureData* data)
    : m_data(data ? data : makeRef<ArmatureData>().get()), m_bones(m_data->bones.size())
{
}

// Defined here because the vector needs the whole `BoneState`, which the header only declares.
Armature::~Armature() = default;

void Armature::playWithIndex(int movement, Looping looping)
{
    if (!findMovement(*m_data, movement))
        logError("The armature {} has no movement {}", name(), movement);
    start(movement, looping);
}

void Armature::play(std::string_view movement, Looping looping)
{
    const int index = indexOfName(m_data->movements, movement);
    if (index == kNone)
        logError("The armature {} has no movement {}", name(), movement);
    start(index, looping);
}

void Armature::start(int movement, Looping looping)
{
    const ArmatureData::Movement* data = findMovement(*m_data, movement);
    m_movement = movement;
    // An unknown movement does not loop even when asked to: its length is 0, and `advance` takes a
    // remainder by the length.
    m_loops = data && (looping == Looping::AsAuthored ? data->loops : looping == Looping::Forever);
    m_seconds = 0;
    m_playing = true;
    m_paused = false;
    m_startDue = true;
    ++m_run;
    wind();
}

void Armature::stop()
{
    m_playing = false;
    // Lets a stop from the `Start` listener end `advance` before it moves the time or reports a
    // completion.
    ++m_run;
}

void Armature::onEnter()
{
    Node::onEnter();
    wind();
}

void Armature::wind()
{
    // `stop` leaves the callback in place, so a later play may find it still there.
    if (m_playing && !isScheduled(kClockName))
        schedule(kClockName, kEveryFrame, [this](float seconds) { advance(seconds); });
}

void Armature::advance(float seconds)
{
    if (!isPlaying())
        return;
    // The listener may remove the armature, and members are still read after the report.
    const RefPtr<Armature> keepAlive(this);
    if (std::exchange(m_startDue, false)) {
        const unsigned run = m_run;
        report(MovementEvent::Start);
        // The listener has played or stopped something, so this frame's time no longer applies. A
        // new movement gets its own `Start` on a later frame.
        if (run != m_run)
            return;
    }

    const float length = movementLength(m_movement);
    m_seconds += seconds * m_speed;
    if (m_seconds + kSlackSeconds < length)
        return;
    if (m_loops) {
        // `max` covers an end reached within the slack: at a length of 1, a time of 0.99995
        // becomes 0, while 1.25 carries 0.25 over. A frame that spans several rounds still reports
        // one.
        m_seconds = std::fmod(std::max(m_seconds, length), length);
        report(MovementEvent::LoopComplete);
    } else {
        m_seconds = length;
        m_playing = false;
        report(MovementEvent::Complete);
    }
}

void Armature::report(MovementEvent event)
{
    // A copy, because the listener may replace itself.
    if (const MovementListener listener = m_listener) {
        const ArmatureData::Movement* movement = findMovement(*m_data, m_movement);
        listener(*this, event, movement ? movement->name : std::string());
    }
}

bool Armature::setBoneImage(std::string_view bone, std::string_view frameName)
{
    const int boneIndex = indexOfName(m_data->bones, bone);
    const int picture = indexOfName(m_data->pictures, frameName);
    if (boneIndex == kNone || picture == kNone) {
        logError("The armature {} cannot show {} on the bone {}", name(), frameName, bone);
        return false;
    }
    m_bones[boneIndex].replacement = picture;
    return true;
}

std::string_view Armature::boneImage(std::string_view bone) const
{
    const int index = indexOfName(m_data->bones, bone);
    if (index == kNone || m_bones[index].replacement == kNone)
        return {};
    return m_data->pictures[m_bones[index].replacement].name;
}

std::string_view Armature::name() const
{
    return m_data->name;
}

int Armature::movementCount() const
{
    return static_cast<int>(m_data->movements.size());
}

float Armature::movementLength(int movement) const
{
    const ArmatureData::Movement* data = findMovement(*m_data, movement);
    return data ? data->seconds : 0;
}

void Armature::draw(DrawList& list, const Transform& toScreen)
{
    const ArmatureData::Movement* movement = findMovement(*m_data, m_movement);
    if (!movement)
        return;
    BoneState root{.toScreen = toScreen};
    std::ranges::copy(vertexColor(), root.shade.begin());
    // A bone without a track keeps this zero shade, and its children multiply by it, so none of
    // them is drawn.
    for (BoneState& bone : m_bones)
        bone.shade = {};

    // The tracks are sorted by bone and parents come earlier, so a parent's state is ready before
    // its children read it.
    for (const ArmatureData::Track& track : movement->tracks) {
        float seconds = m_seconds - track.delaySeconds;
        // In a loop, a delayed bone shows the end of the round: at a length of 1, a delay of 0.25
        // and a time of 0.1, it is posed for 0.85. Without a loop it waits at its first keys.
        if (seconds < 0 && movement->loops)
            seconds += movement->seconds;
        const int parentIndex = m_data->bones[track.bone].parent;
        const BoneState& parent = parentIndex == kNone ? root : m_bones[parentIndex];
        BoneState& bone = m_bones[track.bone];
        bone.toScreen = parent.toScreen * placeAt(track, seconds);
        bone.shade = shadeAt(track, seconds, parent.shade);

        const int picture =
            bone.replacement != kNone ? bone.replacement : static_cast<int>(track.picture.at(seconds, kNone));
        if (picture != kNone && bone.shade.back() >= 1)
            drawPicture(list, track.bone, picture);
    }
}

void Armature::drawPicture(DrawList& list, int bone, int picture) const
{
    const ArmatureData::Picture& source = m_data->pictures[picture];
    SpriteFrame frame = source.frame;
    Point origin = source.origin;
    if (!source.asset.empty()) {
        frame = SpriteFrame::whole(TextureCache::shared().load(source.asset));
        // Puts the middle of the picture on the bone: one of 64 by 32 starts at (-32, -16).
        origin = Point(-frame.sourceSize.width / 2, -frame.sourceSize.height / 2);
    }
    if (!frame.texture)
        return;

    const BoneState& state = m_bones[bone];
    std::array<std::uint8_t, 4> color;
    std::ranges::transform(state.shade, color.begin(),
                           [](float part) { return static_cast<std::uint8_t>(std::lround(part)); });
    const Quad quad = frame.quad(color);
    list.addQuads(frame.texture, m_data->bones[bone].blend, {&quad, 1},
                  state.toScreen * Transform{.tx = origin.x, .ty = origin.y});
}

} // namespace platform
