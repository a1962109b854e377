/*
 * Checks how offers are read, chosen, timed and sold. Short kit strings become rewards, and
 * conditions, weights and dates decide which local or remote offer gets the single Offer button.
 * The tests write the settings, reopen the game so that the choice is made again, and recognise
 * the winner by its price. What has been shown, started or bought is kept in a stored history,
 * which some tests blank between cases.
 */
#include <fmt/core.h>

#include <fstream>

#include "data/progress/FullProgress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/promo/ExpireTimer.h"
#include "features/promo/PromoExtensions.h"
#include "services/backend/ProgressSystem.h"
#include "support/CalendarTest.h"

namespace purrlark {
namespace {

TEST(PromoKit, IsReadInOrderAndPictured) {
    using enum BonusRewardType;
    // The count may stand before or after the tag, as in 100gf and bb2. Spaces, the empty part
    // between two plus signs and the unknown word are passed over, and the order is kept. For sc
    // the number picks the cat, so sc3 is one card and not three.
    const std::vector<DailyReward> expected{{100, RewardType::Goldfish},
                                            {2, RewardType::Bonus, Bomb},
                                            {3, RewardType::Bonus, Purrlark},
                                            {5, RewardType::Bonus, Paw},
                                            {1, RewardType::SuperCatCard, None, SuperCatType::Michael}};
    EXPECT_EQ(PromoExtensions::GetContentFromShortDescription("100gf+bb2+what+ bzl3 ++bp5+sc3"), expected);

    // The picture follows from which kinds of goods are in the kit together, and -1 is the answer
    // when nothing in it can be pictured.
    for (const auto& [kit, picture] : {std::pair{"gf1+bb2+bzl2+bp5", 14},
                                       {"bp1", 1},
                                       {"bb1+bp1", 4},
                                       {"bb1+bzl1", 5},
                                       {"bzl1+bp1", 6},
                                       {"fr1+bb1", 15},
                                       {"fr1+gf1", 16},
                                       {"gf1+il1", 0},
                                       {"il1+rl1", 17},
                                       {"sc3", 19},
                                       {"none", -1}}) {
        EXPECT_EQ(PromoExtensions::GetExampleImageIndex(kit), picture) << kit;
    }
    // Unlike an unknown word, a known tag with a bad number is refused with an error. The number
    // may not be missing, negative, zero, followed by a letter or too large for an int. 2000000000
    // would fit an int and is still refused, so there is a lower limit on goldfish. For sc it must
    // name an existing cat.
    for (const char* kit : {"gf", "gf-5", "gf0", "gf1x", "bb99999999999", "gf2000000000", "sc10", "sc-1"}) {
        EXPECT_THROW(PromoExtensions::GetContentFromShortDescription(kit), DataError) << kit;
    }
}

class PromoTest : public CalendarTest {
protected:
    /// Its price is its weight, by which a test tells which one is shown.
    static Json Offer(int weight, const Json& more = Json::object()) {
        // Without more, the offer sets no conditions, so it applies to everyone and runs for 90
        // minutes. The weight also goes into the name, which keeps two offers in one test apart.
        Json offer = {{"promoName", fmt::format("Offer{}", weight)},
                      {"commentLocId", "promo.starter"},
                      {"typeOfPromo", "InGamePromo"},
                      {"shortContentString", "bb1"},
                      {"costForIngamePromo", weight},
                      {"weight", weight},
                      {"ExpireMinuteTime", 90}};
        offer.update(more);
        return offer;
    }

    void UseOffers(const std::vector<Json>& offers) {
        UseSettings("LocalPromoSettings", {{"localPromoSettings", offers}});
    }

    void UseRemoteOffer(int weight, const Json& more = Json::object()) {
        // The dates span the whole of March 2030, around the day on which the tests begin. Price
        // and weight are equal unless more replaces one of them.
        Json values = {{"current_promo_type", "inGamePROMO"},
                       {"current_promo_name", "Remote"},
                       {"current_promo_start_dateTime", "03/01/2030"},
                       {"current_promo_expire_dateTime", "04/01/2030"},
                       {"promo_kit_content", "bp1"},
                       {"current_promo_comment", "From afar"},
                       {"current_inGamePromo_cost", weight},
                       {"current_promo_weight", weight}};
        values.update(more);
        UseSettings("RemoteConfig", values);
    }

