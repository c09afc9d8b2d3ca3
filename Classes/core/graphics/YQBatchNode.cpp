/*
 * Finds the texture for a part of an animation, after active equipment has swapped the part for
 * another. Textures are registered by name or by image id, and the first under a key stays.
 * `getTextureAtlas` prefers a single image and otherwise goes from the part, through the active
 * sets and the part map, to an atlas name. `m_activeEquips` holds indices into `m_equips`, so both
 * are cleared together.
 */
#include "core/graphics/YQBatchNode.h"

#include <algorithm>

namespace game {
namespace {

template <class Key>
Texture* findTexture(const std::vector<std::pair<Key, RefPtr<Texture>>>& textures, const Key& key)
{
    for (const auto& entry : textures) {
        if (entry.first == key)
            return entry.second;
    }
    return nullptr;
}

} // namespace

void YQBatchNode::Clean()
{
    m_atlases.clear();
    m_singleImages.clear();
    m_partMap.reset();
    m_equips.clear();
    m_activeEquips.clear();
}

void YQBatchNode::setTextureAlas(Texture* texture, const std::string& name, const std::shared_ptr<const ZPlist>& list)
{
    if (findTexture(m_atlases, name))
        return;
    m_atlases.emplace_back(name, texture);
    // The first list given serves all atlases until `Clean`.
    if (!m_partMap)
        m_partMap = list;
}

void YQBatchNode::setTextureAlas_singlePng(Texture* texture, int resourceId)
{
    if (!findTexture(m_singleImages, resourceId))
        m_singleImages.emplace_back(resourceId, texture);
}

Texture* YQBatchNode::getTextureAtlas(int partId, int imageId) const
{
    if (Texture* single = findTexture(m_singleImages, imageId))
        return single;
    if (!m_partMap)
        return nullptr;
    const auto atlas = m_partMap->partAtlases.find(equippedPart(partId));
    return atlas == m_partMap->partAtlases.end() ? nullptr : findTexture(m_atlases, atlas->second);
}

void YQBatchNode::addEquip(Equip set)
{
    if (std::ranges::find(m_equips, set.id, &Equip::id) == m_equips.end())
        m_equips.push_back(std::move(set));
}

void YQBatchNode::changeEquip(int equipId, int row)
{
    // Row 0 takes off one active set. If that set is not active, the call goes on to the next test
    // and takes off all of them.
    if (row == 0) {
        const auto active =
            std::ranges::find(m_activeEquips, equipId, [this](std::size_t i) { return m_equips[i].id; });
        if (active != m_activeEquips.end()) {
            m_activeEquips.erase(active);
            return;
        }
    }
    if (row < 1 || equipId < 0 || m_equips.empty()) {
        m_activeEquips.clear();
        return;
    }
    const auto set = std::ranges::find(m_equips, equipId, &Equip::id);
    if (set == m_equips.end() || row >= std::ssize(set->rows))
        return;
    set->activeRow = row;
    m_activeEquips.push_back(set - m_equips.begin());
}

int YQBatchNode::equippedPart(int partId) const
{
    for (const std::size_t index : m_activeEquips) {
        const Equip& set = m_equips[index];
        // The first row lists the parts to replace and the active row their substitutes, column by
        // column: with {5, 6} and {15, 16}, part 6 becomes 16. A later active set then looks for
        // 16.
        const std::vector<int>& replaced = set.rows.front();
        const auto found = std::ranges::find(replaced, partId);
        if (found != replaced.end())
            partId = set.rows[set.activeRow][found - replaced.begin()];
    }
    return partId;
}

} // namespace game
