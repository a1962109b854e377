/*
 * Draws one mesh to a window in either of two ways: through an SDL renderer on the graphics card,
 * or into a picture in memory that is copied to the window's surface. WindowPainter::For() picks
 * the way once. In each frame Fit() must come first, as it sets the viewport that Paint() and
 * ToDesign() read. Both painters keep what they last showed and where, and leave the window alone
 * when nothing differs, until RepaintAll() or, on the card, a written texture makes that memory
 * stale.
 */
#include "engine/app/WindowPainter.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/app/PixelCopy.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/backend/Sdl.h"
#include "engine/render/backend/SoftwarePainter.h"

namespace purrlark {
namespace {

// A Rect holds two corners where SDL wants a corner and a size: (240, 0) and (1680, 1080) become
// {240, 0, 1440, 1080}.
SDL_Rect ToSdl(const Rect& area) {
    return {ToInt(area.min.x), ToInt(area.min.y), ToInt(area.Size().x), ToInt(area.Size().y)};
}

// All four numbers count, so a picture that has moved without changing size is painted anew too.
bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// SDL names these formats from the highest byte down, so blue is in the lowest byte here, where a
// picture has red. The top byte is alpha or unused.
bool HasSwappedFormat(const SDL_Surface& surface) {
    const std::uint32_t format = surface.format->format;
    return format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
}

bool HasSameFormat(const SDL_Surface& surface) {
    const std::uint32_t format = surface.format->format;
    return format == SDL_PIXELFORMAT_XBGR8888 || format == SDL_PIXELFORMAT_ABGR8888;
}

/// Whether the surface is one of the usual formats of a window, which are copied here as SDL's general blitter takes
/// several times as long, and may be written at any time.
bool IsCopiedDirectly(SDL_Surface& surface) {
    // The pixels of a surface that must be locked may not be touched outside a lock, so such a one
    // is left to SDL.
    return (HasSwappedFormat(surface) || HasSameFormat(surface)) && !SDL_MUSTLOCK(&surface);
}

/// Copies a part of the picture, whose pixels hold red in their lowest byte, to the same size at `to` in the window's
/// surface.
void Copy(const Bitmap& picture, const SDL_Rect& from, SDL_Surface& surface, SDL_Rect to) {
    const bool isSame = HasSameFormat(surface);
    // The loop below does no clipping, so a part that sticks out on either side has to go through
    // SDL, which clips. At x 780 a part 40 wide ends at 820, too far for a surface 800 wide.
    const bool isInside = to.x >= 0 && to.y >= 0 && to.x + from.w <= surface.w && to.y + from.h <= surface.h &&
                          from.x >= 0 && from.y >= 0 && from.x + from.w <= picture.width &&
                          from.y + from.h <= picture.height;
    // The surface made here borrows the picture's pixels and is gone before the return. Its format
    // has no alpha, so SDL replaces what is in the window rather than blending with it.
    if (!IsCopiedDirectly(surface) || !isInside) {
        // SDL only reads the source of a blit.
        const auto source =
            Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels.data()), picture.width,
                                                   picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_XBGR8888),
                "make a picture");
        SDL_BlitSurface(source.get(), &from, &surface, &to);
        return;
    }
    for (int row = 0; row < from.h; ++row) {
        const std::uint32_t* source = picture.Row(from.y + row) + from.x;
        // The pitch is in bytes and may be more than four times the width, so rows are counted in
        // bytes before the cast back to pixels. With a pitch of 3200, row 2 starts 6400 bytes in.
        auto* target = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                        static_cast<std::ptrdiff_t>(to.y + row) * surface.pitch) +
                       to.x;
        if (isSame) {
            std::memcpy(target, source, static_cast<std::size_t>(from.w) * sizeof(std::uint32_t));
        } else {
            CopySwappingRedAndBlue(source, target, from.w);
        }
    }
}

