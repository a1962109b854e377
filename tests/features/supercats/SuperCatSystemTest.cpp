/*
 * Checks how cat cards are gained, announced, chosen and kept, and that their texts and pictures
 * are right. Most tests open the map at level 20, call the system directly and then act through
 * panels and scenes, so memory, stored values and screen have to agree. One test swaps the stored
 * progress under the running system. The picture test needs no game fixture and compares sprites
 * by key and by picture name.
 */
#include "features/supercats/SuperCatSystem.h"

#include <gmock/gmock.h>

#include "data/Configurations.h"
#include "data/localization/LocalizationManager.h"
#include "data/types/City.h"
#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "services/backend/ProgressSystem.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

using enum SuperCatType;
using testing::ElementsAre;
using testing::IsEmpty;

class SuperCatSystemTest : public GameTest {
protected:
    // The returned reference belongs to the running game. After Quit the system has to be fetched
    // through its instance again.
    SuperCatSystem& OpenMap() {
        Run("progress 20\nuntil button SuperCats");
        return *SuperCatSystem::instance;
    }
};

TEST_F(SuperCatSystemTest, OnlyAFirstCardIsAnnouncedAndOnlyAnOnlyCatIsChosenByClosing) {
    SuperCatSystem& cats = OpenMap();
    // With no cat owned there is no existing card to add to, so nothing may be created.
    cats.AddRandomExistingCard(3);
    EXPECT_EQ(cats.GetSuperCatCount(), 0);

    cats.AddSuperCatCard(Hoshi, 1, true);
    // The card alone does not change the current cat; closing the panel does, because Hoshi is the
    // only one owned.
    EXPECT_EQ(cats.CurrentCatType(), Frank);
    Run("click CloseNewCardPanel\nwait 1");
    EXPECT_EQ(cats.CurrentCatType(), Hoshi);

    cats.AddSuperCatCard(Hoshi, 1, true);
    // Hoshi is still the only cat, so all three random cards go to her. With the two given by name
    // that makes the 5 checked at the end.
    cats.AddRandomExistingCard(3);
    EXPECT_THAT(OpenPanels(), IsEmpty());

    cats.AddSuperCatCard(William, 1, true);
    EXPECT_THAT(OpenPanels(), ElementsAre("FirstCatPanel"));
    Run("until text William has joined\nclick CloseFirstCatPanel\nwait 1");
    // Closing the panel of a further cat keeps Hoshi as the current one. Another cat has to be
    // chosen with the button, as is done with Miley below.
    cats.AddSuperCatCard(Emma, 1, true);
    Run("click CloseNewCardPanel\nwait 1");
    EXPECT_EQ(cats.CurrentCatType(), Hoshi);

    cats.ShowCurrentSuperCatCardInfoPanel({});
    // The panel shows the cat already in use, so there is nothing to choose.
    Run("lacks /buttons \"ChooseNewCat\"\nclick CloseNewCardPanel");
    cats.AddSuperCatCard(Miley, 1, true);
    Run("click ChooseNewCat");

    Quit();
    Run("until scene MainMap");
    // Read after a restart, so both the choice and the card count must have been stored.
    EXPECT_EQ(SuperCatSystem::instance->CurrentCatType(), Miley);
    EXPECT_EQ(SuperCatSystem::instance->catalog.GetCardCount(Hoshi), 5);
}

TEST_F(SuperCatSystemTest, ALoadedSaveIsNotOverwrittenByTheCatsOfTheOldOne) {
    SuperCatSystem& cats = OpenMap();
    cats.AddSuperCatCard(Leo, 1, false);
    // Writes Ivan's cards through a separate catalogue, so the running system still holds Leo in
    // memory until the event tells it to read again.
    SuperCatCatalog().AddCard(Ivan, 2);
    Preferences::SetInt("currentSuperCat", ToIndex(Ivan));
    ProgressSystem::OnProgressReplaced.Raise();

    // This makes the system save. Had it kept the old catalogue, Leo would come back and Ivan
    // would lose his cards; instead Ivan goes from 2 to 3.
    cats.AddRandomExistingCard(1);
    EXPECT_EQ(cats.CurrentCatType(), Ivan);
    EXPECT_EQ(Configurations::GetSuperCatCatalogHistory().GetCardCount(Ivan), 3);
    EXPECT_FALSE(cats.CatIsUnlocked(Leo));
}

