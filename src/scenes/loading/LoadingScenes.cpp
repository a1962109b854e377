/*
 * Builds the two loading screens: the title screen of the start-up and the transit screen with a
 * hint card over a city's view. For the transit screen, the hint settings are loaded first and
 * each hint with a picture gets a function that draws it. The same settings then go to the card,
 * to the LevelLoading component and into the speed of the loading bar. The pictures are laid out
 * from the number of rows and columns, so hints of different shapes fit the same well.
 */
#include "scenes/loading/LoadingScenes.h"

#include <array>

#include "data/loading/GameLoading.h"
#include "data/loading/LevelLoading.h"
#include "data/loading/LoadingSceneHintObject.h"
#include "data/progress/SerializeManager.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Slider.h"
#include "interface/map/CitySelecter.h"
#include "scenes/kit/Panel.h"
#include "scenes/loading/LoadingScreen.h"

namespace purrlark {
namespace {

/// By City: each city's own view, so the player sees where the level is.
constexpr std::array Backdrops{"mapbackgrounds/back_village",   "mapbackgrounds/back_london",
                               "mapbackgrounds/back_newyork",   "mapbackgrounds/back_tokyo",
                               "mapbackgrounds/back_maplevale", "mapbackgrounds/back_paris",
                               "mapbackgrounds/back_pekin",     "mapbackgrounds/back_moscow",
                               "mapbackgrounds/back_berlin",    "mapbackgrounds/back_funfair"};

constexpr Vec2 CardSize{940, 900};
constexpr Vec2 WellSize{820, 420};

/// Pieces stand on tiles; a sign between them, such as a plus, does not.
void AddHintCell(Object& parent, Sprite sprite, Vec2 position, float side) {
    // The prefix of the sprite's name decides whether a tile is drawn, so renaming a piece's
    // picture would remove its tile.
    if (sprite.Name().starts_with("pieces/")) {
        AddPicture(parent, "ui/card", position, {side, side}).borderScale = 0.5f;
    }
    AddIcon(parent, sprite.Name(), position + Vec2{0, 3}, side * 0.8f);
}

void AddHintPrize(Object& parent, Sprite sprite, Vec2 position, float side) {
    AddRays(parent, position, side * 1.6f);
    Bob(AddIcon(parent, sprite.Name(), position, side).object(), 6);
}

/// The rows on the left and the result on the right, or whichever there is in the middle.
void BuildHintPicture(Object& root, const HintPicture& picture) {
    constexpr float PrizeSide = 220;
    constexpr float ArrowWidth = 110;
    constexpr float LargestCell = 270;
    constexpr Vec2 Room = WellSize - Vec2{80, 50};

    // This must come before the sizes are worked out: they divide by the number of rows, and the
    // largest of no rows is undefined.
    if (picture.rows.empty()) {
        AddHintPrize(root, picture.result, {}, 300);
        return;
    }
    const auto rowCount = static_cast<float>(picture.rows.size());
    const auto columnCount = static_cast<float>(std::ranges::max(picture.rows, {}, &std::vector<Sprite>::size).size());
    const float resultWidth = picture.result ? ArrowWidth + PrizeSide : 0;
    // The cell is the largest square that fits both ways in the room of 740 by 370. One row of
    // three with a result has 740 - 330 = 410 left, so the side is about 137; two rows of two
    // without a result get 185, limited by the height.
    const float side = std::min({LargestCell, Room.y / rowCount, (Room.x - resultWidth) / columnCount});
    const float halfWidth = (side * columnCount + resultWidth) / 2;

    Vec2 place{0, side * (rowCount - 1) / 2};
    for (const std::vector<Sprite>& row : picture.rows) {
        // Each row starts at the same left edge, so shorter rows are not centred. An empty sprite
        // draws nothing but still takes up its column.
        place.x = side / 2 - halfWidth;
        for (const Sprite sprite : row) {
            if (sprite) {
                AddHintCell(root, sprite, place, side);
            }
            place.x += side;
        }
        place.y -= side;
    }
    if (picture.result) {
        AddHintPrize(root, picture.result, {halfWidth - PrizeSide / 2, 0}, PrizeSide);
        // The arrow is centred in the gap between cells and prize. For one row of three, halfWidth
        // is 370: the cells end at x = 40, the arrow is at 95 and the prize at 260.
        AddIcon(root, "icons/arrow_right", {halfWidth - PrizeSide - ArrowWidth / 2, 0}, 76);
    }
}

LoadingSceneHintsSettings LoadHints() {
    auto settings = LoadSettings<LoadingSceneHintsSettings>("LoadingSceneHintsSettings");
    for (LoadingSceneHint& hint : settings.hints) {
        // A hint with neither rows nor a result keeps the imagePrefab it was loaded with. This
        // test also means that BuildHintPicture has a result to show whenever its rows are empty.
        if (!hint.picture.rows.empty() || hint.picture.result) {
            // The picture is copied into the function because settings is local and the function
            // is called after LoadHints has returned.
            hint.imagePrefab = [picture = hint.picture](Object& root) { BuildHintPicture(root, picture); };
        }
    }
    return settings;
}

void AddHintCard(Object& canvas, const LoadingSceneHintsSettings& settings) {
    Object& card = AddBox(canvas, "HintCard", {0, -10}, CardSize);
    PopIn(card);
    AddPicture(card, "ui/panel", {}, CardSize);
    AddRibbon(card, "loading.hint_heading", {0, CardSize.y / 2 - 20}, 640, Ribbon::Blue);
    AddPicture(card, "mascots/peek", {0, CardSize.y / 2 + 162});
    Object& well = AddPicture(card, "ui/well", {0, 120}, WellSize).object();

    Text& words = AddLabel(card, "hint.match_three", {0, -245}, {820, 270}, TextStyles::Body.Sized(50));
    // The component sits on the label's own object and is given the well as the place for the
    // image, so words and picture are handled together.
    auto& hint = words.object().Add<LoadingSceneHintObject>();
    hint.settings = settings;
    hint.placeForImage = well;
}

} // namespace

void BuildMainLoadingScene() {
    Object& canvas = Canvas::Create("Loading", CanvasOrder::Hud);
    canvas.Add<SerializeManager>();
    Slider& bar = AddTitleScreen(canvas, 0.5f);
    canvas.Add<GameLoading>().loadingSlider = bar;
}

void BuildTransitScene(std::string targetScene) {
    const LoadingSceneHintsSettings hints = LoadHints();

    Object& canvas = Canvas::Create("Loading", CanvasOrder::Hud);
    canvas.Add<SerializeManager>();
    // The city's index picks the view, so Backdrops must keep the order of City. An index beyond
    // the list makes at() throw.
    AddPicture(canvas, Backdrops.at(ToIndex(CitySelecter::instance->CurrentCity())));
    AddHintCard(canvas, hints);

    auto& loading = canvas.Add<LevelLoading>();
    loading.hintsSettings = hints;
    loading.sceneName = std::move(targetScene);
    // The speed is the inverse of the minimum time: 4 seconds give 0.25. The floor of 0.1 prevents
    // a division by zero and limits the speed to 10.
    loading.loadingSlider = AddLoadingBar(canvas, 0, 1 / std::max(hints.minimumLoadingTimeInSeconds, 0.1f));
}

} // namespace purrlark