class GpuTexture final : public Texture {
public:
    GpuTexture(SDL_Renderer* renderer, int width, int height, bool& changes)
        : changed(changes),
          handle(Own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height),
                     "make a texture")) {
        // The result is the source plus the ground times one minus the source's alpha, so colours
        // must already be multiplied by their alpha. Half-covered white, 0.5 in all four channels,
        // over white gives 0.5 + 0.5 = 1. SDL's usual blending would multiply once more and give
        // 0.75, a dark fringe.
        constexpr SDL_BlendFactor Source = SDL_BLENDFACTOR_ONE;
        constexpr SDL_BlendFactor Ground = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        constexpr SDL_BlendOperation Add = SDL_BLENDOPERATION_ADD;
        SDL_SetTextureBlendMode(handle.get(), SDL_ComposeCustomBlendMode(Source, Ground, Add, Source, Ground, Add));
        SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    }

    // The bitmap's rows lie one after another without gaps, hence a pitch of four bytes a pixel.
    void Write(const Bitmap& bitmap, int x, int y) override {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(handle.get(), &area, bitmap.pixels.data(), bitmap.width * 4);
        // A mesh names its textures but not their pixels, so without this a frame with new pixels
        // in an old texture would be taken for the last one and skipped.
        changed = true;
    }

    /// The painter's, which outlives it.
    bool& changed;
    // SDL frees a renderer's textures along with it, so this must be released before the painter
    // is.
    SdlPtr<SDL_Texture> handle;
};

class GpuPainter final : public WindowPainter {
public:
    explicit GpuPainter(SdlPtr<SDL_Renderer> accelerated) : renderer(std::move(accelerated)) {}

    std::unique_ptr<Texture> MakeTexture(Bitmap bitmap) override {
        auto texture = std::make_unique<GpuTexture>(renderer.get(), bitmap.width, bitmap.height, isStale);
        texture->Write(bitmap, 0, 0);
        return texture;
    }

    void RepaintAll() override { isStale = true; }

    /// Shows nothing new when the frame is the last one again.
    void Paint(const Mesh& mesh) override {
        const SDL_Rect area = ToSdl(viewport);
        // The exchange stands first so that the flag is cleared whichever way the test goes. A
        // texture written after this frame sets it again for the next.
        if (!std::exchange(isStale, false) && area == shownArea && IsShown(mesh)) {
            return;
        }
        shownArea = area;
        // Copied because the comparison in the next frame needs these points after the caller has
        // moved on. Assigning reuses the memory of earlier frames.
        shown.points.assign(mesh.points.begin(), mesh.points.end());
        shown.batches.assign(mesh.batches.begin(), mesh.batches.end());
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        // Clearing ignores the viewport, so the bars around the picture turn black as well. From
        // the next call on, points count from the viewport's corner and are clipped to it.
        SDL_RenderClear(renderer.get());
        SDL_RenderSetViewport(renderer.get(), &area);
        for (const Mesh::Batch& batch : mesh.batches) {
            constexpr int Stride = sizeof(Mesh::Point);
            const Mesh::Point& first = mesh.points[static_cast<std::size_t>(batch.firstPoint)];
            // The three pointers walk the same points, each a whole Point further at every step.
            // There are no indices: every three points in a row are a triangle, so a batch of 6
            // draws two. The cast holds only for textures from this painter's MakeTexture().
            SDL_RenderGeometryRaw(renderer.get(), static_cast<GpuTexture*>(batch.texture)->handle.get(),
                                  &first.position.x, Stride, reinterpret_cast<const SDL_Color*>(&first.color), Stride,
                                  &first.uv.x, Stride, batch.pointCount, nullptr, 0, 0);
        }
        // SDL shifts mouse events by the viewport that is in force when they arrive.
        SDL_RenderSetViewport(renderer.get(), nullptr);
        SDL_RenderPresent(renderer.get());
        ++Screen::framesShown;
    }

private:
    // Sizes are compared before bytes, or memcmp could read past the shorter list. Comparing bytes
    // can take 0 and -0 for different, which costs no more than a needless frame. A new texture at
    // a freed one's address is no trap, since MakeTexture() writes to it and so marks the frame
    // stale.
    bool IsShown(const Mesh& mesh) const {
        const auto sameBatch = [](const Mesh::Batch& a, const Mesh::Batch& b) {
            return a.texture == b.texture && a.firstPoint == b.firstPoint && a.pointCount == b.pointCount;
        };
        return mesh.points.size() == shown.points.size() &&
               std::ranges::equal(mesh.batches, shown.batches, sameBatch) &&
               (mesh.points.empty() ||
                std::memcmp(mesh.points.data(), shown.points.data(), mesh.points.size() * sizeof(Mesh::Point)) == 0);
    }

