/*
 * Builds animation files and texture atlases in memory, writes them to the test's folder and takes
 * them through the real loader and painter. A test describes actions and modules as plain structs,
 * animationFile() turns them into bytes, and the fixture's load() and paint() do the rest. The
 * loaded animations and actions are shared by the whole process, so the fixture sizes that cache
 * at the start and empties it at the end.
 */
#pragma once

#include "GraphicsFixture.h"
#include "core/graphics/XAction.h"
#include "core/graphics/YQBatchNode.h"
#include "core/graphics/ZAnimation.h"

namespace game {

using Ints = std::vector<int>;

constexpr int kImage = 7;
constexpr int kCacheLength = 10;

/// A module of 40 x 20 points, 10 right of the origin and 30 above it.
struct ModuleSource {
    Ints transforms;
    std::vector<Ints> keys{{0}}; ///< Tick first; what is left out is 0.
    int part = 1;
    int image = kImage;
};

struct ActionSource {
    std::vector<ModuleSource> modules = std::vector<ModuleSource>(1);
    int wait = 1;
    int sound = 0;
};

inline void putShorts(RawFile& file, const Ints& values)
{
    for (const int value : values)
        file.i16(value);
}

inline std::string animationFile(const std::vector<ActionSource>& actions, int endMode = 0, bool ui = false)
{
    RawFile file;
    file.i8(endMode).i16(std::ssize(actions));
    for (const ActionSource& action : actions) {
        // A ui file leaves out the header of each action here and the block after the last action
        // below; the modules have the same layout in both.
        if (!ui) {
            putShorts(file.i8(1), {-1, -2, 3, 4, 5, action.wait, 6, 7, 8, action.sound});
            file.i32({9, 12'034'002});
        }
        file.i16(std::ssize(action.modules));
        for (const ModuleSource& module : action.modules) {
            putShorts(file.i8(0), {module.image, module.part, 0, 0, 40, 20, 10, -30, 200, 1, 0, 0, 0, 2});
            // The count is the number of shorts that follow, not the number of transforms.
            putShorts(file.i16(std::ssize(module.transforms)), module.transforms);
            file.i16(std::ssize(module.keys));
            // The key is copied so that it can be padded: {0} is written as tick 0 and ten zeros.
            // Values beyond the eleventh would be cut off.
            for (Ints key : module.keys) {
                key.resize(11);
                putShorts(file, key);
            }
        }
        putShorts(file, {1, 2, 3, 4});
    }
    if (!ui)
        file.i8(1).i16(77);
    return file.i32({kImage}).bytes;
}

class AnimationFixture : public GraphicsFixture {
protected:
    AnimationFixture()
    {
        ZAnimation::animations.resize(kCacheLength);
        putAtlas("7", kImage, {1, 2, 3}, 64);
    }
    ~AnimationFixture() override
    {
        XAction::purgeXAction();
        ZAnimation::animations.clear();
        ZAnimation::clearVarry();
    }

    /// Part n lies n points from the texture's left edge.
    void putAtlas(const std::string& name, int image, const Ints& parts, int side)
    {
        std::string frames;
        for (const int part : parts) {
            // Part 2 of image 7 becomes p_7_2.png at x = 2, y = 0, 40 wide and 20 high, so a part
            // can be told by its left edge.
            frames += fmt::format("<key>p_{0}_{1}.png</key><dict><key>x</key><integer>{1}</integer>"
                                  "<key>y</key><integer>0</integer><key>width</key><integer>40</integer>"
                                  "<key>height</key><integer>20</integer></dict>",
                                  image, part);
        }
        put("resource/" + name + ".png", pngHeader(side, side));
        put("resource/" + name + ".plist",
            fmt::format(
                "<plist><dict><key>frames</key><dict>{}</dict><key>texture</key><string>{}.png</string></dict></plist>",
                frames, name));
    }

    // The default id is 10, one past the cache's slots 0 to 9; a test that wants a cached
    // animation passes a smaller one.
    RefPtr<ZAnimation> load(const std::vector<ActionSource>& actions, int endMode = 0, int id = kCacheLength)
    {
        put(fmt::format("animations/{}.bin", id), animationFile(actions, endMode));
        return ZAnimation::loadAnimation(*node, id);
    }

    void paint(const std::vector<ModuleSource>& modules, bool mirrored = false)
    {
        const RefPtr<ZAnimation> animation = load({{modules}});
        // The poses must be set before paint() reads them, and the list is cleared so that it
        // holds this painting alone.
        animation->reset({}, poses);
        list.clear();
        animation->paint({*node, list, {}}, 100, 200, 0, poses, mirrored);
    }

    RefPtr<YQBatchNode> node = makeRef<YQBatchNode>();
    ModulePoses poses;
};

} // namespace game
