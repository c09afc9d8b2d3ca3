/*
 * Reads atlas plists into named frames and hands them out. addAtlas gets both the plist and its
 * picture before it stores a frame, so a failed load adds no frames and can be tried again.
 * Lookups go through find; frame adds the log entry and the empty fallback.
 */
#include "platform/scene/SpriteFrameCache.h"

#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/base/Plist.h"
#include "platform/scene/TextureCache.h"

#include <filesystem>

namespace platform {
namespace {

SpriteFrame readFrame(const Plist& entry, Texture* texture)
{
    const Rect rect(entry["x"].number(), entry["y"].number(), entry["width"].number(), entry["height"].number());
    const Point offset(entry["offsetX"].number(), entry["offsetY"].number());
    const Size source(entry["sourceWidth"].number(rect.width), entry["sourceHeight"].number(rect.height));
    return {texture, rect, offset, source};
}

} // namespace

SpriteFrameCache& SpriteFrameCache::shared()
{
    return immortal<SpriteFrameCache>();
}

bool SpriteFrameCache::addAtlas(std::string_view plistName)
{
    if (m_atlases.contains(plistName))
        return true;
    const std::optional<Plist> atlas = Plist::load(plistName);
    if (!atlas) {
        logError("Missing atlas {}", plistName);
        return false;
    }
    // The picture is looked up beside the plist: "ui/menu.plist" with the texture "menu.png" gives
    // "ui/menu.png".
    const auto picture = std::filesystem::path(plistName).replace_filename((*atlas)["texture"].text());
    Texture* texture = TextureCache::shared().load(picture.generic_string());
    if (!texture)
        return false;
    for (const Plist& entry : (*atlas)["frames"].items())
        addFrame(entry.key(), readFrame(entry, texture));
    m_atlases.emplace(plistName);
    return true;
}

void SpriteFrameCache::addFrame(std::string name, SpriteFrame frame)
{
    // Assigning into the existing entry keeps its address, so pointers handed out earlier show the
    // new frame.
    m_frames.insert_or_assign(std::move(name), std::move(frame));
}

const SpriteFrame* SpriteFrameCache::find(std::string_view name) const
{
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : &found->second;
}

const SpriteFrame& SpriteFrameCache::frame(std::string_view name) const
{
    // Static because the caller gets a reference that must outlive this call.
    static const SpriteFrame empty;
    if (const SpriteFrame* found = find(name))
        return *found;
    logError("Missing sprite frame {}", name);
    return empty;
}

void SpriteFrameCache::purge()
{
    m_frames.clear();
    // If the names stayed, addAtlas would report success without bringing the frames back.
    // Pointers and references from find and frame end here, except the one to the empty frame.
    m_atlases.clear();
}

} // namespace platform
