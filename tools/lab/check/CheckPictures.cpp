/*
 * Checks that each picture in the index has its file, gathers the pictures' names in the
 * ContentCheck, and then loads the sprite catalogues.
 */
#include "lab/check/ContentCheck.h"

#include "data/sprites/LevelSceneBundleManager.h"
#include "data/sprites/SpritesContainer.h"

namespace purrlark {
namespace {

constexpr std::string_view IndexPath = "art/index.json";

struct Picture {
    std::string name;
    std::vector<std::string> keys;

    PURRLARK_RECORD(name, keys)
};

struct PictureIndex {
    std::vector<Picture> sprites;

    PURRLARK_RECORD(sprites)
};

/// Their names are put together as the game runs. A missing picture logs an error.
void LoadCatalogues() {
    SpritesContainer::Shipped();
    for (const City city : EnumValues<City>()) {
        LevelSceneBundleManager::GetCityBossPackage(city);
    }
    LevelSceneBundleManager::GetBusinessCatSpritesPackage();
    LevelSceneBundleManager::GetHoneyCatSpritesPackage();
    LevelSceneBundleManager::GetBirthdayCatSpritesPackage();
    LevelSceneBundleManager::GetWaffleCatSpritesPackage();
}

} // namespace

void CheckPictures(ContentCheck& check) {
    check.Attempt([&] {
        for (const auto& [name, keys] : Content::Load<PictureIndex>(IndexPath).sprites) {
            check.pictureNames.insert(name);
            // A picture's keys count as names beside its own, but only its own name has a file to
            // look for.
            check.pictureNames.insert(keys.begin(), keys.end());
            check.Require(Content::Exists("art/" + name + ".png"), IndexPath, name, "its file is missing");
        }
        // In the same attempt as the index: if reading that throws, the catalogues are not loaded
        // either.
        LoadCatalogues();
    });
}

} // namespace purrlark
