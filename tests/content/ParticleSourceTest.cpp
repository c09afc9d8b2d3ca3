/*
 * Compiles small YAML particle systems through planParticles and checks the plists and errors that
 * come out. The fixture puts one texture and a file of shared presets in place before each test,
 * so a test adds only its own systems and calls compile before it reads an asset.
 */
#include "CompilerFixture.h"
#include "particles/Particles.h"
#include "platform/base/Plist.h"

#include <fmt/format.h>

namespace content {
namespace {

using testing::HasSubstr;

class ParticleSourceTest : public CompilerFixture {
protected:
    ParticleSourceTest()
    {
        formats = {{"particles", planParticles}};
        source("particles/textures/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)");
        // loop refers to itself, which does no harm until an emitter names it.
        source("particles/_presets.yaml", "{base: {texture: dot, size: [3, 4], drag: 1}, loop: {like: loop}}");
    }
};

TEST_F(ParticleSourceTest, PresetsChainAndOnlyStreamsAreEndless)
{
    // slow takes size [3, 4] from base and replaces its drag 1 by 5, so the stream must show both.
    // Neither system gives a duration: the stream's becomes -1, while the pop's must outlast its
    // delay of 0.5.
    source("particles/a.yaml", R"(
presets: {slow: {like: base, drag: 5}}
systems:
  fx/stream: {emitters: [{like: slow, rate: 9}]}
  fx/pop: {emitters: [{like: base, burst: 2, delay: 0.5}]})");
    ASSERT_THAT(compile().errors, testing::IsEmpty());
    const auto stream = platform::Plist::parse(asset("fx/stream.plist").value()).value();
    EXPECT_EQ(stream["duration"].number(), -1);
    EXPECT_EQ(stream["emitters"].items().at(0)["drag"].number(), 5);
    EXPECT_EQ(stream["emitters"].items().at(0)["size"].items().at(1).number(), 4);
    EXPECT_GT(platform::Plist::parse(asset("fx/pop.plist").value()).value()["duration"].number(), 0.5f);
}

TEST_F(ParticleSourceTest, RefusesSystemsThatCouldNotShow)
{
    for (const auto& [emitter, problem] : {std::pair{"like: base", "emits nothing"},
                                           {"like: loop", "circle"},
                                           {"like: base, burst: 1, delay: 2", "after the system's duration"},
                                           {"texture: ghost, burst: 1", "nothing makes the asset"}}) {
        source("particles/a.yaml", fmt::format("systems: {{x: {{duration: 1, emitters: [{{{}}}]}}}}", emitter));
        EXPECT_THAT(compile().errors, testing::ElementsAre(HasSubstr(problem)));
    }
}

} // namespace
} // namespace content