    /// Zero for none.
    int ShownPrice() {
        // The price can be read only from the opened panel, so this presses Offer and leaves the
        // panel open. Callers that go on to another case reopen the game first.
        if (PressableButton("Offer") == nullptr) {
            return 0;
        }
        Run("press Offer\nuntil button BuyOffer");
        return std::stoi(PressableButton("BuyOffer")->object().FindChild("TextCost")->Get<Text>()->text);
    }
};

TEST_F(PromoTest, TheHeaviestOfferThatAppliesIsShown) {
    const Json none = Json::object();
    // The heavier offer carries the condition: 5 means that it was met, 3 that the choice fell to
    // the lighter one. The player has just opened level 14, so the level rows sit right at the
    // edge: 14 counts as opened and 15 as still closed.
    const std::vector<std::pair<Json, int>> cases{{none, 5},
                                                  {{{"MinOpenedLevel", 15}}, 3},
                                                  {{{"MinOpenedLevel", 14}, {"ClosedLevel", 15}}, 5},
                                                  {{{"ClosedLevel", 14}}, 3},
                                                  {{{"MinIngameTime", 1}}, 3},
                                                  {{{"MaxSessionCount", 1}}, 3},
                                                  {{{"DefeatsCountForLevel", 1}}, 3},
                                                  {{{"ViewToBuyerType", "Paying"}}, 3},
                                                  {{{"ViewToBuyerType", "NotPaying"}}, 5},
                                                  {{{"ABTestGroup", "A"}}, 3},
                                                  {{{"MinStartDateTime", "03/11/2030"}}, 3},
                                                  {{{"NotIngameDays", 1}}, 3}};
    OpenMapAt(14);
    for (const auto& [conditions, expected] : cases) {
        UseOffers({Offer(3), Offer(5, conditions)});
        // An empty history keeps an offer started in one case from running on into the next. It is
        // written before the reopening, which reads it.
        PromoHistory().SaveToJSON();
        ReturnAfter({});
        EXPECT_EQ(ShownPrice(), expected) << conditions;
    }
}

TEST_F(PromoTest, APlayerKeepsOneGroupForAsLongAsTheTestRuns) {
    UseOffers({Offer(3), Offer(5, {{"ABTestGroup", "A"}})});
    OpenMapAt(14);
    // The order of these cases matters. The player is put into group A by the first and must stay
    // there in the second, though only B is listed by then. The history is blanked each time, so
    // the group has to outlast it. Once the test is off, the group no longer counts and the price
    // is 3.
    for (const auto& [isActive, group, expected] : {std::tuple{true, "A", 5}, {true, "B", 5}, {false, "A", 3}}) {
        UseSettings("ABTestSettings", {{"ABTestIsActive", isActive}, {"groupIds", Json::array({group})}});
        PromoHistory().SaveToJSON();
        ReturnAfter({});
        EXPECT_EQ(ShownPrice(), expected) << group;
    }
}

TEST_F(PromoTest, TheRemoteOfferCompetesOnlyWhenItIsSound) {
    // A remote weight of 6 beats the local 5 when everything can be read. With a weight of 4 the
    // offer is sound but too light. The rows after that make it unusable, and the local one must
    // then be shown as if no remote offer existed. The cost of 1LL << 32 would turn into 0 if it
    // were cut to 32 bits.
    const std::vector<std::pair<Json, int>> cases{{Json::object(), 6},
                                                  {{{"current_promo_weight", 4}}, 5},
                                                  {{{"current_promo_is_debug", true}}, 5},
                                                  {{{"current_inGamePromo_cost", -1}}, 5},
                                                  {{{"current_inGamePromo_cost", "cheap"}}, 5},
                                                  {{{"current_inGamePromo_cost", 1LL << 32}}, 5},
                                                  {{{"promo_kit_content", "sc77"}}, 5},
                                                  {{{"current_promo_expire_dateTime", "13/13/2030"}}, 5}};
    UseOffers({Offer(5)});
    OpenMapAt(14);
    for (const auto& [values, expected] : cases) {
        UseRemoteOffer(6, values);
        ReturnAfter({});
        EXPECT_EQ(ShownPrice(), expected) << values;
    }
}

TEST_F(PromoTest, ARemoteOfferAsHeavyAsALocalOneGoesFirst) {
    UseOffers({Offer(3), Offer(5)});
    // Both weights are 5, so the price is set to 7 to tell the remote offer from the local one.
    UseRemoteOffer(5, {{"current_inGamePromo_cost", 7}});
    OpenMapAt(14);
    EXPECT_EQ(ShownPrice(), 7);
}

TEST_F(PromoTest, TheRemoteOfferSellsAgainUntilTheGoldfishRunOut) {
    UseRemoteOffer(60);
    // Each sale costs 60 and gives one paw: 130 falls to 70, then to 10. The third press on
    // BuyOffer can't be paid for, so both stocks stay as they are and the offer remains on the
    // map.
    Run(R"(progress 4
           set CoinsCount 130
           click Offer
           contains /texts "From afar"
           click BuyOffer
           click Offer
           click BuyOffer
           click Offer
           click BuyOffer
           until button Offer
           expect /stock/paws 2
           expect /stock/goldfish 10)");
}

TEST_F(PromoTest, WithoutTheServerAnOfferRunsByTheDeviceAndEndsWhileTheGameIsClosed) {
    // Nothing is expected to listen on that port, so calls to the server fail and the device's
    // clock has to do. The remote offer, although the heaviest at 6, is not shown in this state.
    std::ofstream(dataFolder.Path() / "Deployment.json") << R"({"functionsUrl": "http://127.0.0.1:1"})";
    UseOffers({Offer(3), Offer(5)});
    UseRemoteOffer(6);
    OpenMapAt(14);
    Run("until button Offer");
    EXPECT_EQ(ShownPrice(), 5);
    // The text is cut off on purpose: it fits any moment from 1:29:59 to 1:29:50, so the test
    // doesn't hang on the exact second.
    Run("until text 1:29:5");

    // One minute more than the 90 that the offer lasts, so it has ended by the time the game opens
    // and the lighter one takes its place.
    ReturnAfter(TimeSpan::FromMinutes(91));
    Run("until button Offer");
    EXPECT_EQ(ShownPrice(), 3);
}

TEST_F(PromoTest, AForcedOfferOpensOnceInARunAndOneForOnlyNowOnceForAll) {
    // 9000 minutes are 6.25 days, so the lighter offer outlasts the first absence of 3.5 days. The
    // heavier one asks for 3 days away, so it can't apply on the first run and does on the second.
    UseOffers({Offer(3, {{"IsForcedOpen", true}, {"ExpireMinuteTime", 9000}}),
               Offer(5, {{"IsForcedOpen", true}, {"OnlyNow", true}, {"NotIngameDays", 3}})});
    OpenMapAt(14);
    // Going into a level screen and back loads the map again within the same run, which must not
    // open the panel a second time.
    Run(R"(click ClosePromoPanel
           click DailyReward
           click OpenToday
           click TakeDailyReward
           click ToMap
           until button Offer
           expect /panels [])");

    ReturnAfterDays(3.5);
    Run(R"(contains /texts "Only now!"
           click ClosePromoPanel
           wait 1)");
    EXPECT_EQ(ActiveButton("Offer"), nullptr);
    // The absence is again long enough for the condition of 3 days, so only the record of having
    // been shown can hold the offer back.
    ReturnAfterDays(3.5);
    Run(R"(lacks /texts "Only now!")");
}

TEST_F(PromoTest, ACloudLoadBringsBackAnOfferThatWasNotYetBoughtThere) {
    UseOffers({Offer(5, {{"costForIngamePromo", 0}})});
    OpenMapAt(14);
    // Captured before the purchase, so the copy knows nothing of it. Putting it back must undo the
    // record of the sale, and the offer returns after the restore.
    const FullProgress before = FullProgress::Capture(1);
    Run("press Offer\nclick BuyOffer\nwait 1\nlacks /buttons \"Offer\"");
    ProgressSystem::ReplaceLocalProgress(before);
    Run("minimise\nrestore\nuntil button Offer");
}

TEST_F(PromoTest, CountdownsNeverDropTheirHours) {
    OpenMapAt(4);
    // The first pair makes the minutes a double, which 45.125 needs. 76 hours are shown as 3 whole
    // days, but 24 hours are not yet turned into a day. 310 minutes lose their odd 10, while 90
    // are short enough for a running clock. The 7.5 seconds of the last are cut to 07, not rounded
    // up.
    for (const auto& [minutes, text] :
         {std::pair{76 * 60.0, "3 d"}, {24 * 60, "24 h"}, {310, "5 h"}, {90, "1:30:00"}, {45.125, "45:07"}}) {
        EXPECT_EQ(ExpireTimer::FormatOfferTime(TimeSpan::FromMinutes(minutes)), text);
    }
}

} // namespace
} // namespace purrlark
