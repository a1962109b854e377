#include "interface/online/ServiceScreens.h"

#include "data/localization/LocalizationManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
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
    Scenes::OnLoaded.Add(this, [this](const std::string& scene, LoadMode) {
        // A scene of another layout may have come in under it.
        if (announcementCanvas) {
            ShowAnnouncementAgain();
        }
        if (scene == "MainMap" && !DataFolder::IsWritable() && !std::exchange(hasToldOfUnwritableFolder, true)) {
            Warn({"icons/warning", Localize("notice.not_kept"), Localize("notice.not_kept_text")});
        }
    });
    StartRoutine(WatchForRepairs());
    Desktop::OnCopied.Add(this, [this](const std::string&) {
        Post({"icons/check_green", Localize("notice.copied"), Localize("notice.copied_text")});
    });
    DataFolder::OnWriteFailed.Add(this, [this, quietUntil = 0.0](const std::string&) mutable {
        // On a full disk nearly every move fails to save something. In a folder where nothing can be written every
        // one does, and the player is told so once.
        constexpr double QuietSeconds = 60;
        if (DataFolder::IsWritable() && Time::RealNow() >= quietUntil) {
            quietUntil = Time::RealNow() + QuietSeconds;
            Post({"icons/warning", Localize("notice.not_saved"), Localize("notice.not_saved_text")});
        }
    });
}

bool ServiceScreens::CanWarn() const {
    // The loading screens and the intro are hardly read, and a level is no place to put anything right. On the map it
    // keeps clear of the panels, which a new player's first levels lead through one after another.
    return Scenes::CurrentName() == "MainMap" && notices.empty();
}

void ServiceScreens::Open(Ref<Object>& canvas, const std::function<Object&(Object&)>& addPanel) {
    if (canvas) {
        canvas->DestroyNow();
    }
    canvas = Canvas::Create("ServiceCanvas", PanelControler::FirstOrder);
    OpenPanel(addPanel(*canvas));
}

namespace {

std::string ListTitles(const std::vector<std::string>& titles) {
    constexpr std::size_t Named = 2;
    std::string list;
    for (std::size_t index = 0; index < std::min(titles.size(), Named); ++index) {
        list += (index == 0 ? "" : ", ") + titles[index];
    }
    return titles.size() > Named ? list + ", …" : list;
}

} // namespace

void ServiceScreens::AnnounceAchievement(const std::string& id) {
    const auto entries = AchievementCatalog();
    const auto entry = std::ranges::find(entries, id, &AchievementEntry::id);
    if (entry == entries.end()) {
        return;
    }
    if (!announcement) {
        announcement = Notice{entry->Medal(), Localize("achievements.unlocked"), entry->Title(), {entry->Title()}};
        StartRoutine(ShowAnnouncement());
        return;
    }
    if (std::ranges::find(announcement->achievements, entry->Title()) != announcement->achievements.end()) {
        return;
    }
    announcement->achievements.push_back(entry->Title());
    announcement->heading = Localize("achievements.unlocked_many");
    announcement->text = ListTitles(announcement->achievements);
    if (announcementCanvas) {
        ShowAnnouncementAgain();
    }
}

void ServiceScreens::ShowAnnouncementAgain() {
    refreshNotice(*announcementCanvas, *announcement);
    announcementEnds = Time::RealNow() + Notice::Length * (1 - Notice::Arrival);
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

void ServiceScreens::Warn(Notice notice) {
    if (std::ranges::find(warnings, notice) != warnings.end()) {
        return;
    }
    warnings.push_back(std::move(notice));
    if (warnings.size() == 1) {
        StartRoutine(ShowWarnings());
    }
}

Routine ServiceScreens::WatchForRepairs() {
    constexpr RealSeconds Poll{0.5f};
    while (true) {
        co_await Poll;
        // Those found while loading are taken on the first map; one found in a level waits for the next.
        if (CanWarn() && !DataFolder::TakeRepaired().empty()) {
            Warn({"icons/warning", Localize("notice.mended"), Localize("notice.mended_text")});
        }
    }
}

// One that goes from view, under a panel or in another scene, comes back on the map until it has been tapped there.
Routine ServiceScreens::ShowWarnings() {
    constexpr RealSeconds Poll{0.2f};
    for (; !warnings.empty(); warnings.pop_front()) {
        while (!CanWarn()) {
            co_await Poll;
        }
        const Ref<Object> canvas = Canvas::Create("WarningCanvas", noticeOrder, &object());
        isWarningTapped = false;
        addWarning(*canvas, warnings.front()).onClick.Add(this, [this] { isWarningTapped = true; });
        while (!isWarningTapped) {
            canvas->SetActive(CanWarn());
            co_await Poll;
        }
        canvas->Destroy();
    }
}

// Under an open panel it would be dimmed and soon gone unread: it waits for the panels to close, and whenever one opens
// over it, it is held up again once that has closed.
Routine ServiceScreens::ShowAnnouncement() {
    constexpr RealSeconds Poll{0.2f};
    while (!PanelControler::Shown().empty()) {
        co_await Poll;
    }
    PlayInterfaceSound(Sound::NewAchievement);
    announcementCanvas = Canvas::Create("AnnouncementCanvas", announcementOrder, &object());
    addNotice(*announcementCanvas, *announcement);
    for (announcementEnds = Time::RealNow() + Notice::Length; Time::RealNow() < announcementEnds;) {
        co_await RealSeconds(std::min(Poll.seconds, static_cast<float>(announcementEnds - Time::RealNow())));
        if (!PanelControler::Shown().empty()) {
            while (!PanelControler::Shown().empty()) {
                co_await Poll;
            }
            ShowAnnouncementAgain();
        }
    }
    announcementCanvas->Destroy();
    announcementCanvas = Ref<Object>();
    announcement.reset();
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
