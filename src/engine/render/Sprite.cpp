/*
 * Turns a picture's name into a pointer to its entry in a catalogue that is read from
 * art/index.json at the first lookup and then kept for the whole run. Sprites compare equal when
 * they hold the same pointer, and the address of none stands for no picture.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <deque>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/storage/Content.h"

namespace purrlark {
namespace {

struct IndexEntry {
    std::string name;
    float width = 0;
    float height = 0;
    Vec2 pivot;
    std::array<float, 4> border{};
    float density = 1;
    /// Further names that it answers to.
    std::vector<std::string> keys;

    // ParticleSystem::Draw() divides by the width, so its lower bound must stay above zero.
    void Fields(Archive& archive) {
        archive.Field("name", name);
        // In pixels, no larger than a texture may be.
        PURRLARK_BOUNDED(archive, width, 1, 8192);
        PURRLARK_BOUNDED(archive, height, 1, 8192);
        // A share of the picture's size.
        PURRLARK_BOUNDED(archive, pivot, 0, 1);
        PURRLARK_BOUNDED(archive, border, 0, 8192);
        PURRLARK_BOUNDED(archive, density, 0.1, 10);
        archive.Field("keys", keys);
    }
};

struct Index {
    std::vector<IndexEntry> sprites;

    PURRLARK_RECORD(sprites)
};

// Together with std::equal_to<> this lets the map be searched by a string_view without building a
// string.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

} // namespace

const Sprite::Entry Sprite::none;

Sprite::Sprite(std::string_view name) {
    if (const Entry* found = Find(name)) {
        entry = found;
    } else {
        Log::Error("there is no sprite named \"{}\"", name);
    }
}

bool Sprite::Exists(std::string_view name) {
    return Find(name) != nullptr;
}

Vec2 Sprite::WorldSize() const {
    return Size() / Camera::PixelsPerUnit;
}

// A key shares its picture's entry, so a sprite asked for by either name is the same sprite.
const Sprite::Entry* Sprite::Find(std::string_view name) {
    struct Catalogue {
        // A deque does not move its entries as it grows, nor when the catalogue is returned, so
        // the pointers in names stay good.
        std::deque<Entry> entries;
        std::unordered_map<std::string, const Entry*, NameHash, std::equal_to<>> names;
    };
    static const Catalogue catalogue = [] {
        Catalogue all;
        for (const IndexEntry& sprite : Content::Load<Index>("art/index.json").sprites) {
            const auto [left, top, right, bottom] = sprite.border;
            const Entry& entry = all.entries.emplace_back(Entry{
                sprite.name, {sprite.width, sprite.height}, sprite.pivot, {left, top, right, bottom}, sprite.density});
            all.names[sprite.name] = &entry;
            for (const std::string& key : sprite.keys) {
                // Name() still gives the picture's own name. A key that is already in the map goes
                // over to the later picture.
                all.names[key] = &entry;
            }
        }
        return all;
    }();
    const auto found = catalogue.names.find(name);
    return found != catalogue.names.end() ? found->second : nullptr;
}

} // namespace purrlark
