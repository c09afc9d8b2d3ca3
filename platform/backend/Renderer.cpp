#include "platform/backend/Renderer.h"

#include "platform/backend/Canvas.h"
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

SDL_BlendMode composeBlend(SDL_BlendFactor source, SDL_BlendFactor target)
{
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode blendModeOf(Blend blend)
{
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
        if (const std::shared_ptr<Uploads> known = uploads.lock())
            known->erase(this);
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

    void drawTriangles(const DrawList& list, const DrawList::Command& command);
    SDL_Texture* upload(Texture& texture);
    void releaseIdleUploads();
    void beginMask();
    void beginMasked(bool inverse);
    void endMasked();
    void selectTarget();
    void clear(Uint8 alpha);
    void noteDrawn(const SDL_Rect& bounds);
    SDL_FPoint toPixels(Point point) const { return {point.x * m_scale.x, m_viewport.h - point.y * m_scale.y}; }
    SDL_Rect toPixels(const Rect& rect) const;

    std::shared_ptr<SDL_Renderer> m_context;
    std::shared_ptr<Uploads> m_uploads = std::make_shared<Uploads>();
    std::uint64_t m_frame = 0;
    int m_seenSweeps;
    std::optional<std::uint64_t> m_sweptInFrame;
    std::deque<Group> m_groups;
    std::size_t m_depth = 0;
    SDL_Texture* m_target = nullptr;
    SDL_Rect m_viewport{};
    Point m_scale;
    bool m_scaleIsWhole = true;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

SdlTexture Painter::createTarget(int width, int height) const
{
    return SdlTexture(SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
}

void Painter::paint(const DrawList& list, SDL_Texture* target, const SDL_Rect& viewport)
{
    if (viewport.w != m_viewport.w || viewport.h != m_viewport.h)
        m_groups.clear();
    m_target = target;
    m_viewport = viewport;
    m_scale = {viewport.w / kScreenSize.width, viewport.h / kScreenSize.height};
    m_scaleIsWhole = m_scale.x == std::floor(m_scale.x) && m_scale.y == std::floor(m_scale.y);
    m_depth = 0;
    ++m_frame;
    releaseIdleUploads();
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
    const SDL_Rect clip = command.clip ? toPixels(*command.clip) : SDL_Rect{0, 0, m_viewport.w, m_viewport.h};
    SDL_Texture* texture = command.texture ? upload(*command.texture) : nullptr;
    if (command.indexCount == 0 || SDL_RectEmpty(&clip) || (command.texture && !texture))
        return;

    // SDL checks every vertex that it is given, so each command gets only its own.
    const auto indices = std::span(list.indices()).subspan(command.firstIndex, command.indexCount);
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
        m_vertices.push_back(
            {position, {r, g, b, a}, {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)}});
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    const int left = static_cast<int>(std::max(low.x, 0.f));
    const int top = static_cast<int>(std::max(low.y, 0.f));
    noteDrawn({left, top, static_cast<int>(std::ceil(std::min<float>(high.x, m_viewport.w))) - left,
               static_cast<int>(std::ceil(std::min<float>(high.y, m_viewport.h))) - top});

    if (texture)
        SDL_SetTextureBlendMode(texture, blendModeOf(command.blend));
    else
        SDL_SetRenderDrawBlendMode(sdl(), blendModeOf(command.blend));
    SDL_RenderSetClipRect(sdl(), command.clip ? &clip : nullptr);
    SDL_RenderGeometry(sdl(), texture, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                       static_cast<int>(m_indices.size()));
}

SDL_Texture* Painter::upload(Texture& texture)
{
    // Nearest pixels would come out uneven at a broken scale.
    const bool smooth = texture.isSmooth() || !m_scaleIsWhole;
    auto* known = static_cast<UploadedTexture*>(texture.upload());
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
    if (!m_sweptInFrame || m_frame < *m_sweptInFrame + kFramesAfterASweep)
        return;
    std::vector<Texture*> idle;
    for (const UploadedTexture* upload : *m_uploads)
        if (upload->lastDrawn < *m_sweptInFrame)
            idle.push_back(upload->owner);
    for (Texture* texture : idle)
        texture->setUpload(nullptr);
    m_sweptInFrame.reset();
}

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
        const SDL_BlendFactor kept = group.inverse ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_SRC_ALPHA;
        SDL_RenderSetClipRect(sdl(), nullptr);
        SDL_SetTextureBlendMode(group.mask.get(), composeBlend(SDL_BLENDFACTOR_ZERO, kept));
        SDL_RenderCopy(sdl(), group.mask.get(), &overlap, &overlap);
    }

    --m_depth;
    selectTarget();
    const SDL_Rect shown = group.inverse ? group.contentBounds : overlaps ? overlap : SDL_Rect{};
    if (SDL_RectEmpty(&shown))
        return;
    SDL_SetTextureBlendMode(group.content.get(), blendModeOf(Blend::Normal));
    SDL_RenderCopy(sdl(), group.content.get(), &shown, &shown);
    noteDrawn(shown);
}

