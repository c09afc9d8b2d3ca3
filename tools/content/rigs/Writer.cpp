/*
 * Writes baked rigs as the binary files of animations and equipment. animationFile goes from the
 * animation to its actions and from each action to its modules, then adds the list of sounds and
 * the resource id. The bytes carry no names or tags, so the order and width of the writes are the
 * format itself. Lists of varying length have their count in front.
 */
#include "rigs/Writer.h"

#include "frame/ByteWriter.h"

#include <set>

namespace content::rigs {
namespace {

constexpr int kEndModeLoop = 0;
constexpr int kBoxCount = 4;
constexpr int kFlipVertically = 1361;
constexpr int kCentreAnchor = -9999;
constexpr int kKeyFieldSize = 1000;

void writeShorts(ByteWriter& out, std::initializer_list<int> values)
{
    for (const int value : values)
        out.writeShort(value);
}

void writeModule(ByteWriter& out, const BakedRig& rig, const Module& module)
{
    const Part& part = rig.parts[module.part];
    out.writeByte(0);
    // The position goes into the header, because the game does not mirror a key frame's x.
    writeShorts(out, {rig.resourceId, module.part, 0, 0, part.width, part.height, module.x - part.width / 2,
                      module.y - part.height / 2, module.opacity, -1, 0, 0, 0, -1});
    // The 1 announces one more value, the flip, which is left out after a 0.
    out.writeShort(module.flipped ? 1 : 0);
    if (module.flipped)
        out.writeShort(kFlipVertically);
    // One key frame at tick 0 makes the play time 1, so the action lasts exactly its wait.
    out.writeShort(1);
    writeShorts(out,
                {0, 0, 0, 0, 0, module.extraWidth, module.extraHeight, module.turn, 0, kCentreAnchor, kCentreAnchor});
}

void writeAction(ByteWriter& out, const BakedRig& rig, const Action& action, Box bodyBox)
{
    const Cue& cue = action.cue;
    out.writeByte(kBoxCount);
    // The list must hold kBoxCount boxes in this order, with the body box last.
    for (const Box& box : {cue.attackBox, Box{}, Box{}, bodyBox})
        writeShorts(out, {box.x, box.y, box.width, box.height, 0});
    // The hit id is stored one higher, so that 0 can mean none: id 0 becomes 1.
    writeShorts(out, {action.ticks, cue.hitId.value_or(-1) + 1, action.step, cue.freezeTicks, cue.sound});
    out.writeInt(cue.screenEffect);
    // Packs three fields into decimal groups: particle 12, summon 3 and kind 2 give 12003002. A
    // summon or kind of 1000 or more would spill into its neighbour.
    out.writeInt((cue.particle * kKeyFieldSize + cue.summon) * kKeyFieldSize + static_cast<int>(cue.kind));
    out.writeShort(std::ssize(action.modules));
    for (const Module& module : action.modules)
        writeModule(out, rig, module);
    writeShorts(out, {0, 0, 0, 0});
}

} // namespace

std::string animationFile(const BakedRig& rig, const BakedAnimation& animation)
{
    ByteWriter out;
    // A set lists each sound once and in rising order, however often the actions play it.
    std::set<int> sounds;
    out.writeByte(kEndModeLoop).writeShort(std::ssize(animation.actions));
    for (const Action& action : animation.actions) {
        writeAction(out, rig, action, animation.bodyBox);
        if (action.cue.sound > 0)
            sounds.insert(action.cue.sound);
    }
    out.writeByte(std::ssize(sounds));
    for (const int sound : sounds)
        out.writeShort(sound);
    return out.writeInt(rig.resourceId).bytes();
}

std::string equipmentFile(const BakedRig& rig)
{
    ByteWriter out;
    const auto writeRow = [&](const std::vector<int>& parts) {
        for (const int part : parts)
            out.writeInt(part);
    };
    out.writeInt(std::ssize(rig.equipment));
    for (const BakedSet& set : rig.equipment) {
        // The row length is written once, from row 0, so a set needs at least one row and all its
        // rows must be equally long. Three rows of 7 parts become the id, 7, 7 parts, 2 and 14
        // parts.
        out.writeInt(set.id).writeInt(std::ssize(set.rows[0]));
        writeRow(set.rows[0]);
        out.writeInt(std::ssize(set.rows) - 1);
        for (size_t row = 1; row < set.rows.size(); ++row)
            writeRow(set.rows[row]);
    }
    return out.bytes();
}

} // namespace content::rigs
