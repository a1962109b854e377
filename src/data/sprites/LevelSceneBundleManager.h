#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/sprites/VisitorSpritesPackage.h"
#include "data/types/City.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

/// The visiting cats' pictures for one level scene. A bundle is a folder of pictures; their pixels are loaded when
/// first drawn, and the loading scene that follows frees them.
class LevelSceneBundleManager : public Singleton<LevelSceneBundleManager> {
public:
    /// The last bundle is held back: it is never drawn.
    int regularCatsBundlesCount = 5;
    int foregroundCount = 3; ///< Unused.

    /// All from the one bundle drawn for this scene.
    const std::vector<VisitorSpritesPackage>& GetAllRegularVisitorSpritesPackages() const {
        return allRegularSpritesPackage;
    }
    VisitorSpritesPackage GetRandomRegularCatSpritePackage() const;

    /// Nothing for the bonus city.
    static std::optional<std::string> GetBossSpritePackageName(City city);
    static std::optional<VisitorSpritesPackage> GetCityBossPackage(City city);
    static VisitorSpritesPackage GetBusinessCatSpritesPackage();
    static VisitorSpritesPackage GetHoneyCatSpritesPackage();
    static VisitorSpritesPackage GetBirthdayCatSpritesPackage();
    static VisitorSpritesPackage GetWaffleCatSpritesPackage();

    /// No bundle has a foreground.
    static Sprite GetForeground() { return {}; }

private:
    void Wake() override;

    std::vector<VisitorSpritesPackage> allRegularSpritesPackage;
    int visitorBundleIndex = -1;
};

} // namespace purrlark
