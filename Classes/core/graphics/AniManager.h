#pragma once

#include "core/Engine.h"

#include <array>

namespace game {

class SingleAnimation;

/// The pool of one-shot animations.
class AniManager {
public:
    static constexpr int kPoolSize = 256;

    static AniManager& sharedAniManager();
    static void purgeAniManager();

    AniManager();
    ~AniManager();

    /// The first free animation, now busy until its `Clean`; none when all are busy.
    SingleAnimation* get();
    void logic();
    void paint();
    /// Frees every animation.
    void Clean();

private:
    std::array<RefPtr<SingleAnimation>, kPoolSize> m_pool;
};

} // namespace game
