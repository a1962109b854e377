#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Object.h"

namespace purrlark {

class ExpireTimer;
class KitView;
class PromoCity;

/// The map's way into the bonus city, hidden outside its window. When its countdown ends, the city's progress goes.
class PromoCityButton : public Component {
public:
    /// The invitation that the button opens, and the prize pictured on it.
    Ref<Object> promoCityPanel;
    Ref<KitView> prizeView;
    Ref<ExpireTimer> expireTimer;

    /// Nothing when the window has ended by the city's own time.
    void Initialize(const PromoCity& promoCity);
    void Deactivate() { object().SetActive(false); }
    void OpenInvitation();
    void CloseInvitation();

    /// "02, 05:10" with days left; otherwise "05:10:59".
    static std::string FormatTime(TimeSpan left);

private:
    void OnTimeEnds();

    std::string prize;
};

} // namespace purrlark
