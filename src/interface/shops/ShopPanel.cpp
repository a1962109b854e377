/*
 * Gives both calls a default that throws, so that using one which the shop at hand does not
 * override fails at once.
 */
#include "interface/shops/ShopPanel.h"

#include <stdexcept>

namespace purrlark {
namespace {

constexpr const char* NotImplemented = "Вызван не реализованный метод базового класса панели!";

} // namespace

void ShopPanel::UpdateCounters() {
    throw std::logic_error(NotImplemented);
}

void ShopPanel::CheckInteractable() {
    throw std::logic_error(NotImplemented);
}

} // namespace purrlark
