/*
 * Drives the current scene: step passes time to the scheduler, render fills a draw list, and
 * runScene swaps scenes. Objects dropped during a frame stay parked until step drains the pool,
 * which it does even while paused.
 */
#include "platform/scene/Director.h"

#include "platform/base/Immortal.h"
#include "platform/scene/GlyphCache.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureCache.h"

namespace platform {
namespace {

void collectLayers(Node& node, std::vector<RefPtr<Layer>>& layers)
{
    if (auto* layer = dynamic_cast<Layer*>(&node))
        layers.emplace_back(layer);
    for (const auto& child : node.children())
        collectLayers(*child, layers);
}

} // namespace

Director& Director::shared()
{
    return immortal<Director>();
}

void Director::reset()
{
    Director& director = shared();
    director.runScene(nullptr);
    // runScene only parks the former scene, so this frees it before the timers and touches are
    // cleared.
    drainFramePool();
    director.m_scheduler.clear();
    director.m_touches.clear();
    drainFramePool();
    director = Director();
    SpriteFrameCache::shared().purge();
    TextureCache::shared().purge();
    GlyphCache::shared().purge();
}

void Director::runScene(Scene* scene)
{
    if (const RefPtr<Scene> former = m_scene) {
        // Keeps the scene alive to the end of the frame, as the caller may be one of its own
        // nodes.
        parkUntilFrameEnd(former);
        former->exitScene();
        former->cleanup();
    }
    m_scene = scene;
    if (scene)
        scene->enterScene();
}

void Director::step(float seconds)
{
    if (m_animating && !m_paused)
        m_scheduler.step(seconds);
    drainFramePool();
}

void Director::render(DrawList& list)
{
    list.clear();
    if (m_scene)
        m_scene->visit(list, {});
}

void Director::pressBackKey()
{
    // Collected beforehand and held, because a handler may change the tree; isRunning then skips
    // layers that an earlier handler took out.
    std::vector<RefPtr<Layer>> layers;
    if (m_scene)
        collectLayers(*m_scene, layers);
    for (const auto& layer : layers)
        if (layer->isRunning())
            layer->onBackKey();
}

} // namespace platform
