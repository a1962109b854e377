/*
 * Gives each test its own copy of the content folder, so that settings and levels can be changed
 * without touching the originals, and moves the start time on between runs.
 */
#include "support/CalendarTest.h"

#include <fstream>

#include "data/Configurations.h"
#include "engine/storage/Settings.h"

namespace purrlark {

CalendarTest::CalendarTest() {
    std::filesystem::copy(options.content / "", contentFolder.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(contentFolder.Path() / "settings");
    options.content = contentFolder.Path();
}

void CalendarTest::UseSettings(std::string_view name, const Json& values) {
    std::ofstream(contentFolder.Path() / SettingsPath(name)) << values;
}

void CalendarTest::UseEasyLevel(int index) {
    // Throws if that level already has a file, as no option to overwrite is given.
    std::filesystem::copy(contentFolder.Path() / Configurations::LevelPath(1),
                          contentFolder.Path() / Configurations::LevelPath(index));
}

void CalendarTest::ReturnAfter(TimeSpan absence) {
    Quit();
    options.now = options.now + absence;
    AwaitMap();
}

} // namespace purrlark
