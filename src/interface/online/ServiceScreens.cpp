#include "interface/online/ServiceScreens.h"

#include "data/localization/LocalizationManager.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "interface/online/AchievementCatalog.h"
#include "interface/panels/PanelControler.h"
#include "interface/sound/InterfaceSound.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"

namespace purrlark {

void ServiceScreens::Wake() {
    Platform& platform = Platform::Current();
    platform.achievements.OnShowRequested.Add(this, [this] { Open(achievementsCanvas, addAchievementsPanel); });
    platform.achievements.OnUnlocked.Add(this, &ServiceScreens::AnnounceAchievement);
    platform.video.OnPlayRequested.Add(this, [this] { Open(cartoonCanvas, addCartoon); });
    Desktop::OnCopied.Add(this, [this](const std::string&) {
        Post({"icons/check_green", Localize("notice.copied"), Localize("notice.copied_text")});
    });
    DataFolder::OnWriteFailed.Add(this, [this, quietUntil = 0.0](const std::string&) mutable {
        // On a full disk nearly every move fails to save something.
        constexpr double QuietSeconds = 60;
        if (Time::RealNow() >= quietUntil) {
            quietUntil = Time::RealNow() + QuietSeconds;
            Post({"icons/warning", Localize("notice.not_saved"), Localize("notice.not_saved_text")});
        }
    });
}

void ServiceScreens::Open(Ref<Object>& canvas, const std::function<Object&(Object&)>& addPanel) {
    if (canvas) {
        canvas->DestroyNow();
    }
    canvas = Canvas::Create("ServiceCanvas", PanelControler::FirstOrder);
    OpenPanel(addPanel(*canvas));
}

void ServiceScreens::AnnounceAchievement(const std::string& id) {
    const auto entries = AchievementCatalog();
    if (const auto entry = std::ranges::find(entries, id, &AchievementEntry::id); entry != entries.end()) {
        PlayInterfaceSound(Sound::NewAchievement);
        Post({entry->Medal(), Localize("achievements.unlocked"), entry->Title()});
    }
}

void ServiceScreens::Post(Notice notice) {
    if (std::ranges::find(notices, notice) != notices.end()) {
        return;
    }
    notices.push_back(std::move(notice));
    if (notices.size() == 1) {
        StartRoutine(ShowNotices());
    }
}

Routine ServiceScreens::ShowNotices() {
    for (; !notices.empty(); notices.pop_front()) {
        const Ref<Object> canvas = Canvas::Create("NoticeCanvas", noticeOrder, &object());
        addNotice(*canvas, notices.front());
        co_await RealSeconds(Notice::Length);
        canvas->Destroy();
    }
}

} // namespace purrlark
