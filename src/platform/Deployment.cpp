#include "platform/Deployment.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"

namespace purrlark {

Deployment Deployment::Load() {
    constexpr std::string_view OverrideName = "Deployment.json";

    auto shipped = LoadSettings<Deployment>("Deployment");
    if (!DataFolder::IsOpen() || !DataFolder::Exists(OverrideName)) {
        return shipped;
    }
    // The player writes this file by hand, so a faulty one stays where it is, and a key at fault costs only itself.
    try {
        const std::filesystem::path path = DataFolder::Path(OverrideName);
        std::vector<std::string> faults;
        Deployment overridden = FromSave(ReadFile(path), path.string(), faults, shipped);
        // No file system holds such a folder, and every message that named it would be as long.
        constexpr std::size_t LongestPath = 4096;
        if (overridden.cloudFolder.size() > LongestPath || overridden.cloudFolder.find('\0') != std::string::npos) {
            faults.push_back(fmt::format("{}: cloudFolder: is no folder", path.string()));
            overridden.cloudFolder = shipped.cloudFolder;
        }
        for (const std::string& fault : faults) {
            Log::Warning("{}", fault);
        }
        return overridden;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return shipped;
    }
}

} // namespace purrlark
