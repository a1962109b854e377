#include "engine/render/Sprite.h"

#include <array>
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

    PURRLARK_RECORD(name, width, height, pivot, border, density)
};

struct Index {
    std::vector<IndexEntry> sprites;

    PURRLARK_RECORD(sprites)
};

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

const Sprite::Entry* Sprite::Find(std::string_view name) {
    static const auto entries = [] {
        std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> all;
        for (const IndexEntry& sprite : Content::Load<Index>("art/index.json").sprites) {
            const auto [left, top, right, bottom] = sprite.border;
            all[sprite.name] = {
                sprite.name, {sprite.width, sprite.height}, sprite.pivot, {left, top, right, bottom}, sprite.density};
        }
        return all;
    }();
    const auto found = entries.find(name);
    return found != entries.end() ? &found->second : nullptr;
}

} // namespace purrlark
