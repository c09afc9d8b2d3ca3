/*
 * Reads an armature file into an `ArmatureData` and evaluates its curves. `read` builds the
 * pictures, bones and movements from JSON and then puts them through `isSound`, because `Armature`
 * uses the stored indices without checking them again. Data that fails there is refused as a
 * whole, not repaired. Later, `Curve::at` works out the value for a time, using the ease of the
 * key being approached.
 */
#include "platform/armature/ArmatureData.h"

#include "platform/base/Json.h"
#include "platform/scene/TextureCache.h"

#include <algorithm>

namespace platform {
namespace {

// In the order of `KeyEase`, since `readCurve` turns a position here into the enumerator.
constexpr std::array<std::string_view, 7> kEaseNames{"linear", "in", "out", "inOut", "back", "bounce", "hold"};

/// A fall to 1 and two ever smaller hops.
float bounce(float t)
{
    constexpr float kGravity = 4;
    constexpr std::array kLandings{0.5f, 0.83f, 1.0f};
    if (t < kLandings[0])
        return kGravity * t * t;
    const int hop = t < kLandings[1] ? 1 : 2;
    // At both landings of a hop one factor is 0 and the value is 1, which is also where the fall
    // ends: 4 * 0.5 * 0.5. In between it dips, to about 0.89 at 0.665 and to about 0.97 at 0.915.
    return 1 - kGravity * (t - kLandings[hop - 1]) * (kLandings[hop] - t);
}

float eased(KeyEase ease, float t)
{
    constexpr float kOvershoot = 1.7f; // Passes the goal by about a tenth.
    const float left = 1 - t;
    switch (ease) {
    case KeyEase::Linear:
        return t;
    case KeyEase::In:
        return t * t;
    case KeyEase::Out:
        return 1 - left * left;
    case KeyEase::InOut:
        return t * t * (3 - 2 * t);
    case KeyEase::Back:
        // At the start `left` is 1, and 1 + 1.7 - 2.7 is 0; at the end `left` is 0 and the result
        // 1. The peak comes near t = 0.58.
        return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case KeyEase::Bounce:
        return bounce(t);
    case KeyEase::Hold:
        // Keeps the previous key's value until the next key's time, when `Curve::at` moves on to
        // that key.
        return 0;
    }
    return t;
}

float toFloat(JsonView value)
{
    return static_cast<float>(value.asDouble());
}

Curve readCurve(JsonView keys)
{
    Curve curve;
    for (const JsonView key : keys.elements()) {
        // A key is a list of time, value and name of the ease. An unknown name counts as linear.
        const auto* const name = std::ranges::find(kEaseNames, key.at(2).asText());
        const KeyEase ease =
            name == kEaseNames.end() ? KeyEase::Linear : static_cast<KeyEase>(name - kEaseNames.begin());
        curve.keys.push_back({toFloat(key.at(0)), toFloat(key.at(1)), ease});
    }
    return curve;
}

ArmatureData::Track readTrack(JsonView source)
{
    ArmatureData::Track track{.bone = source["bone"].asInt(ArmatureData::kNone),
                              .delaySeconds = toFloat(source["delay"]),
                              .x = readCurve(source["x"]),
                              .y = readCurve(source["y"]),
                              .rotation = readCurve(source["rotation"]),
                              .scaleX = readCurve(source["scaleX"]),
                              .scaleY = readCurve(source["scaleY"]),
                              .opacity = readCurve(source["opacity"]),
                              .red = readCurve(source["red"]),
                              .green = readCurve(source["green"]),
                              .blue = readCurve(source["blue"]),
                              .picture = readCurve(source["image"])};
    // Indices must not blend: halfway from picture 2 to picture 6 would be picture 4.
    for (Curve::Key& key : track.picture.keys)
        key.ease = KeyEase::Hold;
    return track;
}

ArmatureData::Movement readMovement(JsonView source)
{
    ArmatureData::Movement movement{source["name"].asText(), toFloat(source["length"]), source["loop"].asBool()};
    for (const JsonView track : source["tracks"].elements())
        movement.tracks.push_back(readTrack(track));
    // `Armature::draw` goes through the tracks in this order and needs parents before their
    // children.
    std::ranges::sort(movement.tracks, {}, &ArmatureData::Track::bone);
    return movement;
}

ArmatureData::Picture readPicture(JsonView source, Texture* texture)
{
    const JsonView rect = source["rect"];
    const JsonView origin = source["origin"];
    const Rect place(toFloat(rect.at(0)), toFloat(rect.at(1)), toFloat(rect.at(2)), toFloat(rect.at(3)));
    return {source["name"].asText(), SpriteFrame::part(texture, place),
            Point(toFloat(origin.at(0)), toFloat(origin.at(1))), source["picture"].asText()};
}

/// Whether every index in the data leads somewhere.
bool isSound(const ArmatureData& data)
{
    for (int i = 0; i < std::ssize(data.bones); ++i) {
        // A parent that comes earlier rules out cycles, and leaves bone 0 without one.
        if (data.bones[i].parent < ArmatureData::kNone || data.bones[i].parent >= i)
            return false;
    }
    const auto isPicture = [&](const Curve::Key& key) {
        return key.value >= ArmatureData::kNone && key.value < static_cast<float>(data.pictures.size());
    };
    const auto isTrack = [&](const ArmatureData::Track& track) {
        return track.bone >= 0 && track.bone < std::ssize(data.bones) &&
               std::ranges::all_of(track.picture.keys, isPicture);
    };
    return !data.name.empty() && std::ranges::all_of(data.movements, [&](const ArmatureData::Movement& movement) {
        // A looping movement of length 0 would leave `Armature::advance` with a time that is not a
        // number.
        return movement.seconds > 0 && std::ranges::all_of(movement.tracks, isTrack);
    });
}

} // namespace

float Curve::at(float seconds, float withoutKeys) const
{
    if (keys.empty())
        return withoutKeys;
    // The keys must be in order of time. One exactly at `seconds` counts as passed, so two keys at
    // the same time make a jump to the second.
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.seconds > seconds; });
    if (next == keys.begin())
        return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end())
        return previous.value;
    // `next` is later than `seconds` and `previous` is not, so the divisor is above 0. With linear
    // keys of 10 at 0 s and 20 at 2 s, 0.5 s gives 12.5.
    const float progress = (seconds - previous.seconds) / (next->seconds - previous.seconds);
    return previous.value + (next->value - previous.value) * eased(next->ease, progress);
}

RefPtr<ArmatureData> ArmatureData::read(std::string_view file)
{
    const std::optional<Bytes> bytes = files::read(file);
    if (!bytes)
        return nullptr;
    const JsonDocument source(std::string(bytes->begin(), bytes->end()));

    Texture* texture = nullptr;
    if (source["texture"].exists()) {
        // "art/hero.json" gives "art/". Without a slash, npos + 1 wraps to 0 and the folder is
        // empty.
        const std::string folder(file.substr(0, file.rfind('/') + 1));
        texture = TextureCache::shared().load(folder + source["texture"].asText());
    }

    RefPtr<ArmatureData> data = makeRef<ArmatureData>();
    data->name = source["name"].asText();
    for (const JsonView picture : source["images"].elements())
        data->pictures.push_back(readPicture(picture, texture));
    for (const JsonView bone : source["bones"].elements()) {
        const Blend blend = bone["additive"].asBool() ? Blend::Additive : Blend::Normal;
        data->bones.push_back({bone["name"].asText(), bone["parent"].asInt(kNone), blend});
    }
    for (const JsonView movement : source["movements"].elements())
        data->movements.push_back(readMovement(movement));
    return isSound(*data) ? data : nullptr;
}

} // namespace platform