    Vec2 OutputSize() const override {
        int width = 0;
        int height = 0;
        // In pixels, which on a dense display are more than the window's own units. Should the
        // call fail, the size stays zero, which Fit() can bear.
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    SdlPtr<SDL_Renderer> renderer;
    Mesh shown;
    SDL_Rect shownArea{};
    /// Set by its textures when they are written.
    bool isStale = true;
};

class SurfacePainter final : public WindowPainter {
public:
    explicit SurfacePainter(SDL_Window& target) : window(target) {
        // The callback holds this object's address, so the painter must stay where it was made.
        software.onPainted = [this](const SoftwarePainter::Area& part) {
            if (copiesAsPainted) {
                CopyToWindow(part);
            }
        };
    }

    std::unique_ptr<Texture> MakeTexture(Bitmap bitmap) override { return software.MakeTexture(std::move(bitmap)); }

    void RepaintAll() override { software.RepaintAll(); }

    /// Shows only what has changed since the last frame, and nothing when nothing has.
    void Paint(const Mesh& mesh) override {
        SDL_Rect area = ToSdl(viewport);
        // A new picture is blank. Its area then differs from the shown one as well, so the test
        // below has all of it painted.
        if (software.Size() != Size()) {
            software.picture = Bitmap(area.w, area.h);
        }
        SDL_Surface& surface = Surface();
        // SDL makes another surface when the window is resized, and that one holds nothing of
        // earlier frames.
        if (&surface != shownSurface || !(area == shownArea)) {
            software.RepaintAll();
            shownSurface = &surface;
            shownArea = area;
        }
        // Where it can, each part goes to the window as soon as it is painted, while it is still in the cache.
        copiesAsPainted = IsCopiedDirectly(surface) && area.x >= 0 && area.y >= 0 && area.x + area.w <= surface.w &&
                          area.y + area.h <= surface.h;
        // Parts may reach the window during this call, through the callback, so the surface, the
        // area and the flag must be set by now.
        software.Paint(mesh);
        if (software.Changed().empty()) {
            return;
        }
        if (software.WasWhole()) {
            const int width = surface.w;
            const int height = surface.h;
            // The bars at the left, right, top and bottom. They may reach beyond the window, as
            // SDL clips them: with a picture 1440 wide at x 240 in a window 1920 wide, the second
            // starts at 1680 and is cut at 1920.
            const std::array bars{SDL_Rect{0, 0, area.x, height}, SDL_Rect{area.x + area.w, 0, width, height},
                                  SDL_Rect{0, 0, width, area.y}, SDL_Rect{0, area.y + area.h, width, height}};
            SDL_FillRects(&surface, bars.data(), static_cast<int>(bars.size()), 0);
            if (!copiesAsPainted) {
                Copy(software.picture, {0, 0, area.w, area.h}, surface, area);
            }
            FinishCopies();
            SDL_UpdateWindowSurface(&window);
        } else {
            updates.clear();
            for (const SoftwarePainter::Area& part : software.Changed()) {
                if (!copiesAsPainted) {
                    CopyToWindow(part);
                }
                // Parts are counted from the picture's corner, and SDL wants them from the
                // window's: (10, 20) in a picture at (240, 0) is (250, 20).
                updates.push_back({area.x + part.x, area.y + part.y, part.width, part.height});
            }
            FinishCopies();
            SDL_UpdateWindowSurfaceRects(&window, updates.data(), static_cast<int>(updates.size()));
        }
        ++Screen::framesShown;
    }

private:
    SDL_Surface& Surface() const {
        // Asked for afresh each time, because a resize makes the former pointer invalid. SDL owns
        // the surface.
        SDL_Surface* surface = SDL_GetWindowSurface(&window);
        if (surface == nullptr) {
            ThrowSdlError("draw in the window");
        }
        return *surface;
    }

