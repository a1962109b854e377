#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace purrlark {

/// Lets a button open a web address.
class BrowserOpener : public Component {
public:
    bool platformDependMode = false;
    std::string androidURL;
    std::string iosURL;

    void OpenURL(const std::string& url) const;
    /// The first of the two addresses that is set.
    void OpenPlatformDependURL();
};

} // namespace purrlark
