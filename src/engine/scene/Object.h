#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace purrlark {

/// Builds an object's children and components onto a fresh object. Nothing in it wakes until it has returned.
using Template = std::function<void(Object&)>;

/// A named place in the scene tree that carries components. The world owns it: it lasts until it is destroyed or its
/// scene ends.
class alignas(64) Object final : public Entity {
    // What drawing reads of every object in every frame comes first, to share as few cache lines as it can.
    bool isActiveSelf = true;
    bool isActive = true;
    bool isPersistent = false;
    bool isBeingDestroyed = false;
    float rotation = 0;
    std::vector<Object*> children;
    Vec2 position;
    Vec2 scale{1, 1};
    /// Its visuals that are live, in the order they were added.
    std::vector<Component*> liveVisuals;

public:
    std::string name;
    std::string tag;
    /// The physics layer, 0 to 31. Set it before adding a collider.
    int layer = 0;

    ~Object() override;

    static Object& Create(std::string name, Object* parent = nullptr);
    static Object& Instantiate(const Template& source, std::string name, Object* parent = nullptr);
    Object& AddChild(std::string childName, Vec2 localPosition = {});

    /// The first active object of that name anywhere, or null. It searches the whole tree: keep the result.
    static Object* Find(std::string_view name);

    /// The first component of that type on any active object, or null. It searches the whole tree: keep the result.
    template <class T>
    static T* FindComponent() {
        return Root().GetInChildren<T>();
    }

    /// The unseen parent of all top-level objects, for walking the tree.
    static Object& Root();

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// These three start with this object itself; the last two go depth first.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found != nullptr || parent == nullptr ? found : parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = Get<T>();
        for (auto child = children.begin(); found == nullptr && child != children.end(); ++child) {
            if (includeInactive || (*child)->isActiveSelf) {
                found = (*child)->GetInChildren<T>(includeInactive);
            }
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        for (Component* component : CollectComponents(includeInactive)) {
            if (auto* found = dynamic_cast<T*>(component)) {
                all.push_back(found);
            }
        }
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Those of its components that take part in drawing and are live, in the order they were added.
    const std::vector<Component*>& LiveVisuals() const { return liveVisuals; }

    // The tree

    /// Null at the top level.
    Object* Parent() const { return parent != nullptr && parent->parent != nullptr ? parent : nullptr; }
    /// Becomes the last child. It keeps its local place, or with `stayInPlace` its position in the world.
    void SetParent(Object* newParent, bool stayInPlace = false);

    /// Copy the list before a loop that adds, moves or at once destroys children.
    const std::vector<Object*>& Children() const { return children; }
    /// The first descendant of that name, active or not, or null.
    Object* FindChild(std::string_view childName) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);

    // Life

    /// The callbacks run before this returns. Deactivating stops the routines of everything below.
    void SetActive(bool active);
    bool IsActiveSelf() const { return isActiveSelf; }
    /// Active itself, and so are all its parents.
    bool IsActive() const { return isActive; }

    /// Moves it to the top level and keeps it through every change of scene.
    void Persist();

    /// With its children: at the end of the tick, or at once.
    void Destroy();
    void DestroyNow();

    // Place. Angles are in degrees, counter-clockwise.

    Vec2 Position() const { return toWorld.origin; }
    void SetPosition(Vec2 worldPosition);
    Vec2 LocalPosition() const { return position; }
    void SetLocalPosition(Vec2 localPosition);
    float Rotation() const { return rotation; }
    void SetRotation(float localAngle);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 localScale);
    void SetScale(float localScale) { SetScale({localScale, localScale}); }
    const Affine& ToWorld() const { return toWorld; }

private:
    friend class Component;
    friend class World;

    struct Key {};

public:
    /// Only Create() has the key.
    explicit Object(Key) {}

private:
    Component& Attach(std::unique_ptr<Component> component);
    void Detach(const Component& component);

    std::vector<Component*> CollectComponents(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& into) const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void RefreshPlace();
    void RefreshLiveVisuals();
    void Bury();

    /// An object owns itself from Create() until it is buried, when the world takes it over for the rest of the tick.
    std::unique_ptr<Object> self;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Component*> moveWatchers;
    Affine toWorld;
};

} // namespace purrlark
