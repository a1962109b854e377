/*
 * Builds the help panel: a page that explains one topic, above a scrolling grid of entries.
 * AddHelpPanel gives HelpPanel the two places and two functions, BuildEntry for a grid cell and
 * BuildHelpPage for a page, and calls neither itself. A page shows either a move, as boards before
 * and after with a hand acting it out, or a guest at the table with an order. Tiles, pictures and
 * the hand all get their positions from CellCentre.
 */
#include "scenes/panels/Help.h"

#include "engine/animation/Animator.h"
#include "engine/storage/Settings.h"
#include "engine/ui/ScrollView.h"
#include "interface/help/HelpPanel.h"
#include "interface/help/HelpPanelButton.h"
#include "interface/utilities/AspectScalers.h"
#include "scenes/kit/Panel.h"

namespace purrlark {
namespace {

constexpr float Cell = 74;
// Leaves room for the arrow between boards of up to four columns: such a card is 4 * 74 + 34 = 330
// wide and ends 63 from the middle, while the arrow reaches 38. With five columns it would end at
// 26.
constexpr float BoardX = 228;
constexpr float StageY = 40;
constexpr Vec2 EntrySize{152, 152};

// Turns a column and a row into a place about the board's middle; y is reversed because rows count
// downwards. On a board of 3 by 3, {0, 0} gives {-74, 74}, the top left. The first row sets the
// width, so the board must not be empty.
Vec2 CellCentre(const HelpTutorial::Board& board, Vec2 cell) {
    const Vec2 last{static_cast<float>(board.at(0).size() - 1), static_cast<float>(board.size() - 1)};
    return (cell - last / 2) * Vec2{Cell, -Cell};
}

Object& AddBoard(Object& page, const HelpTutorial::Board& cells, float x) {
    // Doubling the first centre spans all the centres, and one more cell adds the outer halves:
    // 148 + 74 = 222 for three cells.
    const Vec2 size = CellCentre(cells, {}) * Vec2{-2, 2} + Vec2{Cell, Cell};
    Object& board = AddPicture(page, "ui/card", {x, StageY}, size + Vec2{34, 46}).object();
    Object& grid = AddBox(board, "Grid", {0, 6});
    for (int row = 0; row < std::ssize(cells); ++row) {
        for (int column = 0; column < std::ssize(cells[row]); ++column) {
            const Vec2 centre = CellCentre(cells, {static_cast<float>(column), static_cast<float>(row)});
            Image& tile = AddIcon(grid, "ui/rounded", centre, Cell - 2);
            tile.color = Color::Hex((row + column) % 2 == 0 ? 0xf6dcb4 : 0xfcebd0);
            tile.borderScale = 0.3f;
            // Puts the tiles behind the pictures of all cells, so that a picture larger than its
            // cell is not cut off by the next tile.
            tile.order = -1;
            for (const Sprite& layer : cells[row][column].layers) {
                // A picture 112 wide comes out at 74 and just fills the cell.
                Image& picture = AddPicture(grid, layer.Name(), centre, layer.Size() * (Cell / 112));
                picture.color = layer.Name().starts_with("fx/") ? Color::Hex(0xffb42e) : Color{};
            }
        }
    }
    grid.Add<RenderGroup>(0);
    // The grid is returned and not the card, because CellCentre counts from the grid's middle,
    // which lies 6 higher.
    return grid;
}

void AddHand(Object& grid, Vec2 from, Vec2 to) {
    Object& hand = grid.AddChild("Hand", from);
    hand.SetScale(0.48f);
    hand.SetRotation(20);
    hand.Add<SpriteRenderer>(Sprite("icons/hand"));
    // The hand presses by 0.28, travels from 0.3 to 0.6 and then lifts. It has faded by 0.9, so
    // its jump back to the start is not seen. When one cell is touched, the distance is 0 and the
    // hand only taps.
    const Clip gesture = Clip("Gesture", 1.8f)
                             .Fade({{0, 0}, {0.12f, 1}, {0.75f, 1}, {0.9f, 0}})
                             .Scale({{0.1f, 1.15f}, {0.28f, 0.9f}, {0.62f, 0.9f}, {0.75f, 1.1f}})
                             .MoveX({{0.3f, 0}, {0.6f, to.x - from.x}})
                             .MoveY({{0.3f, 0}, {0.6f, to.y - from.y}})
                             .Loop();
    hand.Add<Animator>(AnimatorController{gesture}, Animator::Timing::Real);
}

void AddMove(Object& page, const HelpTutorial& tutorial) {
    AddBoard(page, tutorial.after, BoardX);
    Object& before = AddBoard(page, tutorial.before, -BoardX);
    AddIcon(page, "icons/arrow_right", {0, StageY}, 76).color = Palette::Gold;
    if (!tutorial.touch.empty()) {
        AddHand(before, CellCentre(tutorial.before, tutorial.touch.front()),
                CellCentre(tutorial.before, tutorial.touch.back()));
    }
}

void AddGuest(Object& page, const HelpTutorial& tutorial) {
    Object& table = page.AddChild("Table", {-120, StageY - 115});
    table.SetScale(0.9f);
    const std::string& guest = tutorial.guest;
    Object& face = table.AddChild("Face");
    face.Add<SpriteRenderer>(Sprite(guest + "/pleasant"));
    face.Add<Animator>(AnimatorController{Clip("Moods", 2.4f).Frames({guest + "/pleasant", guest + "/joy"}).Loop()},
                       Animator::Timing::Real);
    AddPicture(table, "ui/button_orange", {133, -26}, {800, 64}).color = Color::Hex(0xd9b8a0);
    table.AddChild("Paws").Add<SpriteRenderer>(Sprite(guest + "/paws"));

    Object& bubble = AddPicture(page, "ui/bubble", {200, StageY + 50}, {250, 210}).object();
    AddPicture(bubble, "ui/bubble_tail", {-131, 0}).object().SetRotation(-90);
    AddIcon(bubble, tutorial.order.Name(), {0, 5}, 140);
    Bob(bubble, 6);
}

void BuildEntry(Object& entry) {
    auto& button = entry.Add<HelpPanelButton>();
    entry.Add<UiRect>(EntrySize);
    entry.Add<Image>(Sprite("ui/card"));
    button.thisButton = entry.Add<Button>();
    // The sound belongs to the panel above, so the entry must already hang in the panel's tree
    // when this runs.
    button.thisButton->onClick.Wire(*entry.GetInParents<PanelControler>(), &PanelControler::ButtonClickSound);
    button.highlight = AddPicture(entry, "ui/card_gold", {}, EntrySize);
    button.image = AddSlot(entry, "Sprite", {0, 5}, {104, 104});
    button.blockImage = AddIcon(entry, "icons/lock", {0, 5}, 76);
    button.blockImage->color.a = 0.55f;
}

} // namespace

void BuildHelpPage(Object& page, const HelpPanelButtonElement& element) {
    const HelpTutorial& tutorial = element.tutorialPrefab;
    AddLabel(page, element.name, {0, 280}, {820, 76}, TextStyles::Title);
    tutorial.guest.empty() ? AddMove(page, tutorial) : AddGuest(page, tutorial);
    AddLabel(page, tutorial.textKey, {0, -245}, {840, 190}, TextStyles::Body.Sized(40));
    PopIn(page);
}

Object& AddHelpPanel(Object& canvas) {
    const Panel panel =
        AddPanel(canvas, "HelpPanel",
                 {.heading = "help.heading", .size = {1000, 1560}, .ribbon = Ribbon::Purple, .position = {0, -60}});
    auto& help = panel.root.Add<HelpPanel>();
    help.settings = LoadSettings<HelpPanelSettings>("HelpPanelSettings");
    help.placeForTutorial = AddBox(panel.body, "Page", {0, 330});
    // The page's text ends at 330 - 245 - 95 = -10, and the grid begins below it at -385 + 325 =
    // -60.
    help.placeForButtons =
        AddScrollGrid(panel.body, "Entries", {0, -385}, {880, 650}, 5, EntrySize, 14).content->object();
    help.placeForButtons->Add<GridLayoutGroupAspectScaler>().scaleMultiplier = 1.04f;
    help.buttonPrefab = BuildEntry;
    help.buildTutorial = BuildHelpPage;
    return panel.root;
}

} // namespace purrlark
