#pragma once

namespace game {

class ZObject;

/// An actor's flight after a launching hit. It lifts the actor's y and remembers the ground's.
class Attackfly {
public:
    Attackfly(ZObject& owner, int gravity, int upSpeed, int sideSpeed);

    /// Another launching hit in mid-air sends the actor straight up from the height it had gained.
    void addAttackfy(const Attackfly& newer);
    void update();
    bool isDone() const { return m_done; }
    int groundY() const { return m_groundY; }

private:
    void rise();
    void fall();

    ZObject& m_owner;
    int m_gravity;
    int m_upSpeed;
    int m_sideSpeed;
    int m_groundY;
    int m_y;
    int m_apexY = 0;
    int m_lift = 0;
    int m_bankedLift = 0;
    float m_time = 0;
    bool m_falling = false;
    bool m_landing = false;
    bool m_relaunched = false;
    bool m_done = false;
};

/// An actor's slide along the ground: a push that slows down, or a throw against the edge of the screen.
class AttackBack {
public:
    enum class Mode { Push, EdgeBounce };

    AttackBack(ZObject& owner, Mode mode);

    void update();
    bool isDone() const { return m_done; }
    bool isEdgeBounce() const { return m_mode == Mode::EdgeBounce; }

private:
    void logicCommon();
    void logicSCBoundray();

    ZObject& m_owner;
    Mode m_mode;
    int m_speed; ///< Points a tick.
    int m_pauseTicks = 0;
    bool m_stopped = false;
    bool m_done = false;
};

} // namespace game
