#pragma once

#include "platform/scene/Node.h"

namespace platform {

class ArmatureData;

enum class MovementEvent { Start, Complete, LoopComplete };

/// A tree of bones that show pictures and play movements. It advances on the frame clock while it is in the scene,
/// and until it first plays it stands in the first pose of movement 0.
class Armature : public Node {
public:
    /// It may remove the armature, play another movement or replace itself. If it uses an object that may die before
    /// the armature, pass it through `Lifetime::guard`.
    using MovementListener = std::function<void(Armature&, MovementEvent, const std::string& movement)>;

    enum class Looping { AsAuthored, Once, Forever };

    /// A name that is not in the `ArmatureRegistry` is an error in the log, and gives an armature that shows nothing.
    static Armature* create(std::string_view name);

    explicit Armature(const ArmatureData* data);
    ~Armature() override;

    /// Starts from the beginning; `Start` is reported on the next frame. An unknown movement is an error in the log,
    /// and completes on the next frame, so that whoever waits for it goes on.
    void playWithIndex(int movement, Looping looping = Looping::AsAuthored);
    void play(std::string_view movement, Looping looping = Looping::AsAuthored);
    /// Ends the movement where it stands, without an event.
    void stop();
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    void setSpeed(float factor) { m_speed = factor; }
    void setMovementListener(MovementListener listener) { m_listener = std::move(listener); }

    /// From now on the bone shows this picture of the armature's file, such as "WP_3.png", whatever the movement says.
    /// An unknown bone or picture is an error in the log and changes nothing.
    bool setBoneImage(std::string_view bone, std::string_view frameName);
    /// The name given to `setBoneImage`; empty if there was none.
    std::string_view boneImage(std::string_view bone) const;

    std::string_view name() const;
    bool isPlaying() const { return m_playing && !m_paused; }
    int movementIndex() const { return m_movement; }
    int movementCount() const;
    /// In seconds; 0 for an unknown movement.
    float movementLength(int movement) const;

    /// What the frame clock calls.
    void advance(float seconds);
    void draw(DrawList& list, const Transform& toScreen) override;

protected:
    void onEnter() override;

private:
    struct BoneState;

    void start(int movement, Looping looping);
    /// Starts the frame callback, which a removal with clean-up has ended.
    void wind();
    void report(MovementEvent event);
    void drawPicture(DrawList& list, int bone, int picture) const;

    RefPtr<const ArmatureData> m_data;
    std::vector<BoneState> m_bones;
    MovementListener m_listener;
    int m_movement = 0;
    unsigned m_run = 0; ///< Changes with each play and stop, which a listener may call in the middle of a frame.
    float m_seconds = 0;
    float m_speed = 1;
    bool m_loops = false;
    bool m_playing = false;
    bool m_paused = false;
    bool m_startDue = false;
};

} // namespace platform
