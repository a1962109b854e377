#pragma once

#include <functional>
#include <optional>
#include <string>

#include "board/ObjectsPool.h"
#include "data/types/City.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Singleton.h"
#include "features/supercats/SuperCatCatalog.h"
#include "features/supercats/SuperCatSettings.h"

namespace purrlark {

class NewSuperCardPanel;
class SuperCatOpenTutorialPanel;

/// Which super cats the player owns, and which one comes into the next level. Persistent, and so are its two panels.
/// Every change is saved at once.
class SuperCatSystem : public Singleton<SuperCatSystem> {
public:
    SuperCatSettings settings;
    Ref<NewSuperCardPanel> newSuperCardPanel;
    Ref<SuperCatOpenTutorialPanel> superCatCardTutorial;
    Template superCatCardObjectPrefab;
    /// The one copy that may be changed: any other would be overwritten by this one's next save.
    SuperCatCatalog catalog;

    /// Frank to begin with, even before he is owned.
    SuperCatType CurrentCatType() const { return currentCat; }
    /// Unlike ChooseCatAsCurrent(), it is not saved.
    void SetCurrentCatType(SuperCatType type) { currentCat = type; }
    void ChooseCatAsCurrent(SuperCatType type);
    void CycleChoosenCat(bool forward);

    /// A cat's first card unlocks it without making it current. Frank's and William's always open their explanation.
    void AddSuperCatCard(SuperCatType type, int count, bool openNewCardPanel);
    /// Nothing while no cat is owned.
    void AddRandomExistingCard(int count);
    SuperCatType GetRandomExistingType(bool exceptMaxCollectedCards) const;
    bool CatIsUnlocked(SuperCatType type) const;
    bool CatIsBuyable(SuperCatType type) const;
    int GetSuperCatCount() const { return static_cast<int>(catalog.superCats.size()); }

    /// Null for None.
    const SuperCatSetting* GetCatSetting(SuperCatType type) const { return settings.superCatSettingsList[type]; }
    /// In score points, and in plain pieces.
    int GetCatAbilityCost(SuperCatType type) const;
    int GetCatAbilityCostInMarks(SuperCatType type) const;

    void InitializeNewCardPanel(SuperCatType type);
    /// The action may be empty. The panel outlives the scene, so the action must hold a Ref to whatever it uses.
    void ShowSuperCatCardInfoPanel(SuperCatType type, std::function<void()> closePanelAction);
    void ShowCurrentSuperCatCardInfoPanel(std::function<void()> closePanelAction);
    /// Inactive; null while all are in flight.
    Object* GetFlyingCard();

    // Pictures. Anything that is no cat looks like Frank, and has no card or background.

    static Sprite GetSuperCatSprite(SuperCatType type) { return Sprite(GetTutorCatSpriteName(type)); }
    static Sprite GetSuperCatAbilitySprite(SuperCatType type) { return Sprite(GetAbilitySpriteName(type)); }
    static Sprite GetPurrlarkSprite();
    Sprite GetCurrentSuperCatSprite() const { return GetSuperCatSprite(currentCat); }
    Sprite GetCurrentSuperCatSpriteForMapButton() const { return Sprite(GetTutorCatSpriteNameSmall(currentCat)); }
    Sprite GetCurrentSuperCatAbilitySprite() const { return GetSuperCatAbilitySprite(currentCat); }

    static Sprite GetCardSprite(City city) { return Sprite(GetCardName(city)); }
    /// The card of the cat's city.
    static Sprite GetBackgroundSprite(SuperCatType type);
    /// What stands behind the cats in a level.
    static Sprite GetCityBackground(City city) { return Sprite(GetBackgroundSpriteName(city)); }
    static Sprite GetCurrentCityBackground();
    static Sprite GetCatCityBackground(SuperCatType type);

    static std::string GetTutorCatSpriteName(SuperCatType type);
    static std::string GetTutorCatSpriteNameSmall(SuperCatType type) { return GetTutorCatSpriteName(type) + "_s"; }
    static std::string GetAbilitySpriteName(SuperCatType type);
    static std::string GetCardName(City city);
    static std::string GetBackgroundSpriteName(City city);
    static std::string GetBackgroundSpriteName(SuperCatType type);

private:
    void Wake() override { ClaimPersistent(); }
    void Start() override;

    void ReadSave();

    SuperCatType currentCat = SuperCatType::Frank;
    std::optional<ObjectsPool> flyingCardPool;
};

} // namespace purrlark
