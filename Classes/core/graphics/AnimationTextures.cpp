/*
 * Loads the atlases, single pictures and equipment sets that animation nodes draw with, and finds
 * the frames of their parts. Textures, atlas lists and frames are cached for all nodes together,
 * while equipment is read anew on each call. `loadATexture` must have brought in an atlas before
 * `findPartFrame` can find its parts.
 */
#include "core/graphics/AnimationTextures.h"

#include "core/graphics/YQBatchNode.h"
#include "core/graphics/ZAnimation.h"
#include "core/io/DataInputStream.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureCache.h"

namespace game {
namespace {

constexpr std::size_t kIntBytes = DataInputStream::kIntBytes;

/// What all nodes share. Effects load on every hit, so nothing here is found through a file or a formatted name twice.
struct SharedTextures {
    std::unordered_map<int, std::shared_ptr<const ZPlist>> dic_aniConfig;
    std::unordered_map<std::string, RefPtr<Texture>> testure_animation;
    std::unordered_map<int, RefPtr<Texture>> singleImages;
    // An empty value records a frame that was looked up and not found, so the search is not
    // repeated until another atlas loads.
    std::unordered_map<std::uint64_t, std::optional<PartFrame>> frames;
};

SharedTextures& shared()
{
    static SharedTextures textures;
    return textures;
}

std::shared_ptr<const ZPlist> readAtlasList(DataInputStream& in)
{
    // The file holds a count, that many atlas names, and then as many pairs of an atlas name and
    // the ids of its parts.
    auto list = std::make_shared<ZPlist>();
    const int count = in.readCount(kIntBytes);
    for (int i = 0; i < count; ++i)
        list->atlasNames.push_back(in.readString().bytes());
    for (int i = 0; i < count; ++i) {
        const std::string name = in.readString().bytes();
        for (const int partId : in.readIntList())
            list->partAtlases.emplace(partId, name);
    }
    return in.finish() ? list : nullptr;
}

Texture* loadAtlas(const std::string& name)
{
    // A failed load leaves a null entry here, which counts as not loaded, so the next call tries
    // again.
    RefPtr<Texture>& texture = shared().testure_animation[name];
    if (texture)
        return texture;

    const std::string picture = fmt::format("resource/{}.png", name);
    const std::string frames = fmt::format("resource/{}.plist", name);
    Texture* loaded = platform::TextureCache::shared().load(picture);
    if (!loaded || !platform::SpriteFrameCache::shared().addAtlas(frames)) {
        reportBadAsset(loaded ? frames : picture, "is missing or broken");
        return nullptr;
    }
    // The new atlas may bring frames that were missing, or replace known ones.
    shared().frames.clear();
    return texture = loaded;
}

/// Fills either `dic_aniConfig` or `singleImages`, unless the resource is broken.
void loadResource(int resourceId)
{
    // A resource with a .bin file is a list of atlases. Without one, the id itself names the
    // atlas: 12 stands for resource/12.png and resource/12.plist. A broken .bin does not fall back
    // to the picture.
    if (const auto in = DataInputStream::openFile(fmt::format("resource/{}.bin", resourceId))) {
        if (auto list = readAtlasList(*in))
            shared().dic_aniConfig.emplace(resourceId, std::move(list));
    } else if (Texture* texture = loadAtlas(std::to_string(resourceId))) {
        shared().singleImages.emplace(resourceId, texture);
    }
}

Equip readEquip(DataInputStream& in)
{
    Equip set{.id = in.readInt()};
    const int partCount = in.readCount(kIntBytes);
    // The first row stands before the count of the others: 3 parts and 2 looks make 1 + 2 = 3 rows
    // of 3 numbers each.
    set.rows.push_back(in.readInts(partCount));
    const int looks = in.readInt();
    // Rows of no parts take no room in the file, so their count could be anything.
    for (int rest = partCount > 0 ? in.checkCount(looks, partCount * kIntBytes) : 0; rest > 0; --rest)
        set.rows.push_back(in.readInts(partCount));
    return set;
}

std::optional<PartFrame> lookUpFrame(int imageId, int partId)
{
    const std::string name = fmt::format("p_{}_{}.png", imageId, partId);
    const platform::SpriteFrame& frame = platform::SpriteFrameCache::shared().frame(name);
    if (!frame.texture)
        return std::nullopt;
    PartFrame part{frame.quad({}), frame.sourceSize};
    // Moves the origin to the picture's centre: for a size of 40 by 20, each corner shifts by
    // (-20, -10).
    for (platform::Vertex& vertex : part.quad)
        vertex.position = vertex.position - Point(part.size.width / 2, part.size.height / 2);
    return part;
}

} // namespace

const PartFrame* findPartFrame(int imageId, int partId)
{
    // The image id fills the upper 32 bits and the part id the lower. Without the unsigned cast, a
    // negative part id would spread its sign over the image's bits.
    const std::uint64_t key = static_cast<std::uint64_t>(imageId) << 32 | static_cast<std::uint32_t>(partId);
    const auto [entry, isNew] = shared().frames.try_emplace(key);
    if (isNew)
        entry->second = lookUpFrame(imageId, partId);
    // The pointer leads into the cache, so it holds only until a new atlas loads or `clearVarry`
    // runs. Adding other frames does not move it.
    return entry->second ? &*entry->second : nullptr;
}

void ZAnimation::loadATexture(YQBatchNode& node, int resourceId)
{
    // A reference to the shared caches, not a copy, so the searches below see what `loadResource`
    // has just added.
    const SharedTextures& textures = shared();
    if (!textures.dic_aniConfig.contains(resourceId) && !textures.singleImages.contains(resourceId))
        loadResource(resourceId);

    if (const auto list = textures.dic_aniConfig.find(resourceId); list != textures.dic_aniConfig.end()) {
        for (const std::string& name : list->second->atlasNames) {
            // An atlas that fails to load is left out, and the node still gets the others.
            if (Texture* texture = loadAtlas(name))
                node.setTextureAlas(texture, name, list->second);
        }
    } else if (const auto single = textures.singleImages.find(resourceId); single != textures.singleImages.end()) {
        node.setTextureAlas_singlePng(single->second, resourceId);
    }
}

void ZAnimation::loadEquipInfo(YQBatchNode& node, int id)
{
    if (id < 0)
        return;
    // Sets are gathered here first, so that a file which turns out broken halfway gives the node
    // none of them.
    std::vector<Equip> sets;
    const bool whole = readAsset(fmt::format("equipinfo/{}.bin", id), [&](DataInputStream& in) {
        // The smallest set takes three numbers: its id, a part count of 0 and the count of looks.
        for (int rest = in.readCount(3 * kIntBytes); rest > 0; --rest)
            sets.push_back(readEquip(in));
    });
    if (!whole)
        return;
    for (Equip& set : sets)
        node.addEquip(std::move(set));
}

void ZAnimation::clearVarry()
{
    shared() = {};
}

} // namespace game
