/*
 * Starts a saved game with a deployment file, can move it to a scene with nothing in it, and runs
 * routines by ticking the game.
 */
#include "support/OnlineTest.h"

#include "data/localization/LocalizationManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "platform/Platform.h"

namespace purrlark {

void OnlineTest::Launch() {
    // Written first, so that the file is there when PrepareSave starts the game.
    WriteFileAtomically(options.dataDir / "Deployment.json", deployment.dump());
    PrepareSave(1);
}

Object& OnlineTest::Boot() {
    Launch();
    game().UntilScene("MainLoading");
    Scenes::Register("Empty", [] {});
    Scenes::Load("Empty");
    game().UntilScene("Empty");
    return Canvas::Create("Test", 0);
}

void OnlineTest::Await(Routine routine) {
    const RoutineHandle handle = Platform::Current().StartRoutine(std::move(routine));
    game().Until([&] { return !handle.IsRunning(); }, "a routine");
}

bool OnlineTest::Shows(std::string_view textKey) {
    // Matches a whole text, not a part of one.
    return std::ranges::count(VisibleTexts(), Localize(textKey)) > 0;
}

} // namespace purrlark
