#include "features/supercats/SuperCatSystem.h"

#include <gmock/gmock.h>

#include "data/Configurations.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/Enum.h"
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
    SuperCatSystem& OpenMap() {
        Run("progress 20\nuntil button SuperCats");
        return *SuperCatSystem::instance;
    }
};

TEST_F(SuperCatSystemTest, OnlyAFirstCardIsAnnouncedAndOnlyAnOnlyCatIsChosenByClosing) {
    SuperCatSystem& cats = OpenMap();
    cats.AddRandomExistingCard(3);
    EXPECT_EQ(cats.GetSuperCatCount(), 0);

    cats.AddSuperCatCard(Hoshi, 1, true);
    EXPECT_EQ(cats.CurrentCatType(), Frank);
    Run("click CloseNewCardPanel\nwait 1");
    EXPECT_EQ(cats.CurrentCatType(), Hoshi);

    cats.AddSuperCatCard(Hoshi, 1, true);
    cats.AddRandomExistingCard(3);
    EXPECT_THAT(OpenPanels(), IsEmpty());

    cats.AddSuperCatCard(William, 1, true);
    EXPECT_THAT(OpenPanels(), ElementsAre("FirstCatPanel"));
    Run("until text William has joined\nclick CloseFirstCatPanel\nwait 1");
    cats.AddSuperCatCard(Emma, 1, true);
    Run("click CloseNewCardPanel\nwait 1");
    EXPECT_EQ(cats.CurrentCatType(), Hoshi);

    cats.ShowCurrentSuperCatCardInfoPanel({});
    Run("lacks /buttons \"ChooseNewCat\"\nclick CloseNewCardPanel");
    cats.AddSuperCatCard(Miley, 1, true);
    Run("click ChooseNewCat");

    Quit();
    Run("until scene MainMap");
    EXPECT_EQ(SuperCatSystem::instance->CurrentCatType(), Miley);
    EXPECT_EQ(SuperCatSystem::instance->catalog.GetCardCount(Hoshi), 5);
}

TEST_F(SuperCatSystemTest, ALoadedSaveIsNotOverwrittenByTheCatsOfTheOldOne) {
    SuperCatSystem& cats = OpenMap();
    cats.AddSuperCatCard(Leo, 1, false);
    SuperCatCatalog().AddCard(Ivan, 2);
    Preferences::SetInt("currentSuperCat", ToIndex(Ivan));
    ProgressSystem::OnProgressReplaced.Raise();

    cats.AddRandomExistingCard(1);
    EXPECT_EQ(cats.CurrentCatType(), Ivan);
    EXPECT_EQ(Configurations::GetSuperCatCatalogHistory().GetCardCount(Ivan), 3);
    EXPECT_FALSE(cats.CatIsUnlocked(Leo));
}

TEST_F(SuperCatSystemTest, TheFirstVisitToTheCatalogueIsLeftForTheMapToFollowUp) {
    OpenMap();
    Preferences::DeleteKey("PlayerWasOnSuperCatScene");
    Run("click SuperCats\nuntil button CatalogBack");
    EXPECT_EQ(Preferences::GetInt("PlayerWasOnSuperCatScene"), 1);
}

TEST_F(SuperCatSystemTest, EveryCatsTextsFitInBothLanguages) {
    SuperCatSystem& cats = OpenMap();
    Preferences::SetInt("PlayerWasOnSuperCatScene", 2);
    for (const SuperCatSetting& cat : cats.settings.superCatSettingsList.settings) {
        cats.catalog.AddCard(cat.type, 1);
    }
    for (const int language : {0, 1}) {
        LocalizationManager::instance->ChangeLanguage(language);
        Run("click SuperCats");
        for (const SuperCatSetting& cat : cats.settings.superCatSettingsList.settings) {
            Run(fmt::format("click Card{}\npress CatInfo\nexpect /clipped []\nclick CloseNewCardPanel",
                            EnumName(cat.type)));
        }
        Run("click CatalogBack\nclick Level_20");
        for (int cat = 0; cat < cats.GetSuperCatCount(); ++cat) {
            Run("click NextCat\nexpect /clipped []");
        }
        Run("click ClosePreLevelPanel");
    }
}

} // namespace
} // namespace purrlark
