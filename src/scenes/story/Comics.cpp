/*
 * Builds a comic of two pages that plays by the clock, with a full-screen button and a skip button
 * over it. The timing is fixed in advance: AddPage counts the turn of a page and the entrance of
 * its pictures from the start of the scene, and BuildComics gives StartComics the length of the
 * whole. Both buttons pass their presses to that component.
 */
#include "scenes/story/Comics.h"

#include "engine/animation/Animator.h"
#include "gameplay/boosters/GiveBonus.h"
#include "interface/story/StartComics.h"
#include "scenes/kit/Panel.h"
#include "services/sessions/SetScreenName.h"

namespace purrlark {
namespace {

constexpr int PageCount = 2;
constexpr int PicturesPerPage = 3;
constexpr float SecondsPerPicture = 3;
// Three pictures of 3 seconds and one second more make 10, so page 0 opens at 0, page 1 at 10, and
// the whole lasts 20.
constexpr float SecondsPerPage = SecondsPerPicture * PicturesPerPage + 1;
constexpr float RowHeight = 600;

void AddPage(Object& stage, int pageIndex) {
    const float opensAt = SecondsPerPage * static_cast<float>(pageIndex);
    Object& page = AddPicture(stage, "comics/page").object();
    // The first page is in place from the start. Its opensAt is 0, which the share below could not
    // be divided by.
    if (pageIndex > 0) {
        constexpr float TurnSeconds = 0.6f;
        // Keys are shares of the clip's length. For page 1 this is 1 - 0.6 / 10 = 0.94, so the
        // page slides in from a screen's width away between 9.4 and 10 seconds.
        const float share = 1 - TurnSeconds / opensAt;
        page.Add<Animator>(AnimatorController{Clip("Turn", opensAt).MoveX({{share, Camera::ScreenSize.x}, {1, 0}})});
    }
    for (int row = 0; row < PicturesPerPage; ++row) {
        // Numbers run on across the pages: row 2 of page 1 is picture 5, which pops in at 10 + 6 +
        // 0.2 = 16.2 seconds.
        const std::string number = std::to_string(pageIndex * PicturesPerPage + row);
        Object& picture =
            AddPicture(page, "comics/panel_" + number, {0, RowHeight * static_cast<float>(1 - row) + 20}).object();
        Object& caption = AddPicture(picture, "ui/pill", {0, -268}, {920, 84}).object();
        AddLabel(caption, "comics.caption_" + number, {0, 2}, {860, 64}, TextStyles::Title.Sized(36));
        PopIn(picture, opensAt + SecondsPerPicture * static_cast<float>(row) + 0.2f);
    }
}

/// A paw for whoever opens the story for the first time.
void AddReadersGift(Object& stage) {
    auto& gift = stage.Add<GiveBonus>();
    gift.type = BonusType::Paw;
    gift.count = 1;
    gift.onlyFirstTime = true;
    gift.playerPrefsParamName = "StoryGiftGiven";
}

} // namespace

void BuildComics() {
    Object& stage = Canvas::Create("Comics", 0);
    stage.Add<SetScreenName>();
    AddReadersGift(stage);
    for (int page = 0; page < PageCount; ++page) {
        AddPage(stage, page);
    }

    auto& comics = stage.Add<StartComics>();
    comics.animationLength = SecondsPerPage * PageCount;

    auto& screen = AddBox(stage, "ComicsScreen", {}, Camera::ScreenSize).Add<Button>();
    screen.squashes = false;
    screen.onClick.Wire(comics, &StartComics::ShowButtonIfSceneIsReady);
    comics.hiddenButton = screen.object();

    Button& skip = AddButton(stage, "SkipComics", "comics.skip", {290, 860}, Tone::Orange, {440, 126}, "icons/skip");
    skip.onClick.Wire(comics, &StartComics::Skip);
    skip.object().SetActive(false);
    PopIn(skip.object());
    comics.skipButton = skip.object();
}

} // namespace purrlark
