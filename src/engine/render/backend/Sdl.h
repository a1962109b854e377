/*
 * Gives SDL objects owners that free them with the matching SDL call, and turns a failed creation
 * into an exception.
 */
#pragma once

#include <SDL.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace purrlark {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Call it straight after the failure, since a later SDL error replaces the message. With "open a
// window" the text begins "cannot open a window: ".
[[noreturn]] inline void ThrowSdlError(std::string_view action) {
    throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

/// Takes over what an SDL call made, or throws when it made nothing.
template <class T>
SdlPtr<T> Own(T* made, std::string_view action) {
    if (made == nullptr) {
        ThrowSdlError(action);
    }
    return SdlPtr<T>(made);
}

} // namespace purrlark
