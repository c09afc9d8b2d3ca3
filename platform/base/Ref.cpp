#include "platform/base/Ref.h"

#include <vector>

namespace platform {
namespace {

// So high that a destructor which briefly owns its own object cannot delete it a second time.
constexpr int kCountWhileDying = 1 << 30;

std::vector<RefPtr<const Ref>>& framePool()
{
    // Never destroyed: at exit the parked objects would outlive the services that their destructors use.
    static auto& pool = *new std::vector<RefPtr<const Ref>>;
    return pool;
}

} // namespace

void Ref::release() const
{
    if (--m_references == 0) {
        m_references = kCountWhileDying;
        delete this;
    }
}

void parkUntilFrameEnd(RefPtr<const Ref> object)
{
    framePool().push_back(std::move(object));
}

void drainFramePool()
{
    // Destructors may park further objects.
    while (!framePool().empty())
        std::exchange(framePool(), {});
}

} // namespace platform
