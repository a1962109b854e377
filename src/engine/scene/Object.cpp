/*
 * Keeps the scene tree, in which each object stores its own local place and activity next to the
 * results worked out from its parent's. A setter changes the local value and then refreshes the
 * results from parent to child through the subtree. Changes of activity first update the flags of
 * the whole subtree and only then run component callbacks. Create() makes an object its own owner,
 * and Bury() ends that by handing it to the World.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace purrlark {
namespace {

Object* FindBelow(const Object& top, std::string_view name, bool includeInactive) {
    for (Object* child : top.Children()) {
        // Skipping an inactive child skips everything below it too. Otherwise a child's
        // descendants are searched before its next sibling.
        if (!includeInactive && !child->IsActiveSelf()) {
            continue;
        }
        if (Object* found = child->name == name ? child : FindBelow(*child, name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    auto created = std::make_unique<Object>(Key{});
    Object& object = *created;
    // Nothing else owns the object, as the parent's list holds plain pointers. It lives until
    // Bury() moves this pointer out.
    object.self = std::move(created);
    object.name = std::move(name);
    object.parent = parent != nullptr && !parent->IsDestroyed() ? parent : &Root();
    object.parent->children.push_back(&object);
    object.isActive = object.parent->isActive;
    object.toWorld = object.parent->toWorld;
    return object;
}

Object& Object::Instantiate(const Template& source, std::string name, Object* parent) {
    Object& object = Create(std::move(name), parent);
    World::Current().Build([&] { source(object); });
    return object;
}

Object& Object::AddChild(std::string childName, Vec2 localPosition) {
    Object& child = Create(std::move(childName), this);
    child.SetLocalPosition(localPosition);
    return child;
}

Object* Object::Find(std::string_view name) {
    return FindBelow(Root(), name, false);
}

Object& Object::Root() {
    return World::Current().root;
}

Object* Object::FindChild(std::string_view childName) const {
    return FindBelow(*this, childName, true);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.owner = this;
    attached.serial = ++World::Current().componentCount;
    // A component added by a last callback is retired before it could wake, so the Refresh() below
    // does nothing.
    if (isBeingDestroyed) {
        attached.Retire();
    }
    attached.Refresh();
    return attached;
}

void Object::Detach(const Component& component) {
    const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Handed over instead of deleted, because the component may be running the very callback that
    // destroys it.
    World::Current().deadComponents.push_back(std::move(*found));
    components.erase(found);
}

std::vector<Component*> Object::CollectComponents(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(includeInactive, all);
    return all;
}

void Object::CollectComponents(bool includeInactive, std::vector<Component*>& into) const {
    for (const auto& component : components) {
        into.push_back(component.get());
    }
    for (const Object* child : children) {
        if (includeInactive || child->isActiveSelf) {
            child->CollectComponents(includeInactive, into);
        }
    }
}

void Object::SetParent(Object* newParent, bool stayInPlace) {
    if (isBeingDestroyed) {
        return;
    }
    std::erase(parent->children, this);
    parent = newParent != nullptr && !newParent->IsDestroyed() ? newParent : &Root();
    parent->children.push_back(this);
    // Position() still gives the old place here, as toWorld is not refreshed until the call. Moved
    // from (5, 0) to under a plain parent at (3, 0), it gets the local position (2, 0). Rotation
    // and scale stay local either way.
    SetLocalPosition(stayInPlace ? parent->toWorld.InversePoint(Position()) : position);
    RefreshActivity();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    if (std::erase(siblings, this) > 0) {
        // The index counts the siblings without this one. In A, B, C, moving A to 2 leaves B, C
        // and gives B, C, A; 7 is clamped to 2 and does the same.
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    }
}

void Object::SetActive(bool active) {
    isActiveSelf = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // Callbacks run in the order the components were added to the world, whatever their places in
    // the tree.
    std::ranges::sort(affected, {}, &Component::serial);
    if (!isActive) {
        std::ranges::for_each(affected, &Component::StopAllRoutines);
    }
    std::ranges::for_each(affected, &Component::Refresh);
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = isActiveSelf && parent->isActive && !IsDestroyed();
    // An object whose activity is unchanged leaves everything below it unchanged, so the walk
    // stops here.
    if (std::exchange(isActive, active) == active) {
        return;
    }
    for (const auto& component : components) {
        affected.push_back(component.get());
    }
    for (Object* child : children) {
        child->PropagateActivity(affected);
    }
}

void Object::Persist() {
    isPersistent = true;
    if (Parent() != nullptr) {
        SetParent(nullptr, true);
    }
}

void Object::Destroy() {
    World::Current().doomedObjects.emplace_back(this);
}

void Object::DestroyNow() {
    if (!isBeingDestroyed) {
        World::Current().DestroyTogether({this});
    }
}

void Object::RefreshLiveVisuals() {
    // Built anew instead of appended to, since a component enabled late must still come in the
    // order added.
    liveVisuals.clear();
    for (const auto& component : components) {
        if (component->isVisual && component->isLive) {
            liveVisuals.push_back(component.get());
        }
    }
}

void Object::Bury() {
    if (!self) {
        return;
    }
    isBeingDestroyed = true;
    isActive = false;
    // Anything that the last callbacks added has not been retired yet.
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Indexing with a fresh size allows a callback to add components, which may move the
        // vector's storage. Retiring one twice is harmless.
        components[i]->Retire();
    }
    // The list is taken away first, because each child erases itself from its parent's list while
    // this loop runs.
    for (Object* child : std::exchange(children, {})) {
        child->Bury();
    }
    std::erase(parent->children, this);
    Expire();
    World::Current().deadObjects.push_back(std::move(self));
}

void Object::SetPosition(Vec2 worldPosition) {
    SetLocalPosition(parent->toWorld.InversePoint(worldPosition));
}

void Object::SetLocalPosition(Vec2 localPosition) {
    position = localPosition;
    RefreshPlace();
}

void Object::SetRotation(float localAngle) {
    rotation = localAngle;
    RefreshPlace();
}

void Object::SetScale(Vec2 localScale) {
    scale = localScale;
    RefreshPlace();
}

void Object::RefreshPlace() {
    toWorld = parent->toWorld * Affine::From(position, rotation, scale);
    // Watchers already see this object's new place, but its descendants still have their old ones
    // until the loop below.
    for (Component* watcher : moveWatchers) {
        watcher->OnMoved();
    }
    for (Object* child : children) {
        child->RefreshPlace();
    }
}

} // namespace purrlark
