#pragma once

#include "core/Engine.h"

namespace platform {
enum class MovementEvent;
}

namespace game {

class BuffBase;
class ZObject;

/// The name that floats over an actor as a buff lands.
class BuffName : public Ref {
public:
    static BuffName* creat() { return makeParked<BuffName>(); }
    ~BuffName() override;

    void setAvailable(bool inUse);
    void addBuffName(const ZObject& holder, const BuffBase& buff);
    void animationEvent(platform::MovementEvent event);
    /// Removes the armature, whether it has played to its end or not.
    void finish();

    bool available = false; ///< True while it is in use.
    bool finished = false;

private:
    RefPtr<Armature> m_armature;
};

} // namespace game
