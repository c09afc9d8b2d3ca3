/*
 * Reads scripts from a binary stream, each made of a trigger, conditions and commands. Commands
 * can hold commands, so readCommands and readAGameScriptResult call each other, with a depth that
 * stops the recursion. The fields carry no names in the file, so the order of the reads is the
 * format.
 */
#include "core/script/GameScript.h"

#include "core/io/DataInputStream.h"

namespace game {
namespace {

// The least that each record takes in a file.
constexpr std::size_t kScriptBytes = 9;
// Two bytes and four ints: 2 + 16 = 18.
constexpr std::size_t kConditionBytes = 18;
// Four bytes and seven ints make 32, and the other 16 are for three empty lists and an empty text.
// A new field has to raise this sum.
constexpr std::size_t kCommandBytes = 48;
constexpr std::size_t kPairBytes = 2 * DataInputStream::kIntBytes;

// Only group commands have children, so any deep nesting is a damaged file.
constexpr int kMaxCommandDepth = 16;

std::pair<int, int> readPair(DataInputStream& stream)
{
    // Braces fix the order of the two reads from left to right, which the arguments of an ordinary
    // call would not.
    return {stream.readInt(), stream.readInt()};
}

ScriptCondition readCondition(DataInputStream& stream)
{
    return {.kind = ConditionKind{stream.readByte()},
            .sub = stream.readInt(),
            .extra = stream.readInt(),
            .index = stream.readInt(),
            .op = stream.readByte(),
            .value = stream.readInt()};
}

std::vector<GameScriptResult> readCommands(DataInputStream& stream, int depth)
{
    return stream.readList([depth](DataInputStream& from) { return readAGameScriptResult(from, depth); },
                           kCommandBytes);
}

GameScript readScript(DataInputStream& stream)
{
    GameScript script;
    script.trigger = ScriptTrigger{stream.readByte()};
    script.conditions = stream.readList(readCondition, kConditionBytes);
    script.commands = readCommands(stream, 0);
    return script;
}

} // namespace

GameScriptResult readAGameScriptResult(DataInputStream& stream, int depth)
{
    // Top commands have depth 0 and children one more, so depth 16 is still read and 17 is
    // rejected.
    if (depth > kMaxCommandDepth) {
        stream.reject("has script commands that are nested too deeply");
        return {};
    }
    GameScriptResult command;
    command.kind = CommandKind{stream.readByte()};
    command.p1 = stream.readInt();
    command.p2 = stream.readInt();
    command.p3 = stream.readByte();
    command.p4 = stream.readInt();
    command.p5 = stream.readByte();
    command.p6 = stream.readInt();
    command.p7 = stream.readInt();
    command.p8 = stream.readInt();
    command.p9 = stream.readByte();
    command.p10 = stream.readInt();
    command.children = readCommands(stream, depth + 1);
    command.pairs1 = stream.readList(readPair, kPairBytes);
    command.pairs2 = stream.readList(readPair, kPairBytes);
    command.text = stream.readString();
    return command;
}

std::vector<GameScript> readScripts(DataInputStream& stream)
{
    return stream.readList(readScript, kScriptBytes);
}

} // namespace game
