#pragma once

#include <list>
#include <tuple>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "engine/render/backend/Painter.h"

namespace purrlark {

/// Where a picture lies in a texture. Without a texture there is nothing to draw.
struct TextureRegion {
    Texture* texture = nullptr;
    /// The texture places of the picture's bottom left corner, and from there to its top right.
    Vec2 origin;
    Vec2 span;
};

/// Loads pictures as they are first drawn. Small ones share atlas pages, each in a few sizes so that it stays smooth
/// when shrunk; large ones have a texture each. A region is good until the next EndFrame(), and after that for as long
/// as Releases() stays the same.
class TextureCache {
public:
    struct Glyph {
        TextureRegion region;
        Rect bounds;
    };

    /// Screen's requests from before it was made are for textures that it never held.
    explicit TextureCache(Painter& owner);

    /// `magnification` is the target's pixels per design pixel of the sprite. No sprite gives plain white.
    TextureRegion Find(Sprite sprite, float magnification, bool isGrey);
    Glyph FindGlyph(char32_t character, int size, float outline);

    /// Frees what has been unused for longest while there is too much, or all that is unused when Screen asks.
    void EndFrame();

    /// Counts the textures let go. Until it moves on, a region once found stays good.
    std::int64_t Releases() const { return releases; }
    /// Counts the textures of the mesh's triangles as used in this frame, also those of triangles copied from an
    /// earlier frame, which found them then.
    void KeepUsing(const Mesh& mesh);

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        int texels;
        std::int64_t lastFrame = 0;
    };

    struct Slot {
        Page* page = nullptr;
        TextureRegion region;
        Rect bounds;
    };

    struct Shelf {
        Page* page;
        int y;
        int height;
        int usedWidth = 0;
    };

    /// The sprite's name, whose address is its identity; how often it was halved; whether it is grey.
    using SpriteKey = std::tuple<const std::string*, int, bool>;
    struct SpriteKeyHash {
        std::size_t operator()(const SpriteKey& key) const;
    };
    using GlyphKey = std::tuple<char32_t, int, float>;
    struct GlyphKeyHash {
        std::size_t operator()(const GlyphKey& key) const;
    };

    void Load(Sprite sprite, int halvings, bool isGrey);
    /// For the sprite at its own size on this painter.
    int NaturalHalvings(Sprite sprite) const;
    Slot Store(Bitmap bitmap);
    Shelf& FindShelf(int width, int height);
    Page& AddPage(Bitmap bitmap);
    const Slot& Use(const Slot& slot) const;
    void Release(const Page& page);

    Painter& painter;
    std::list<Page> pages;
    std::vector<Shelf> shelves;
    std::unordered_map<SpriteKey, Slot, SpriteKeyHash> sprites;
    /// The last sprite found, as the same one is often drawn many times running. Slots stay put until released.
    SpriteKey lastKey;
    const Slot* lastSlot = nullptr;
    std::unordered_map<GlyphKey, Slot, GlyphKeyHash> glyphs;
    std::int64_t frame = 0;
    int releasesDone = 0;
    int repacksDone = 0;
    std::int64_t releases = 0;
};

} // namespace purrlark
