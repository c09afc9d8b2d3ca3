#pragma once

#include "platform/base/Lifetime.h"
#include "platform/ui/Widget.h"

#include <map>

namespace platform::ui {

/// Key frames for the widgets of one layout.
struct Animation {
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Opacity, Red, Green, Blue, Visible };
    /// Back overshoots and returns; Step jumps at the key's time.
    enum class Easing { Linear, In, Out, Smooth, Back, Step };

    struct Key {
        float seconds = 0;
        float value = 0;
        Easing easing = Easing::Linear; ///< Of the way from the key before.
    };
    struct Track {
        RefPtr<Widget> widget;
        Property property = Property::X;
        std::vector<Key> keys; ///< In order of time, and at least one.
    };

    /// Puts the widgets as they are at that time. A track holds its first value before it begins.
    void show(float time) const;

    std::vector<Track> tracks;
    float seconds = 0;
    bool loops = false;
};

/// The named animations of the loaded layouts. `layout` is the file's name without its folder: "NAME.ExportJson".
/// They run side by side on the frame clock, whether or not their layout is in the scene.
class Animations {
public:
    static Animations& shared();
    /// Stops and forgets them all.
    static void purge();

    /// Replaces an earlier animation of the same layout and name.
    void add(std::string_view layout, std::string_view name, Animation animation);
    const Animation* find(std::string_view layout, std::string_view name) const;

    /// Shows the first frame at once. Playing again restarts, and drops the earlier end callback.
    void play(std::string_view layout, std::string_view name);
    /// `onEnd` is called once, in a later frame; never after a stop or when `owner` is gone.
    /// A missing animation ends at once, so that nothing waits for it for ever. Both it and a loop, which never ends,
    /// are errors in the log.
    void play(std::string_view layout, std::string_view name, const Lifetime& owner, std::function<void()> onEnd);
    /// Leaves the widgets as they stand. Does nothing for an animation that is not playing.
    void stop(std::string_view layout, std::string_view name);
    bool isPlaying(std::string_view layout, std::string_view name) const;

private:
    struct Run {
        std::string key;
        std::shared_ptr<const Animation> animation;
        double seconds = 0;
        std::function<void()> onEnd;
        bool hasEnded = false;
    };

    Run& start(std::string_view layout, std::string_view name);
    void step(float seconds);

    std::map<std::string, std::shared_ptr<const Animation>> m_animations;
    std::vector<Run> m_runs;
    Timer m_timer;
};

} // namespace platform::ui
