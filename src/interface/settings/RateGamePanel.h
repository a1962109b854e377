#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace purrlark {

/// Asks for a rating.
class RateGamePanel : public Component {
public:
    std::string androidMarketLink;
    /// Unused.
    std::string iosMarketLink;

    /// After this the game never asks again, whether or not there is a page to open.
    void OpenMarketPage();
};

} // namespace purrlark
