/*
 * Brings up content, data folder and preferences in order of dependence, and takes them down in
 * reverse.
 */
#include "engine/storage/Storage.h"

#include "engine/storage/Content.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace purrlark {

Storage::Storage(const std::filesystem::path& dataFolder, const std::filesystem::path& contentOverride) {
    Content::Root(); // Finds missing content before anything is written.
    Content::SetOverrideFolder(contentOverride);
    DataFolder::Open(dataFolder);
    Preferences::Load();
}

Storage::~Storage() {
    // Must come before Close(), as it saves only while the data folder is open.
    Preferences::Unload();
    DataFolder::Close();
    Content::SetOverrideFolder({});
}

} // namespace purrlark
