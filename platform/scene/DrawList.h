#pragma once

#include "platform/scene/Texture.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct Vertex {
    Point position;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255}; ///< Premultiplied RGBA.
    Point uv;                                              ///< From 0 to 1; (0, 0) is the texture's top left.
};

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

/// The source is always taken whole. Of what lies beneath, Normal keeps one minus the source's alpha, Additive all,
/// and Screen one minus the source's colour. Opaque keeps nothing: it draws what Normal would for a source without a
/// transparent pixel, and a renderer need not read what lies beneath.
enum class Blend : std::uint8_t { Normal, Additive, Screen, Opaque };

/// One frame as plain data, in screen points with y up. The scene fills it and a renderer draws it.
class DrawList {
public:
    /// A masked group is BeginMask, the mask's triangles, BeginMasked or BeginInverseMasked, the content, EndMasked.
    /// The content shows in proportion to the mask's alpha, or to the rest of it when inverse. Groups may nest.
    enum class Op : std::uint8_t { Triangles, BeginMask, BeginMasked, BeginInverseMasked, EndMasked };

    struct Command {
        Op op = Op::Triangles;
        RefPtr<Texture> texture; ///< None draws plain colour.
        Blend blend = Blend::Normal;
        std::optional<Rect> clip;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// A text that this frame shows, for the driver and for tests.
    struct Text {
        std::string text;
        Rect bounds;
    };

    void clear();

    /// Joins the previous command when texture, blend and clip are the same.
    void addQuads(Texture* texture, Blend blend, std::span<const Quad> quads, const Transform& toScreen);
    void addQuad(Texture* texture, Blend blend, const Quad& quad, const Transform& toScreen)
    {
        addQuads(texture, blend, {&quad, 1}, toScreen);
    }
    void addTriangles(Texture* texture, Blend blend, std::span<const Vertex> vertices, const Transform& toScreen);
    void addOp(Op op);

    /// Narrows drawing to `screenRect` within the current clip, until `popClip`.
    void pushClip(const Rect& screenRect);
    void popClip();

    /// Texts are noted only on request, and only when some of `screenBounds` is on the screen and inside the clip.
    void setNotesTexts(bool notes) { m_notesTexts = notes; }
    void noteText(std::string_view text, const Rect& screenBounds);

    const std::vector<Command>& commands() const { return m_commands; }
    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }
    const std::vector<Text>& texts() const { return m_texts; }

private:
    std::optional<Rect> currentClip() const;
    Command& commandFor(Texture* texture, Blend blend);

    std::vector<Command> m_commands;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Rect> m_clips;
    std::vector<Text> m_texts;
    bool m_notesTexts = false;
};

} // namespace platform