void Painter::selectTarget()
{
    if (m_depth == 0) {
        SDL_SetRenderTarget(sdl(), m_target);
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
    SDL_RenderClear(sdl());
}

void Painter::noteDrawn(const SDL_Rect& bounds)
{
    if (m_depth == 0)
        return;
    Group& group = m_groups[m_depth - 1];
    SDL_Rect& drawn = group.inContent ? group.contentBounds : group.maskBounds;
    const SDL_Rect before = drawn;
    SDL_UnionRect(&before, &bounds, &drawn);
}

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
    for (const std::string& file : files)
        dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

class SdlRenderer : public Renderer {
public:
    /// An offscreen renderer owns its hidden window, and the video system with it.
    SdlRenderer(SDL_Window* window, bool offscreen) : m_window(window), m_offscreen(offscreen) {}
    ~SdlRenderer() override
    {
        m_painter.reset();
        if (m_offscreen) {
            SDL_DestroyWindow(m_window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    void present(const DrawList& list) override;
    Image capture(const DrawList& list, float scale) override;
    bool restoreContext() override;
    bool isEmulated() const override;

private:
    SDL_Window* m_window;
    bool m_offscreen;
    std::optional<Painter> m_painter;
};

void SdlRenderer::present(const DrawList& list)
{
    int width = 0;
    int height = 0;
    if (!m_painter || SDL_GetRendererOutputSize(m_painter->sdl(), &width, &height) != 0)
        return;
    const Rect area = fitScreen({width, height});
    m_painter->paint(list, nullptr, {int(area.x), int(area.y), int(area.width), int(area.height)});
    SDL_RenderPresent(m_painter->sdl());
}

Image SdlRenderer::capture(const DrawList& list, float scale)
{
    const SDL_Rect area{0, 0, static_cast<int>(kScreenSize.width * scale),
                        static_cast<int>(kScreenSize.height * scale)};
    const SdlTexture target = m_painter ? m_painter->createTarget(area.w, area.h) : nullptr;
    if (!target)
        return {};
    m_painter->paint(list, target.get(), area);
    Image image = blankImage(area.w, area.h);
    SDL_RenderReadPixels(m_painter->sdl(), &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), area.w * kBytesPerPixel);
    SDL_SetRenderTarget(m_painter->sdl(), nullptr);
    return image;
}

bool SdlRenderer::restoreContext()
{
    m_painter.reset();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL's software renderer cannot blend premultiplied pixels.
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (m_offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    SDL_Renderer* context = SDL_CreateRenderer(m_window, -1, flags);
    if (!context)
        return false;
    m_painter.emplace(std::shared_ptr<SDL_Renderer>(context, SDL_DestroyRenderer));
    return SDL_SetRenderDrawBlendMode(context, blendModeOf(Blend::Normal)) == 0;
}

bool SdlRenderer::isEmulated() const
{
    constexpr unsigned kGlRenderer = 0x1f01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

std::unique_ptr<Renderer> create(SDL_Window* window, bool offscreen, std::string& error)
{
    auto renderer = std::make_unique<SdlRenderer>(window, offscreen);
    const bool works = window && renderer->restoreContext();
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
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return create(hasVideo ? SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN) : nullptr, true,
                  error);
}

Rect fitScreen(Size window)
{
    const float scale = std::min(window.width / kScreenSize.width, window.height / kScreenSize.height);
    const Size size{std::max(1.f, std::round(kScreenSize.width * scale)),
                    std::max(1.f, std::round(kScreenSize.height * scale))};
    return {Point(std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)), size};
}

} // namespace platform
