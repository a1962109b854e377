#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace purrlark {

/// Something that a Ref can point at: an object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// Its memory lasts until the end of the tick, so code that destroys its own object can finish safely.
    bool IsDestroyed() const { return generations[slot] != generation; }

protected:
    Entity();
    virtual ~Entity();

    /// Empties every Ref to this.
    void Expire();

private:
    template <class T>
    friend class Ref;

    [[noreturn]] static void ThrowEmpty(const char* function);

    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;

    std::uint32_t slot;
    std::uint32_t generation;
};

/// A handle that owns nothing and reads as null once its target is destroyed. Use one for anything kept across a
/// tick or a wait. Following an empty one throws, which ends only the callback or routine that did it.
/// T may be incomplete, except where a Ref is made from a pointer or reference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::convertible_to<T*> Pointer>
    requires std::is_pointer_v<Pointer> Ref(Pointer pointer) : target(pointer) {
        if (const Entity* entity = pointer) {
            slot = entity->slot;
            generation = entity->generation;
        }
    }

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(Derived& entity) : Ref(&entity) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return target != nullptr && Entity::generations[slot] == generation ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* alive = Get();
        if (alive == nullptr) [[unlikely]] {
            Entity::ThrowEmpty(__PRETTY_FUNCTION__);
        }
        return alive;
    }

private:
    T* target = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

} // namespace purrlark
