/*
 * Draws the game's draw lists through an SDL renderer on OpenGL, into a window, a captured image
 * or a kept canvas. SdlRenderer owns the context and chooses the way to the screen: it presents
 * directly, or, when OpenGL is emulated on the processor, draws offscreen and copies the changed
 * rectangles into the window's surface. Its Painter replays a list command by command, keeps mask
 * groups on a stack and uploads textures on first use. Textures own their uploaded copies, and
 * each copy holds weak links to the context and the painter's registry, so either side may die
 * first.
 */
#include "platform/backend/Renderer.h"

#include "platform/backend/Canvas.h"
#include "platform/backend/Damage.h"
#include "platform/backend/Owned.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/TextureCache.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace platform {
namespace {

using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

constexpr int kBytesPerPixel = 4;
constexpr Size kScreenSize = Director::kScreenSize;
/// A quarter of a second at the usual rates.
constexpr std::uint64_t kFramesAfterASweep = 10;
/// A second at the rate at which the processor draws.
constexpr std::uint64_t kFramesBetweenWholeShows = 40;

SDL_BlendMode composeBlend(SDL_BlendFactor source, SDL_BlendFactor target)
{
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode blendModeOf(Blend blend)
{
    // Pixels are premultiplied, so the source is added in full and the target is scaled by what
    // the source leaves: at alpha 0.25 three quarters of the target remain.
    if (blend == Blend::Normal)
        return composeBlend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    if (blend == Blend::Opaque)
        return SDL_BLENDMODE_NONE;
    // Light adds no alpha, so that it still adds when its masked group is laid over the screen.
    const SDL_BlendFactor kept = blend == Blend::Screen ? SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR : SDL_BLENDFACTOR_ONE;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

struct UploadedTexture;
using Uploads = std::unordered_set<UploadedTexture*>;

/// A texture's copy on the graphics card. It dies with its context at the latest.
struct UploadedTexture : Texture::Upload {
    ~UploadedTexture() override
    {
        // The painter's registry may already be gone. While it lives, it must not keep a pointer
        // to a dead copy, because releaseIdleUploads walks it.
        if (const std::shared_ptr<Uploads> known = uploads.lock())
            known->erase(this);
        // Destroying an SDL renderer destroys its textures too, so the texture may be freed here
        // only while the context lives; otherwise it would be freed twice.
        if (texture && !context.expired())
            SDL_DestroyTexture(texture);
    }

    std::weak_ptr<SDL_Renderer> context;
    std::weak_ptr<Uploads> uploads;
    Texture* owner = nullptr; ///< Which owns this copy.
    SDL_Texture* texture = nullptr;
    std::uint64_t lastDrawn = 0; ///< The painter's count of frames.
    bool smooth = true;
};

/// Turns draw lists into calls on one graphics context.
class Painter {
public:
    explicit Painter(std::shared_ptr<SDL_Renderer> context)
        : m_context(std::move(context)), m_seenSweeps(TextureCache::shared().sweeps())
    {
    }

    SDL_Renderer* sdl() const { return m_context.get(); }
    SdlTexture createTarget(int width, int height) const;
    /// Clears `target` (none is the window) to black and draws the screen into its `viewport`.
    void paint(const DrawList& list, SDL_Texture* target, const SDL_Rect& viewport);
    /// Draws the screen into the canvas, a picture of `width` x `height` kept from call to call, only where it
    /// differs from what the call before drew: where it did, none when nothing did.
    const std::vector<PixelRect>& paintChanges(const DrawList& list, int width, int height);
    SDL_Texture* canvas() const { return m_canvas.get(); }

private:
    /// The two pictures of a masked group. They are kept from frame to frame, one pair for each depth.
    struct Group {
        SdlTexture mask;
        SdlTexture content;
        bool inContent = false;
        bool inverse = false;
        SDL_Rect maskBounds{};
        SDL_Rect contentBounds{};
    };

    void beginFrame(const SDL_Rect& viewport);
    void draw(const DrawList& list, SDL_Texture* target);
    void drawTriangles(const DrawList& list, const DrawList::Command& command);
    bool isSmooth(const Texture& texture) const { return texture.isSmooth() || !m_scaleIsWhole; }
    /// Whether drawing the texture now would first upload it, or mend the copy.
    bool isChanging(const Texture& texture) const;
    SDL_Texture* upload(Texture& texture);
    void releaseIdleUploads();
    void beginMask();
    void beginMasked(bool inverse);
    void endMasked();
    void selectTarget();
    void clear(Uint8 alpha);
    void noteDrawn(const SDL_Rect& bounds);
    /// The clip of a command, within the part being drawn again.
    SDL_Rect limit(const SDL_Rect& clip) const;
    // The screen's y runs upwards and SDL's downwards: at scale 2 in a viewport 640 high, y = 100
    // lands on 640 - 200 = 440.
    SDL_FPoint toPixels(Point point) const { return {point.x * m_scale.x, m_viewport.h - point.y * m_scale.y}; }
    SDL_Rect toPixels(const Rect& rect) const;

    // Declared first and so destroyed last: the group pictures and the canvas below have to be
    // freed while the context still exists.
    std::shared_ptr<SDL_Renderer> m_context;
    std::shared_ptr<Uploads> m_uploads = std::make_shared<Uploads>();
    std::uint64_t m_frame = 0;
    int m_seenSweeps;
    std::optional<std::uint64_t> m_sweptInFrame;
    std::deque<Group> m_groups;
    // How many groups are open. The innermost is m_groups[m_depth - 1]; entries beyond it are
    // pictures kept for reuse.
    std::size_t m_depth = 0;
    SDL_Texture* m_target = nullptr;
    SDL_Rect m_viewport{};
    Point m_scale;
    bool m_scaleIsWhole = true;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    SdlTexture m_canvas;
    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
    Damage m_damage;
    std::vector<PixelRect> m_changed;
    std::optional<SDL_Rect> m_redrawn; ///< The part of the canvas being drawn again, or all of the target.
};

SdlTexture Painter::createTarget(int width, int height) const
{
    return SdlTexture(SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
}

void Painter::paint(const DrawList& list, SDL_Texture* target, const SDL_Rect& viewport)
{
    beginFrame(viewport);
    m_redrawn.reset();
    draw(list, target);
}

const std::vector<PixelRect>& Painter::paintChanges(const DrawList& list, int width, int height)
{
    m_changed.clear();
    if (!m_canvas || width != m_canvasWidth || height != m_canvasHeight) {
        m_canvas = createTarget(width, height);
        if (!m_canvas)
            return m_changed;
        SDL_SetTextureScaleMode(m_canvas.get(), SDL_ScaleModeNearest);
        m_canvasWidth = width;
        m_canvasHeight = height;
        // A new canvas holds nothing of the frame before, so the comparison below must not build
        // on what was drawn into the old one.
        m_damage.forget();
    }
    beginFrame({0, 0, width, height});
    // What is left as it was counts as drawn.
    for (const DrawList::Command& command : list.commands())
        if (auto* known = command.texture ? static_cast<UploadedTexture*>(command.texture->upload()) : nullptr)
            known->lastDrawn = m_frame;
    // The comparison must come before the drawing: upload takes a texture's patches and renews its
    // copy, after which isChanging would no longer report it.
    m_changed =
        m_damage.compare(list, m_scale, width, height, [this](const Texture& texture) { return isChanging(texture); });
    const std::vector<PixelRect>& changed = m_changed;
    // Each rectangle replays the whole list, with m_redrawn clipping it, so the pixels outside
    // keep what they showed.
    for (const PixelRect& rect : changed) {
        m_redrawn = SDL_Rect{rect.x, rect.y, rect.width, rect.height};
        draw(list, m_canvas.get());
    }
    m_redrawn.reset();
    return m_changed;
}

void Painter::beginFrame(const SDL_Rect& viewport)
{
    // The group pictures have the size of the viewport, so another size makes them useless. A mere
    // change of position keeps them.
    if (viewport.w != m_viewport.w || viewport.h != m_viewport.h)
        m_groups.clear();
    m_viewport = viewport;
    m_scale = {viewport.w / kScreenSize.width, viewport.h / kScreenSize.height};
    // A scale of 2 is whole, 1.5 is not; isSmooth then asks for linear filtering in place of
    // nearest pixels.
    m_scaleIsWhole = m_scale.x == std::floor(m_scale.x) && m_scale.y == std::floor(m_scale.y);
    ++m_frame;
    releaseIdleUploads();
}

void Painter::draw(const DrawList& list, SDL_Texture* target)
{
    m_target = target;
    m_depth = 0;
    selectTarget();
    clear(SDL_ALPHA_OPAQUE);

    for (const DrawList::Command& command : list.commands()) {
        switch (command.op) {
        case DrawList::Op::Triangles:
            drawTriangles(list, command);
            break;
        case DrawList::Op::BeginMask:
            beginMask();
            break;
        case DrawList::Op::BeginMasked:
        case DrawList::Op::BeginInverseMasked:
            beginMasked(command.op == DrawList::Op::BeginInverseMasked);
            break;
        case DrawList::Op::EndMasked:
            endMasked();
            break;
        }
    }
}

void Painter::drawTriangles(const DrawList& list, const DrawList::Command& command)
{
    const SDL_Rect clip = limit(command.clip ? toPixels(*command.clip) : SDL_Rect{0, 0, m_viewport.w, m_viewport.h});
    // The upload comes before the early return, so a texture whose command is clipped away still
    // counts as drawn and still takes its patches.
    SDL_Texture* texture = command.texture ? upload(*command.texture) : nullptr;
    if (command.indexCount == 0 || SDL_RectEmpty(&clip) || (command.texture && !texture))
        return;

    // SDL checks every vertex that it is given, so each command gets only its own.
    const auto indices = std::span(list.indices()).subspan(command.firstIndex, command.indexCount);
    // The index range must not be empty here, which the return above sees to. Indices 8 9 10 10 9
    // 11 copy vertices 8 to 11 and become 0 1 2 2 1 3.
    const auto [first, last] = std::ranges::minmax(indices);
    m_indices.clear();
    for (const int index : indices)
        m_indices.push_back(index - first);
    m_vertices.clear();
    Point low{m_viewport.w, m_viewport.h};
    Point high;
    for (const Vertex& vertex : std::span(list.vertices()).subspan(first, last - first + 1)) {
        const SDL_FPoint position = toPixels(vertex.position);
        const auto& [r, g, b, a] = vertex.color;
        // SDL rejects the entire call when one texture coordinate lies outside 0 to 1, hence the
        // clamp.
        m_vertices.push_back(
            {position, {r, g, b, a}, {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)}});
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    // The bounds grow outwards to whole pixels: 10.4 to 20.2 gives left 10 and width 11. They
    // ignore the clip, so they may cover more than is drawn, which costs time in endMasked but
    // changes no pixel.
    const int left = static_cast<int>(std::max(low.x, 0.f));
    const int top = static_cast<int>(std::max(low.y, 0.f));
    const SDL_Rect drawn{left, top, static_cast<int>(std::ceil(std::min<float>(high.x, m_viewport.w))) - left,
                         static_cast<int>(std::ceil(std::min<float>(high.y, m_viewport.h))) - top};
    noteDrawn(drawn);
    if (m_redrawn && m_depth == 0 && !SDL_HasIntersection(&drawn, &clip))
        return;

    if (texture)
        SDL_SetTextureBlendMode(texture, blendModeOf(command.blend));
    else
        SDL_SetRenderDrawBlendMode(sdl(), blendModeOf(command.blend));
    // The clip stays set in SDL from command to command, so a command without one has to remove
    // it.
    SDL_RenderSetClipRect(sdl(), command.clip || m_redrawn ? &clip : nullptr);
    SDL_RenderGeometry(sdl(), texture, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                       static_cast<int>(m_indices.size()));
}

// Mirrors the test for reuse in upload, without changing anything. The two conditions have to stay
// alike, or a renewed copy would not be noticed as a change.
bool Painter::isChanging(const Texture& texture) const
{
    const auto* known = static_cast<const UploadedTexture*>(texture.upload());
    return !known || known->smooth != isSmooth(texture) || known->context.lock() != m_context || texture.hasPatches();
}

SDL_Texture* Painter::upload(Texture& texture)
{
    // Nearest pixels would come out uneven at a broken scale.
    const bool smooth = isSmooth(texture);
    auto* known = static_cast<UploadedTexture*>(texture.upload());
    // A copy is reused only if it was made with the same filtering and by the present context;
    // after restoreContext the old copies fail the second test and are made anew.
    if (known && known->smooth == smooth && known->context.lock() == m_context) {
        known->lastDrawn = m_frame;
        if (texture.hasPatches())
            for (const Texture::Patch& patch : texture.takePatches())
                if (known->texture) {
                    const SDL_Rect area{patch.x, patch.y, patch.image.width, patch.image.height};
                    SDL_UpdateTexture(known->texture, &area, patch.image.pixels.data(),
                                      patch.image.width * kBytesPerPixel);
                }
        return known->texture;
    }

    auto uploaded = std::make_unique<UploadedTexture>();
    uploaded->context = m_context;
    uploaded->uploads = m_uploads;
    uploaded->owner = &texture;
    uploaded->lastDrawn = m_frame;
    uploaded->smooth = smooth;
    m_uploads->insert(uploaded.get());
    // Without pixels, or when SDL cannot make the texture, the copy is kept with a null texture.
    // Later frames then find it and skip the command instead of trying again.
    if (const Image image = texture.pixels(); !image.pixels.empty()) {
        uploaded->texture =
            SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (uploaded->texture) {
            SDL_SetTextureScaleMode(uploaded->texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            SDL_UpdateTexture(uploaded->texture, nullptr, image.pixels.data(), image.width * kBytesPerPixel);
        } else {
            logWarning("cannot make a texture of {} x {}: {}", image.width, image.height, SDL_GetError());
        }
    }
    SDL_Texture* result = uploaded->texture;
    texture.setUpload(std::move(uploaded));
    return result;
}

void Painter::releaseIdleUploads()
{
    // The frames right after a sweep show the new screen. What they have not drawn is freed.
    if (const int sweeps = TextureCache::shared().sweeps(); sweeps != m_seenSweeps) {
        m_seenSweeps = sweeps;
        m_sweptInFrame = m_frame;
    }
    // With a sweep noticed in frame 100, frames 100 to 109 are drawn first. At the start of frame
    // 110 the copies last drawn before frame 100 are freed. Another sweep in between starts the
    // wait again.
    if (!m_sweptInFrame || m_frame < *m_sweptInFrame + kFramesAfterASweep)
        return;
    // Gathered first, because dropping a copy erases it from m_uploads and would upset the loop
    // over that set.
    std::vector<Texture*> idle;
    for (const UploadedTexture* upload : *m_uploads)
        if (upload->lastDrawn < *m_sweptInFrame)
            idle.push_back(upload->owner);
    for (Texture* texture : idle)
        texture->setUpload(nullptr);
    m_sweptInFrame.reset();
}

// Opens a group one level deeper. The mask is drawn first, then beginMasked turns to the content,
// and endMasked joins the two. Groups may nest, since each depth has its own pair of pictures.
void Painter::beginMask()
{
    if (m_depth == m_groups.size())
        m_groups.push_back({createTarget(m_viewport.w, m_viewport.h), createTarget(m_viewport.w, m_viewport.h)});
    Group& group = m_groups[m_depth++];
    group.inContent = false;
    group.maskBounds = group.contentBounds = {};
    selectTarget();
    clear(SDL_ALPHA_TRANSPARENT);
}

void Painter::beginMasked(bool inverse)
{
    if (m_depth == 0)
        return;
    Group& group = m_groups[m_depth - 1];
    group.inContent = true;
    group.inverse = inverse;
    selectTarget();
    clear(SDL_ALPHA_TRANSPARENT);
}

void Painter::endMasked()
{
    if (m_depth == 0)
        return;
    const Group& group = m_groups[m_depth - 1];
    // Only the pixels that were drawn on are worth blending.
    SDL_Rect overlap{};
    const bool overlaps = SDL_IntersectRect(&group.maskBounds, &group.contentBounds, &overlap);
    if (overlaps) {
        // The content is the current target, and the mask adds no colour of its own: it scales
        // what is there by its alpha. Where the mask has alpha 0.25 the content keeps a quarter,
        // or three quarters when inverse.
        const SDL_BlendFactor kept = group.inverse ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_SRC_ALPHA;
        SDL_RenderSetClipRect(sdl(), m_redrawn ? &*m_redrawn : nullptr);
        SDL_SetTextureBlendMode(group.mask.get(), composeBlend(SDL_BLENDFACTOR_ZERO, kept));
        SDL_RenderCopy(sdl(), group.mask.get(), &overlap, &overlap);
    }

    --m_depth;
    selectTarget();
    // Outside the mask's bounds an ordinary group shows nothing, so the overlap is enough, while
    // an inverse group shows its content untouched there and needs its full bounds.
    const SDL_Rect shown = group.inverse ? group.contentBounds : overlaps ? overlap : SDL_Rect{};
    if (SDL_RectEmpty(&shown))
        return;
    SDL_SetTextureBlendMode(group.content.get(), blendModeOf(Blend::Normal));
    // selectTarget has removed the clip, so it is set again.
    SDL_RenderSetClipRect(sdl(), m_redrawn ? &*m_redrawn : nullptr);
    SDL_RenderCopy(sdl(), group.content.get(), &shown, &shown);
    // Counts towards the enclosing group's bounds, since the depth has already gone down.
    noteDrawn(shown);
}

void Painter::selectTarget()
{
    if (m_depth == 0) {
        SDL_SetRenderTarget(sdl(), m_target);
        // The screen may fill only part of the target, whereas a group's picture is exactly as
        // large as the viewport and needs none set.
        SDL_RenderSetViewport(sdl(), &m_viewport);
    } else {
        const Group& group = m_groups[m_depth - 1];
        SDL_SetRenderTarget(sdl(), (group.inContent ? group.content : group.mask).get());
    }
    SDL_RenderSetClipRect(sdl(), nullptr);
}

void Painter::clear(Uint8 alpha)
{
    SDL_SetRenderDrawColor(sdl(), 0, 0, 0, alpha);
    // On the canvas only the part being redrawn may be wiped. The fill must replace pixels, so
    // blending is off: with an additive mode left over from a triangle, black would change
    // nothing. SDL_RenderClear ignores the viewport and so blackens the bars around the screen
    // too.
    if (m_depth == 0 && m_redrawn) {
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(sdl(), &*m_redrawn);
    } else {
        SDL_RenderClear(sdl());
    }
}

SDL_Rect Painter::limit(const SDL_Rect& clip) const
{
    if (!m_redrawn)
        return clip;
    SDL_Rect both{};
    return SDL_IntersectRect(&clip, &*m_redrawn, &both) ? both : SDL_Rect{};
}

void Painter::noteDrawn(const SDL_Rect& bounds)
{
    if (m_depth == 0)
        return;
    Group& group = m_groups[m_depth - 1];
    SDL_Rect& drawn = group.inContent ? group.contentBounds : group.maskBounds;
    const SDL_Rect before = drawn;
    // The union with an empty rectangle is the other one, so the first drawing in a group sets the
    // bounds.
    SDL_UnionRect(&before, &bounds, &drawn);
}

// Both edges are rounded and the width is taken between them, so that neighbouring clips meet:
// 10.4 to 20.6 becomes left 10 and width 11, and the next one starts at 21. A clip outside the
// viewport collapses to an empty one.
SDL_Rect Painter::toPixels(const Rect& rect) const
{
    const auto snap = [](float value, int limit) {
        return static_cast<int>(std::lround(std::clamp<float>(value, 0, limit)));
    };
    const SDL_FPoint topLeft = toPixels(Point(rect.x, rect.maxY()));
    const SDL_FPoint bottomRight = toPixels(Point(rect.maxX(), rect.y));
    const int left = snap(topLeft.x, m_viewport.w);
    const int top = snap(topLeft.y, m_viewport.h);
    return {left, top, snap(bottomRight.x, m_viewport.w) - left, snap(bottomRight.y, m_viewport.h) - top};
}

/// Graphics drivers never free their globals. Once unloaded they would lose them, which leak checkers rightly report.
void keepLibrariesLoaded()
{
    std::vector<std::string> files;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &files);
    // RTLD_NOLOAD loads nothing new and RTLD_NODELETE pins what is there. This has to run after
    // the context has been made, when the driver is loaded.
    for (const std::string& file : files)
        dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

class SdlRenderer : public Renderer {
public:
    /// An offscreen renderer owns its hidden window, and the video system with it.
    SdlRenderer(SDL_Window* window, bool offscreen) : m_window(window), m_offscreen(offscreen) {}
    ~SdlRenderer() override
    {
        // The painter's context belongs to the window and goes first. With m_shown set, m_window
        // is the hidden one made in leaveWindow; the shown window is the caller's and is left
        // alone.
        m_painter.reset();
        if (m_shown)
            SDL_DestroyWindow(m_window);
        if (m_offscreen) {
            SDL_DestroyWindow(m_window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    /// When the processor draws, the window shows what is drawn offscreen through a picture of its own.
    void leaveWindow();
    /// OpenGL draws into the window itself again.
    void drawDirectly();

    void present(const DrawList& list) override;
    void redrawWindow() override { m_windowIsStale = true; }
    Image capture(const DrawList& list, float scale) override;
    Image captureChanges(const DrawList& list, float scale) override;
    bool restoreContext() override;
    bool isEmulated() const override { return m_isEmulated; }
    bool isWorking() const { return m_painter.has_value(); }

private:
    bool findsEmulation() const;
    /// Shows what changed of the canvas in the shown window's own picture.
    void showChanges(const DrawList& list, SDL_Surface& surface);
    Image readPixels(SDL_Texture* target, const SDL_Rect& area);

    SDL_Window* m_window; ///< Where OpenGL draws.
    bool m_offscreen;
    SDL_Window* m_shown = nullptr; ///< The window, when OpenGL draws into a hidden one of its own.
    std::optional<Painter> m_painter;
    bool m_isEmulated = false;
    bool m_windowIsStale = true;
    void* m_shownPixels = nullptr; ///< The window's own picture, which it makes anew when it changes size.
    std::vector<SDL_Rect> m_shownRects;
    std::uint64_t m_framesShown = 0;
};

void SdlRenderer::leaveWindow()
{
    SDL_Window* shown = m_window;
    m_painter.reset();
    SDL_Window* hidden = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // The window's own picture is then plain memory that the display copies from, not another OpenGL surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (hidden) {
        m_window = hidden;
        m_shown = shown;
        // Both the context on the hidden window and the surface of the shown one are needed. If
        // either fails, drawDirectly undoes the swap.
        if (restoreContext() && SDL_GetWindowSurface(shown))
            return;
    }
    drawDirectly();
}

void SdlRenderer::drawDirectly()
{
    m_painter.reset();
    if (m_shown) {
        SDL_DestroyWindow(m_window);
        m_window = std::exchange(m_shown, nullptr);
    }
    restoreContext();
}

void SdlRenderer::present(const DrawList& list)
{
    if (!m_painter)
        return;
    if (m_shown) {
        if (SDL_Surface* surface = SDL_GetWindowSurface(m_shown))
            showChanges(list, *surface);
        return;
    }
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(m_painter->sdl(), &width, &height) != 0)
        return;
    const Rect area = fitScreen({width, height});
    m_painter->paint(list, nullptr, {int(area.x), int(area.y), int(area.width), int(area.height)});
    SDL_RenderPresent(m_painter->sdl());
}

void SdlRenderer::showChanges(const DrawList& list, SDL_Surface& surface)
{
    const Rect area = fitScreen({surface.w, surface.h});
    const SDL_Rect viewport{int(area.x), int(area.y), int(area.width), int(area.height)};
    // The processor pays for every pixel that it shades and copies, and most of a frame is what the frame before
    // showed.
    const std::vector<PixelRect>& changed = m_painter->paintChanges(list, viewport.w, viewport.h);
    if (!m_painter->canvas()) {
        logWarning("cannot keep a picture of {} x {}: {}", viewport.w, viewport.h, SDL_GetError());
        // This destroys the painter, and with it the list that changed refers to. It also clears
        // m_shown, so the present call below takes the direct way and does not come back here.
        drawDirectly();
        present(list);
        return;
    }
    m_shownRects.clear();
    if (std::exchange(m_shownPixels, surface.pixels) != surface.pixels)
        m_windowIsStale = true;
    const bool whole = std::exchange(m_windowIsStale, false);
    if (whole) {
        SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
        m_shownRects.push_back({0, 0, viewport.w, viewport.h});
    } else {
        for (const PixelRect& rect : changed)
            m_shownRects.push_back({rect.x, rect.y, rect.width, rect.height});
    }
    if (m_shownRects.empty())
        return;
    SDL_SetRenderTarget(m_painter->sdl(), m_painter->canvas());
    const int bytesPerPixel = surface.format->BytesPerPixel;
    for (SDL_Rect& rect : m_shownRects) {
        // The rectangle is in canvas coordinates, while the surface covers the window. With the
        // viewport at 10, 20, a rectangle at 5, 6, a pitch of 4000 and 4 bytes per pixel, the
        // offset is 26 * 4000 + 15 * 4 = 104060.
        auto* pixels = static_cast<std::uint8_t*>(surface.pixels) + (viewport.y + rect.y) * surface.pitch +
                       (viewport.x + rect.x) * bytesPerPixel;
        SDL_RenderReadPixels(m_painter->sdl(), &rect, surface.format->format, pixels, surface.pitch);
        rect.x += viewport.x;
        rect.y += viewport.y;
    }
    SDL_SetRenderTarget(m_painter->sdl(), nullptr);
    // Now and then the display gets all of it, so that whatever it may have missed does not stay.
    if (++m_framesShown % kFramesBetweenWholeShows == 0 || whole)
        SDL_UpdateWindowSurface(m_shown);
    else
        SDL_UpdateWindowSurfaceRects(m_shown, m_shownRects.data(), static_cast<int>(m_shownRects.size()));
}

Image SdlRenderer::capture(const DrawList& list, float scale)
{
    const SDL_Rect area{0, 0, static_cast<int>(kScreenSize.width * scale),
                        static_cast<int>(kScreenSize.height * scale)};
    const SdlTexture target = m_painter ? m_painter->createTarget(area.w, area.h) : nullptr;
    if (!target)
        return {};
    m_painter->paint(list, target.get(), area);
    return readPixels(target.get(), area);
}

Image SdlRenderer::captureChanges(const DrawList& list, float scale)
{
    const SDL_Rect area{0, 0, static_cast<int>(kScreenSize.width * scale),
                        static_cast<int>(kScreenSize.height * scale)};
    if (!m_painter)
        return {};
    // Only the differences are drawn, but the canvas holds the full picture, so the image is
    // complete.
    m_painter->paintChanges(list, area.w, area.h);
    return m_painter->canvas() ? readPixels(m_painter->canvas(), area) : Image{};
}

Image SdlRenderer::readPixels(SDL_Texture* target, const SDL_Rect& area)
{
    SDL_SetRenderTarget(m_painter->sdl(), target);
    Image image = blankImage(area.w, area.h);
    SDL_RenderReadPixels(m_painter->sdl(), &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), area.w * kBytesPerPixel);
    SDL_SetRenderTarget(m_painter->sdl(), nullptr);
    return image;
}

bool SdlRenderer::restoreContext()
{
    // SDL allows one renderer per window, so the former goes first. Textures uploaded to it are
    // then recognised by their expired context and uploaded again when next drawn.
    m_painter.reset();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL's software renderer cannot blend premultiplied pixels.
    const bool drawsTheWindow = !m_offscreen && !m_shown;
    // Only a context that presents to the visible window waits for the display; one that draws
    // into textures would be held up for nothing.
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (drawsTheWindow ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* context = SDL_CreateRenderer(m_window, -1, flags);
    if (!context)
        return false;
    m_painter.emplace(std::shared_ptr<SDL_Renderer>(context, SDL_DestroyRenderer));
    m_isEmulated = findsEmulation();
    m_windowIsStale = true;
    // SDL refuses a blend mode that the context cannot do, so this also tests whether
    // premultiplied drawing works.
    return SDL_SetRenderDrawBlendMode(context, blendModeOf(Blend::Normal)) == 0;
}

// Needs a current context, which creating the renderer has just provided. The two names are Mesa's
// drivers that draw on the processor; if no name can be had, the answer is false.
bool SdlRenderer::findsEmulation() const
{
    constexpr unsigned kGlRenderer = 0x1f01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

std::unique_ptr<Renderer> create(SDL_Window* window, bool offscreen, std::string& error)
{
    auto renderer = std::make_unique<SdlRenderer>(window, offscreen);
    bool works = window && renderer->restoreContext();
    if (works && !offscreen && renderer->isEmulated())
        renderer->leaveWindow();
    works = works && renderer->isWorking();
    keepLibrariesLoaded();
    if (works)
        return renderer;
    error = fmt::format("cannot start OpenGL: {}", SDL_GetError());
    return nullptr;
}

} // namespace

std::unique_ptr<Renderer> Renderer::createForWindow(std::uint32_t windowId, std::string& error)
{
    return create(SDL_GetWindowFromID(windowId), false, error);
}

std::unique_ptr<Renderer> Renderer::createOffscreen(std::string& error)
{
    // Set before the video system starts, which reads it. The override priority beats a driver
    // chosen in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return create(hasVideo ? SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN) : nullptr, true,
                  error);
}

// Gives the largest centred rectangle with the screen's proportions, on whole pixels and at least
// 1 by 1. A screen of 480 x 320 would get scale 2 in a window of 1000 x 640: 960 x 640, with its
// left edge at 20.
Rect fitScreen(Size window)
{
    const float scale = std::min(window.width / kScreenSize.width, window.height / kScreenSize.height);
    const Size size{std::max(1.f, std::round(kScreenSize.width * scale)),
                    std::max(1.f, std::round(kScreenSize.height * scale))};
    return {Point(std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)), size};
}

} // namespace platform
