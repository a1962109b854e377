#pragma once

#include <memory>
#include <utility>

namespace purrlark {

/// The box through which a routine or callback hands a result to whoever started it. Copies share one value, which
/// lives as long as any of them: pass it by value.
template <class T>
class Container {
public:
    Container() = default;
    explicit Container(T data) : value(std::make_shared<T>(std::move(data))) {}

    T& Value() const { return *value; }

private:
    std::shared_ptr<T> value = std::make_shared<T>();
};

} // namespace purrlark
