#pragma once

#include <deque>
#include <string>

#include "engine/scene/Object.h"

namespace purrlark {

/// A card that drops in at the top of the screen for a moment. It takes no touches.
struct Notice {
    static constexpr float Length = 3.2f;

    std::string picture;
    std::string heading;
    std::string text;

    bool operator==(const Notice&) const = default;
};

/// Puts up the screens that belong to the outside services, over whichever scene is running. Each is built when it is
/// asked for, so it is always up to date and in the right language. Persistent.
class ServiceScreens : public Component {
public:
    /// Each adds a closed panel to the canvas that it is given, and returns it.
    std::function<Object&(Object&)> addAchievementsPanel;
    std::function<Object&(Object&)> addCartoon;
    std::function<void(Object&, const Notice&)> addNotice;
    int noticeOrder = 0;

private:
    void Wake() override;

    void Open(Ref<Object>& canvas, const std::function<Object&(Object&)>& addPanel);
    void AnnounceAchievement(const std::string& id);
    void Post(Notice notice);
    Routine ShowNotices();

    Ref<Object> achievementsCanvas;
    Ref<Object> cartoonCanvas;
    /// The first is on screen.
    std::deque<Notice> notices;
};

} // namespace purrlark
