/*
 * Gives each entity a slot and a generation number, which handles compare to learn whether their
 * target is gone.
 */
#include "engine/scene/Ref.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace purrlark {

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(0);
    }
    slot = freeSlots.back();
    freeSlots.pop_back();
    generation = generations[slot];
}

Entity::~Entity() {
    Expire();
    freeSlots.push_back(slot);
}

void Entity::Expire() {
    // Set from the entity's own number, so expiring again in the destructor changes nothing: 4
    // gives 5 both times.
    generations[slot] = generation + 1;
}

void Entity::ThrowEmpty(const char* function) {
    const std::string_view signature = function;
    throw std::logic_error(fmt::format("followed an empty handle {}", signature.substr(signature.rfind('['))));
}

} // namespace purrlark