    /// To the same place in the window, within the shown area.
    void CopyToWindow(const SoftwarePainter::Area& part) {
        Copy(software.picture, {part.x, part.y, part.width, part.height}, *shownSurface,
             {shownArea.x + part.x, shownArea.y + part.y, part.width, part.height});
    }

    Vec2 OutputSize() const override { return {static_cast<float>(Surface().w), static_cast<float>(Surface().h)}; }

    SDL_Window& window;
    // The size is a placeholder until the first Paint() sees that it differs from the viewport's.
    SoftwarePainter software{1, 1};
    SDL_Surface* shownSurface = nullptr;
    SDL_Rect shownArea{};
    /// Whether the painter hands each part to the window as it goes, rather than all once it is done.
    bool copiesAsPainted = false;
    std::vector<SDL_Rect> updates;
};

/// Starting OpenGL only to find that there is no card behind it would double the game's start-up time and memory.
bool MayHaveGraphicsCard() {
    constexpr std::array Devices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    std::error_code error;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    return std::ranges::any_of(Devices, [&](const char* device) { return std::filesystem::exists(device, error); });
}

/// Whether the present OpenGL context is one of Mesa's stand-ins for a card.
bool IsOpenGlEmulated() {
    // Looked up through SDL, so that the program need not link to OpenGL itself.
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    const std::string_view name = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

/// Null where our own painter is the faster, unless the player has named a driver in SDL_RENDER_DRIVER.
SdlPtr<SDL_Renderer> OpenGraphicsCard(SDL_Window& window) {
    // SDL reads this hint from the environment too. A named driver skips both guesses about the
    // card, but must still report that it is accelerated, so naming SDL's software renderer leads
    // to our own painter.
    const bool isChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!isChosen && !MayHaveGraphicsCard()) {
        return nullptr;
    }
    SdlPtr<SDL_Renderer> renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    SDL_RendererInfo info{};
    const bool isAccelerated =
        renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    // The name is asked for last, since it needs the context that creating the renderer has made.
    // A renderer that is turned down is destroyed on return, which frees the window for
    // SurfacePainter: SDL does not let a window have both a renderer and a surface.
    return isAccelerated && (isChosen || !IsOpenGlEmulated()) ? std::move(renderer) : nullptr;
}

} // namespace

std::unique_ptr<WindowPainter> WindowPainter::For(SDL_Window& window) {
    // Must come before the first request for the window's surface, or SDL may put a renderer of
    // its own behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (auto renderer = OpenGraphicsCard(window)) {
        return std::make_unique<GpuPainter>(std::move(renderer));
    }
    return std::make_unique<SurfacePainter>(window);
}

void WindowPainter::Fit() {
    const Vec2 output = OutputSize();
    // The smaller ratio lets the whole design fit. Were the design 800 by 600, a window of 1000 by
    // 500 would give min(1.25, 0.833), a picture of 667 by 500 and a corner at (166, 0).
    const float scale = std::min(output.x / Camera::ScreenSize.x, output.y / Camera::ScreenSize.y);
    // At least one pixel each way, so that a window without size gives neither an empty picture
    // nor a division by zero in ToDesign().
    const Vec2 size{std::max(std::round(Camera::ScreenSize.x * scale), 1.0f),
                    std::max(std::round(Camera::ScreenSize.y * scale), 1.0f)};
    // Rounding down keeps the corner on a whole pixel. An odd pixel left over goes to the right or
    // the bottom.
    const Vec2 corner{std::floor((output.x - size.x) / 2), std::floor((output.y - size.y) / 2)};
    viewport = {corner, corner + size};
}

Vec2 WindowPainter::ToDesign(Vec2 shareOfWindow) const {
    // One ratio serves both directions, as Fit() keeps the design's shape to within rounding. In
    // the example there, the window's middle is (500, 250), less the corner (334, 250), and so
    // about (400, 300) in the design. A point on a bar comes out negative or beyond the design's
    // size.
    return (shareOfWindow * OutputSize() - viewport.min) * (Camera::ScreenSize.x / Size().x);
}

} // namespace purrlark
