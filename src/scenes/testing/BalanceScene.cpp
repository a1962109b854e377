/*
 * Builds the balancing tool and the small notice that reports on sending test results. The scene
 * sets up its services first, because no earlier scene may have done so, and then lays out a form
 * whose fields and buttons all belong to one TestingScene component. The notice is separate: it is
 * added to another panel, and only when the debug settings ask for it.
 */
#include "scenes/testing/BalanceScene.h"

#include "data/debug/DebugControlled.h"
#include "data/progress/SerializeManager.h"
#include "engine/storage/Settings.h"
#include "engine/ui/InputField.h"
#include "scenes/PersistentServices.h"
#include "scenes/kit/Panel.h"
#include "testing/TestingDataProgressPanel.h"
#include "testing/TestingScene.h"
#include "testing/TestingSystem.h"

namespace purrlark {
namespace {

InputField& AddField(Object& form, const std::string& name, std::string labelKey, std::string value, int row) {
    // Rows lie 135 apart from 430 downwards, so row 0 is at 430 and row 4 at -110. A sixth row
    // would land at -245, on top of the message.
    const float y = 430 - 135 * static_cast<float>(row);
    AddLabel(form, std::move(labelKey), {-140, y}, {520, 110}, TextStyles::Body.Aligned(Align::Start));
    InputField& field = AddInputField(form, name, {270, y}, {260, 100});
    field.SetValue(std::move(value));
    return field;
}

} // namespace

void BuildBalanceScene() {
    AddPersistentServices();
    // A testing system from an earlier visit is kept along with its state. Only the first visit
    // makes one and loads its settings.
    if (!TestingSystem::instance) {
        Object::Create("TestingSystem").Add<TestingSystem>().commonSettings =
            LoadSettings<TestingSystemSettings>("TestingSystemSettings");
    }
    Object::Create("Progress").Add<SerializeManager>();

    Object& canvas = Canvas::Create("Canvas", CanvasOrder::Hud);
    AddPicture(canvas, "story/title");
    const Panel panel = AddPanel(canvas, "BalancePanel",
                                 {.heading = "balance.title",
                                  .size = {940, 1300},
                                  .ribbon = Ribbon::Blue,
                                  .hasCloseButton = false,
                                  .hasPeekingCat = true});

    auto& form = panel.root.Add<TestingScene>();
    // Every field starts with a value, so the form can be used without typing. Values are text
    // here, numbers included.
    form.levelIndexField = AddField(panel.body, "LevelIndex", "balance.level", "1", 0);
    form.defeatPercentField = AddField(panel.body, "DefeatPercent", "balance.defeats", "20", 1);
    form.stepsModifierField = AddField(panel.body, "StepsModifier", "balance.steps", "1", 2);
    form.starsModifierField = AddField(panel.body, "StarsModifier", "balance.stars", "1", 3);
    form.timeScaleOnNotTimeLevels = AddField(panel.body, "TimeScale", "balance.speed", "1", 4);
    form.messageText = AddText(panel.body, "Message", "", {0, -225}, {800, 90}, TextStyles::Note);

    AddButton(panel.body, "StartTesting", "balance.play", {0, -350}, Tone::Green, {700, 140})
        .onClick.Wire(form, &TestingScene::StartTesting);
    AddButton(panel.body, "ImportAndCalculate", "balance.import", {0, -510}, Tone::Orange, {700, 140})
        .onClick.Wire(form, &TestingScene::ImportAndCalculate);
    // No button leads to this panel, so it is switched on here, last, when the form has all its
    // fields.
    panel.root.SetActive(true);
}

void AddTestResultNotice(Object& parent) {
    // The setting is read once, while the parent is being built. Changing it later neither adds
    // nor removes a notice.
    if (!DebugControlled::settings.autoSendTestingDatas) {
        return;
    }
    Object& notice = AddBox(parent, "TestResultNotice", {0, -900});
    // The three texts lie on the same spot, so only one may be active at a time. The notice starts
    // with the waiting text, and the other two are switched off below.
    const auto addText = [&](std::string key) -> Object& {
        return AddLabel(notice, std::move(key), {}, {1000, 70}, TextStyles::Caption).object();
    };
    auto& panel = notice.Add<TestingDataProgressPanel>();
    panel.waitText = addText("balance.sending");
    panel.successText = addText("balance.sent");
    panel.savedLocalText = addText("balance.kept");
    panel.successText->SetActive(false);
    panel.savedLocalText->SetActive(false);
}

} // namespace purrlark
