/*
 * Lays out particle systems as a captioned grid, with a row for each name and a column for each
 * age. Every cell gets its own system, stepped forward to its age before it joins the stage.
 */
#include "Previews.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"

#include <algorithm>
#include <fmt/core.h>

namespace preview {
namespace {

using namespace platform;

constexpr float kStepSeconds = 1.0f / 60;
/// A cell shows at least so many points of height.
constexpr float kShownPoints = 200;
constexpr float kCaptionPoints = 9;

/// The system at the given age, having just arrived at its parent's origin.
ParticleSystem* aged(const std::string& name, float seconds, float speed)
{
    ParticleSystem* system = ParticleSystem::create(name + ".plist");
    // Counts down to 0 inclusive, so the last update happens at x = 0. At 0.11 s and 600 points a
    // second, seven updates run at -60, -50 and so on to 0; an age of 0 still gets one.
    for (int stepsLeft = static_cast<int>(seconds / kStepSeconds); stepsLeft >= 0; --stepsLeft) {
        system->setPositionX(-speed * kStepSeconds * static_cast<float>(stepsLeft));
        system->update(kStepSeconds);
    }
    system->pause();
    return system;
}

} // namespace

void showParticles(const ParticleOptions& options, Node& stage)
{
    const Size sheet = Director::kScreenSize;
    const Size cell(sheet.width / options.seconds.size(), sheet.height / options.names.size());
    for (size_t row = 0; row < options.names.size(); ++row) {
        for (size_t column = 0; column < options.seconds.size(); ++column) {
            // Row 0 is at the top, as y runs up.
            const Rect place(Point(column * cell.width, sheet.height - (row + 1) * cell.height), cell);
            Node* holder = Node::create();
            holder->setPosition(place.center());
            // Shrinks but never enlarges: a cell 100 points high gives 0.5. The caption stays
            // outside the holder to keep its size.
            holder->setScale(std::min(1.0f, cell.height / kShownPoints));
            holder->addChild(aged(options.names[row], options.seconds[column], options.speed));
            stage.addChild(holder);

            const std::string text = fmt::format("{}, {} s", options.names[row], options.seconds[column]);
            Label* caption = Label::create(text, "fontlib/thght.ttf", kCaptionPoints);
            caption->setAnchor({0, 1});
            caption->setPosition(place.x, place.maxY());
            stage.addChild(caption);
        }
    }
}

} // namespace preview
