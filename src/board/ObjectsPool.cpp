/*
 * Keeps a list of copies and hands out the first inactive one, so being active is the only mark of
 * use. The constructor fills the list through Add(), and GetObject() falls back on Add() when
 * nothing is free and growth is allowed.
 */
#include "board/ObjectsPool.h"

#include <fmt/core.h>

#include <algorithm>

namespace purrlark {

ObjectsPool::ObjectsPool(Template source, int initCount, bool expandable, Object* parent, std::string_view objectName)
    : Expandable(expandable),
      original(std::move(source)),
      parentObject(Object::Create(fmt::format("Pool_{}_{}", poolsCount++, objectName), parent)) {
    for (int i = 0; i < initCount; ++i) {
        Add(original, objectName);
    }
}

Object& ObjectsPool::Add(const Template& source, std::string_view objectName) {
    const std::string name = objectName.empty() ? "Copy" : fmt::format("{}{}", objectName, Count());
    const auto buildInactive = [&source](Object& object) {
        source(object);
        object.SetActive(false);
    };
    return *pool.emplace_back(Object::Instantiate(buildInactive, name, parentObject));
}

Object* ObjectsPool::GetObject(bool autoActivate) {
    const auto free = std::ranges::find_if(pool, [](const Object* copy) { return copy && !copy->IsActive(); });
    if (free == pool.end() && !Expandable) {
        return nullptr;
    }
    Object& copy = free != pool.end() ? **free : Add(original, "");
    // Without autoActivate the copy still counts as free, so the next call can return the same one
    // until the caller activates it.
    if (autoActivate) {
        copy.SetActive(true);
    }
    return &copy;
}

} // namespace purrlark
