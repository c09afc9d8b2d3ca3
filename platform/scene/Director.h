#pragma once

#include "platform/scene/Keyboard.h"
#include "platform/scene/Layer.h"
#include "platform/scene/TouchDispatcher.h"

namespace platform {

enum class TextureFormat { Rgba8888, Rgba4444 };

/// Runs the scene. For each frame the host feeds input, calls `step`, and calls `render` if it wants a picture.
class Director {
public:
    static constexpr Size kScreenSize{800, 480};

    static Director& shared();
    /// Drops the scene, all timers, touches and the scene's caches, so that the game can be launched anew.
    static void reset();

    /// Enters `scene` at once, in place of the former one.
    void runScene(Scene* scene);
    Scene* scene() const { return m_scene; }

    /// Lets time pass, unless paused, and then frees what the frame has parked.
    void step(float seconds);
    /// Replaces the list's contents with the scene as it stands.
    void render(DrawList& list);

    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    /// While the animation is stopped no time passes, and the host need not draw.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }

    /// Asks the host to quit after this frame.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    /// A hint of how little precision the game would accept; a renderer may keep more.
    TextureFormat defaultTextureFormat() const { return m_textureFormat; }
    void setDefaultTextureFormat(TextureFormat format) { m_textureFormat = format; }

    void pressBackKey();

    Scheduler& scheduler() { return m_scheduler; }
    TouchDispatcher& touches() { return m_touches; }
    Keyboard& keyboard() { return m_keyboard; }

private:
    Scheduler m_scheduler;
    TouchDispatcher m_touches;
    Keyboard m_keyboard;
    RefPtr<Scene> m_scene;
    TextureFormat m_textureFormat = TextureFormat::Rgba8888;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
};

} // namespace platform
