#pragma once

#include "core/Engine.h"
#include "platform/scene/Sprite.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

/// The atlas list of one resource.
struct ZPlist {
    std::vector<std::string> atlasNames;
    /// Part id to the name of the atlas that holds it.
    std::unordered_map<int, std::string> partAtlases;
};

/// Parts that a piece of equipment swaps for others.
struct Equip {
    int id = 0;
    int activeRow = 0;
    /// Row 0 lists the part ids to replace; each later row is one look, matched by position.
    std::vector<std::vector<int>> rows;
};

/// The node under every actor and one-shot animation. It holds the atlases and equipment looks that frame animations
/// are painted with, and draws nothing itself, not even children: a subclass calls `ZAnimation::paint` in its `draw`.
class YQBatchNode : public platform::SpriteBatchNode {
public:
    /// Returns the node to its empty state, for reuse. The tint stays.
    virtual void Clean();

    /// Adds an atlas of `list`. Only the first list that a node meets maps parts to atlases.
    void setTextureAlas(Texture* texture, const std::string& name, const std::shared_ptr<const ZPlist>& list);
    /// Adds the one image that holds every part of a resource.
    void setTextureAlas_singlePng(Texture* texture, int resourceId);
    /// The texture that holds a part, after the equipment has swapped it; none if the node has no such atlas.
    Texture* getTextureAtlas(int partId, int imageId) const;

    /// A set whose id the node already has is ignored.
    void addEquip(Equip set);
    /// Shows a row of a set. Row 0 takes an active set off; for any other set it takes off all, as a negative id does.
    void changeEquip(int equipId, int row);
    /// The part that is drawn in place of `partId`.
    int equippedPart(int partId) const;

    /// Multiplies every module.
    Color tint;

protected:
    void drawTree(DrawList& list, const Transform& toScreen) override { draw(list, toScreen); }

private:
    template <class Key>
    using Textures = std::vector<std::pair<Key, RefPtr<Texture>>>;

    Textures<std::string> m_atlases;
    Textures<int> m_singleImages;
    std::shared_ptr<const ZPlist> m_partMap;
    std::vector<Equip> m_equips;
    std::vector<std::size_t> m_activeEquips; ///< Indices into `m_equips`, in the order of activation.
};

} // namespace game
