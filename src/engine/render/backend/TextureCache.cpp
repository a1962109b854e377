/*
 * Finds the place of sprites and glyphs in textures, loading or rasterising what is not there yet.
 * Small pictures share atlas pages, laid out in shelves, while larger ones get a page each. Every
 * slot and shelf points to its page, so a page's slots and shelves go with it. Looking something
 * up stamps its page with the frame's number, and EndFrame(), called once a frame after the
 * lookups, releases the pages longest unused when there are too many texels.
 */
#include "engine/render/backend/TextureCache.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/backend/Glyphs.h"
#include "engine/storage/Content.h"

namespace purrlark {
namespace {

constexpr int PageSide = 1024;
constexpr int LargestInAtlas = 340;
constexpr int MostHalvings = 3;
/// Filtering reads two texels across, so a picture stays smooth until it is shrunk by a little more than two.
constexpr float SmoothShrinkage = 1.15f;
/// Texels kept for a target of the design's size or less: 40 MiB.
constexpr float TexelBudget = 10 << 20;

int HalvingsFor(float pixelsPerTexel) {
    return std::clamp(ToInt(std::floor(-std::log2(pixelsPerTexel))), 0, MostHalvings);
}

// Judges the picture at full size, while Store() judges the bitmap it is given: one 600 texels
// long is large here, yet halved once, at 300, it goes into the atlas.
bool IsLarge(Sprite sprite) {
    return std::max(sprite.Size().x, sprite.Size().y) * sprite.Density() > LargestInAtlas;
}

} // namespace

TextureCache::TextureCache(Painter& owner)
    : painter(owner), releasesDone(Screen::releaseRequests), repacksDone(Screen::repackRequests) {}

TextureRegion TextureCache::Find(Sprite sprite, float magnification, bool isGrey) {
    const float pixelsPerTexel = magnification / sprite.Density();
    int halvings = sprite ? HalvingsFor(pixelsPerTexel * SmoothShrinkage) : 0;
    if (IsLarge(sprite)) {
        // Each size of these is a load of its own: one that grows from nothing must not pass through them all.
        const int limited = std::min(Screen::textureLimit, HalvingsFor(pixelsPerTexel * 0.99f));
        // At 0.5 pixels a texel the smooth choice is 0 halvings, and a texture limit of 1 or more
        // makes it 1. The cap keeps a sprite that is nearly nothing in size from asking for more
        // than one halving beyond its natural one.
        halvings = std::min(std::max(halvings, limited), NaturalHalvings(sprite) + 1);
    }
    const SpriteKey key{&sprite.Name(), halvings, isGrey};
    if (lastSlot == nullptr || key != lastKey) {
        if (const auto found = sprites.find(key); found != sprites.end()) {
            lastSlot = &found->second;
        } else {
            // A picture that fails to load keeps its empty slot, and so is reported once.
            lastSlot = &sprites.emplace(key, Slot{}).first->second;
            // Load() fills this slot through the map and may add other sizes, so the map must keep
            // its entries in place as it grows.
            Guarded([&] { Load(sprite, halvings, isGrey); });
        }
        lastKey = key;
    }
    return Use(*lastSlot).region;
}

std::size_t TextureCache::SpriteKeyHash::operator()(const SpriteKey& key) const {
    const auto [name, halvings, isGrey] = key;
    return reinterpret_cast<std::uintptr_t>(name) ^ static_cast<std::size_t>(halvings * 2 + int{isGrey}) << 48;
}

std::size_t TextureCache::GlyphKeyHash::operator()(const GlyphKey& key) const {
    const auto [character, size, outline] = key;
    return (std::size_t{character} << 32 | static_cast<std::uint32_t>(size)) ^ std::hash<float>()(outline) << 20;
}

TextureCache::Glyph TextureCache::FindGlyph(char32_t character, int size, float outline) {
    const auto [entry, isNew] = glyphs.try_emplace({character, size, outline});
    if (isNew) {
        if (const GlyphPicture glyph = RasteriseGlyph(character, size, outline); !glyph.bitmap.pixels.empty()) {
            entry->second = Store(glyph.bitmap);
            // Set after Store(), whose new slot replaces the whole entry. A glyph without pixels
            // keeps its empty slot and is not rasterised again.
            entry->second.bounds = glyph.bounds;
        }
    }
    return {Use(entry->second).region, entry->second.bounds};
}

void TextureCache::EndFrame() {
    const bool releasesAll = std::exchange(releasesDone, Screen::releaseRequests) != Screen::releaseRequests;
    // A target twice as wide as the design may keep twice the texels. A request to release all
    // leaves only what this frame used.
    const float budget = releasesAll ? 0 : TexelBudget * std::max(painter.Size().x / Camera::ScreenSize.x, 1.0f);
    const auto texels = [this] {
        return std::accumulate(pages.begin(), pages.end(), 0.0f,
                               [](float sum, const Page& page) { return sum + static_cast<float>(page.texels); });
    };
    while (texels() > budget) {
        const auto oldest = std::ranges::min_element(pages, {}, &Page::lastFrame);
        // No page has a later stamp than this frame's, so if the oldest has it, all were used now
        // and the budget is exceeded instead.
        if (oldest->lastFrame == frame) {
            break;
        }
        Release(*oldest);
    }
    if (std::exchange(repacksDone, Screen::repackRequests) != Screen::repackRequests) {
        // Each release takes away all shelves of its page, so this ends. Even pages used this
        // frame go, but large pictures, which have no shelf, stay.
        while (!shelves.empty()) {
            Release(*shelves.front().page);
        }
    }
    ++frame;
}

void TextureCache::KeepUsing(const Mesh& mesh) {
    // A mesh that is shown again without new lookups would otherwise let its pages grow old and be
    // released.
    for (Page& page : pages) {
        if (std::ranges::any_of(mesh.batches,
                                [&](const Mesh::Batch& batch) { return batch.texture == page.texture.get(); })) {
            page.lastFrame = frame;
        }
    }
}

void TextureCache::Load(Sprite sprite, int halvings, bool isGrey) {
    Bitmap bitmap = sprite ? Bitmap::Load(Content::Locate("art/" + sprite.Name() + ".png")) : Bitmap(1, 1, 0xffffffff);
    if (isGrey) {
        bitmap.MakeGrey();
    }
    // Decoding is the dear part, so a small picture is kept at once in every size from its natural one down.
    const bool keepsMany = sprite && !IsLarge(sprite);
    const int first = keepsMany ? std::min(halvings, NaturalHalvings(sprite)) : halvings;
    for (int level = 0; level <= (keepsMany ? MostHalvings : halvings); ++level) {
        if (level > 0) {
            bitmap = bitmap.Halved(); // NOLINT(bugprone-use-after-move): only the last round moves it.
        }
        const SpriteKey key{&sprite.Name(), level, isGrey};
        // Sizes kept by an earlier load are not stored twice: if 1 to 3 are there, a later request
        // for 0 adds only that one.
        if (level >= first && sprites[key].page == nullptr) {
            sprites[key] = keepsMany ? Store(bitmap) : Store(std::move(bitmap));
        }
    }
}

int TextureCache::NaturalHalvings(Sprite sprite) const {
    return HalvingsFor(painter.Size().x / Camera::ScreenSize.x / sprite.Density() * SmoothShrinkage);
}

TextureCache::Slot TextureCache::Store(Bitmap bitmap) {
    if (std::max(bitmap.width, bitmap.height) > LargestInAtlas) {
        const bool isLine = std::min(bitmap.width, bitmap.height) < 2;
        Page& page = AddPage(isLine ? bitmap.Extruded() : std::move(bitmap));
        return {&page, {page.texture.get(), {0, 1}, {1, -1}}};
    }
    const Bitmap padded = bitmap.Extruded();
    Shelf& shelf = FindShelf(padded.width, padded.height);
    const int x = std::exchange(shelf.usedWidth, shelf.usedWidth + padded.width);
    shelf.page->texture->Write(padded, x, shelf.y);
    const auto share = [](int across, int down) {
        return Vec2{static_cast<float>(across), static_cast<float>(down)} / PageSide;
    };
    // Steps over the border, so that filtering at the edge does not reach a neighbour. The height
    // is negative because v grows downwards: 30 rows on a shelf at 0 run from 31 up to 1.
    const Vec2 bottomLeft = share(x + 1, shelf.y + 1 + bitmap.height);
    return {shelf.page, {shelf.page->texture.get(), bottomLeft, share(bitmap.width, -bitmap.height)}};
}

TextureCache::Shelf& TextureCache::FindShelf(int width, int height) {
    const int shelfHeight = (height + 15) / 16 * 16;
    const auto found = std::ranges::find_if(shelves, [&](const Shelf& shelf) {
        // A picture 70 high needs 80 and takes a shelf of up to 100, so low ones do not waste tall
        // shelves.
        return shelf.height >= shelfHeight && shelf.height <= shelfHeight * 5 / 4 &&
               shelf.usedWidth + width <= PageSide;
    });
    if (found != shelves.end()) {
        return *found;
    }
    // Only the last shelf's page can have room below. With no shelves, this forces a new page.
    const int y = shelves.empty() ? PageSide : shelves.back().y + shelves.back().height;
    if (y + shelfHeight > PageSide) {
        return shelves.emplace_back(&AddPage(Bitmap(PageSide, PageSide)), 0, shelfHeight);
    }
    return shelves.emplace_back(Shelf{shelves.back().page, y, shelfHeight});
}

TextureCache::Page& TextureCache::AddPage(Bitmap bitmap) {
    // Must be read before the bitmap is moved from.
    const int texels = bitmap.width * bitmap.height;
    return pages.emplace_back(painter.MakeTexture(std::move(bitmap)), texels, frame);
}

const TextureCache::Slot& TextureCache::Use(const Slot& slot) const {
    if (slot.page != nullptr) {
        slot.page->lastFrame = frame;
    }
    return slot;
}

void TextureCache::Release(const Page& page) {
    ++releases;
    // It may point into an entry erased below. Regions found earlier may still name this page's
    // texture and must not be used afterwards.
    lastSlot = nullptr;
    const auto isOnPage = [&](const auto& entry) { return entry.second.page == &page; };
    std::erase_if(sprites, isOnPage);
    std::erase_if(glyphs, isOnPage);
    std::erase_if(shelves, [&](const Shelf& shelf) { return shelf.page == &page; });
    pages.remove_if([&](const Page& other) { return &other == &page; });
}

} // namespace purrlark
