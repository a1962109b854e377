/*
 * Builds the folder names of the visiting cats and loads their sprite packages. Wake draws one
 * numbered bundle and fills the list of regular cats, from which random ones are picked later.
 * Bosses and special cats need no instance: they are loaded from fixed folders on each call.
 */
#include "data/sprites/LevelSceneBundleManager.h"

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "engine/core/Random.h"

namespace purrlark {
namespace {

std::string PackageFolder(std::string_view bundle, std::string_view package) {
    return fmt::format("cats/{}/{}", bundle, package);
}

VisitorSpritesPackage LoadSpecialCat(std::string_view package) {
    return VisitorSpritesPackage::Load(PackageFolder("cats_special", package));
}

} // namespace

VisitorSpritesPackage LevelSceneBundleManager::GetRandomRegularCatSpritePackage() const {
    const int count = static_cast<int>(allRegularSpritesPackage.size());
    // Range leaves out its upper end, so 6 cats give 0 to 5. With an empty list, at throws.
    return allRegularSpritesPackage.at(Random::Decoration().Range(0, count));
}

std::optional<std::string> LevelSceneBundleManager::GetBossSpritePackageName(City city) {
    // The folder number is the city's index: index 2 gives boss_2, so the order of City must match
    // the folders.
    return city == City::BonusCity ? std::nullopt : std::optional(fmt::format("boss_{}", ToIndex(city)));
}

std::optional<VisitorSpritesPackage> LevelSceneBundleManager::GetCityBossPackage(City city) {
    const auto name = GetBossSpritePackageName(city);
    return name ? std::optional(VisitorSpritesPackage::Load(PackageFolder("bosses", *name))) : std::nullopt;
}

VisitorSpritesPackage LevelSceneBundleManager::GetBusinessCatSpritesPackage() {
    return LoadSpecialCat("businesscat_sprites");
}

VisitorSpritesPackage LevelSceneBundleManager::GetHoneyCatSpritesPackage() {
    return LoadSpecialCat("honeycat_sprites");
}

VisitorSpritesPackage LevelSceneBundleManager::GetBirthdayCatSpritesPackage() {
    return LoadSpecialCat("birthdaycat_sprites");
}

VisitorSpritesPackage LevelSceneBundleManager::GetWaffleCatSpritesPackage() {
    return LoadSpecialCat("wafflecat_sprites");
}

void LevelSceneBundleManager::Wake() {
    if (!Claim()) {
        return;
    }
    // Drawn before the loop, because folder reads the index each time it is called.
    visitorBundleIndex = Random::Decoration().Range(0, regularCatsBundlesCount - 1);
    const auto folder = [this](std::size_t cat) {
        return PackageFolder(fmt::format("cats_{}", visitorBundleIndex), fmt::format("cat_{}", cat));
    };
    // Stops at the first missing number, so folders must count up from cat_0 without a gap: with
    // cat_0, cat_1 and cat_3, two cats are loaded.
    for (std::size_t cat = 0; VisitorSpritesPackage::Exists(folder(cat)); ++cat) {
        allRegularSpritesPackage.push_back(VisitorSpritesPackage::Load(folder(cat)));
    }
}

} // namespace purrlark