TEST_F(SuperCatSystemTest, TheFirstVisitToTheCatalogueIsLeftForTheMapToFollowUp) {
    OpenMap();
    // Without the key, the coming visit counts as the first.
    Preferences::DeleteKey("PlayerWasOnSuperCatScene");
    Run("click SuperCats\nuntil button CatalogBack");
    EXPECT_EQ(Preferences::GetInt("PlayerWasOnSuperCatScene"), 1);
}

TEST_F(SuperCatSystemTest, EveryCatsTextsFitInBothLanguages) {
    SuperCatSystem& cats = OpenMap();
    Preferences::SetInt("PlayerWasOnSuperCatScene", 2);
    for (const SuperCatSetting& cat : cats.settings.superCatSettingsList.settings) {
        // Cards go straight into the catalogue, so no announcement panels open in the way of the
        // clicks below.
        cats.catalog.AddCard(cat.type, 1);
    }
    for (const int language : {0, 1}) {
        LocalizationManager::instance->ChangeLanguage(language);
        Run("click SuperCats");
        for (const SuperCatSetting& cat : cats.settings.superCatSettingsList.settings) {
            // The info panel is closed before the next card is clicked, and nothing on screen may
            // be cut off while it is open.
            Run(fmt::format("click Card{}\npress CatInfo\nexpect /clipped []\nclick CloseNewCardPanel",
                            EnumName(cat.type)));
        }
        Run("click CatalogBack\nclick Level_20");
        // One click for each owned cat takes the panel through the whole round, whichever cat it
        // starts from.
        for (int cat = 0; cat < cats.GetSuperCatCount(); ++cat) {
            Run("click NextCat\nexpect /clipped []");
        }
        Run("click ClosePreLevelPanel");
    }
}

// Code asks for the catalogue's names; the art keeps its folders.
TEST(SuperCatPictures, AnswerToTheCatalogueNamesAndFallBackToFrankAndTheVillage) {
    // None is left out, as it has no pictures of its own and is covered by the fallbacks below.
    for (const SuperCatType cat : {Frank, William, Michael, Hoshi, Emma, Leo, Miley, Ivan, Helga}) {
        for (const std::string& key :
             {fmt::format("superCat_{}", EnumName(cat)), fmt::format("superCat_{}_s", EnumName(cat)),
              fmt::format("abil_{}", EnumName(cat))}) {
            EXPECT_TRUE(Sprite::Exists(key)) << key;
        }
    }
    // Each case holds the sprite the system returns, the key it should equal and the picture
    // behind that key. None and the number 12 fall back to Frank. Village2 and BonusCity share the
    // village's card, though Village2 has a background of its own.
    const struct {
        Sprite asked;
        std::string_view key;
        std::string_view picture;
    } cases[] = {
        {SuperCatSystem::GetSuperCatSprite(Emma), "superCat_Emma", "supercats/super_cat_emma"},
        {SuperCatSystem::GetSuperCatSprite(None), "superCat_Frank", "supercats/super_cat_frank"},
        {SuperCatSystem::GetSuperCatAbilitySprite(static_cast<SuperCatType>(12)), "abil_Frank", "supercats/abil_frank"},
        {SuperCatSystem::GetPurrlarkSprite(), "superCat_Purrlark", "supercats/super_cat_purrlark"},
        {SuperCatSystem::GetBackgroundSprite(Ivan), "card_moscow", "cards/card_moscow"},
        {SuperCatSystem::GetCardSprite(City::Village2), "card_village", "cards/card_village"},
        {SuperCatSystem::GetCardSprite(City::BonusCity), "card_village", "cards/card_village"},
        {SuperCatSystem::GetCityBackground(City::NewYork), "back_newyork", "backgrounds/new_york"},
        {SuperCatSystem::GetCatCityBackground(Ivan), "back_moscow", "backgrounds/russia"},
        {SuperCatSystem::GetCityBackground(City::Village2), "back_village2", "backgrounds/village2"},
    };
    for (const auto& [asked, key, picture] : cases) {
        EXPECT_EQ(asked, Sprite(key)) << key;
        EXPECT_EQ(asked.Name(), picture) << key;
    }
    // Backgrounds have no such fallback: without a cat the sprite is empty.
    EXPECT_FALSE(SuperCatSystem::GetBackgroundSprite(None));
    EXPECT_FALSE(SuperCatSystem::GetCatCityBackground(None));
}

} // namespace
} // namespace purrlark
