#include "platform/Platform.h"

#include "engine/storage/Settings.h"
#include "platform/Desktop.h"
#include "platform/database/RestDatabase.h"
#include "services/backend/FirebaseSystem.h"
#include "services/backend/ServerTime.h"
#include "services/links/SendMail.h"
#include "support/LoopbackServer.h"
#include "support/OnlineTest.h"

namespace purrlark {
namespace {

using namespace testing;
using PlatformTest = OnlineTest;

TEST(RestDatabaseTest, SendsTheTokenOnlyOverHttpsOrToThisMachine) {
    const std::pair<const char*, bool> cases[] = {
        {"https://db.example/", true}, {"http://127.0.0.1:9000", true},       {"http://localhost", true},
        {"http://[::1]:80", true},     {"http://db.example", false},          {"http://127.0.0.1.db.example", false},
        {"db.example/https:", false},  {"http://localhost@db.example", false}};
    for (const auto& [url, isSent] : cases) {
        RestDatabase database(url, {});
        database.SetToken("a&b");
        // The token is escaped, so the & in "a&b" becomes %26 and cannot start a second query
        // parameter. Where the token is withheld, the address ends at the document.
        EXPECT_THAT(database.Address({"users", "tom"}), EndsWith(isSent ? "/users/tom.json?auth=a%26b" : "/tom.json"))
            << url;
    }
}

TEST_F(PlatformTest, AUserIdThatCouldLeaveItsNodeSignsNobodyIn) {
    deployment["userId"] = "../../outside";
    Boot();
    EXPECT_FALSE(FirebaseSystem::instance->isAuthorized);
    // The database refuses such a node by itself, whatever the sign-in has let through.
    EXPECT_FALSE(Platform::Current().database->Put({"users", ".."}, "1").HasSucceeded());
}

TEST_F(PlatformTest, AKeyOfTheDeploymentThatCannotBeReadCostsOnlyItself) {
    // Read before anything is overridden, to have the values that unreadable keys must fall back
    // to.
    const Deployment shipped = LoadSettings<Deployment>("Deployment");
    // One folder name is too long, one holds a zero character, kept by giving the length 5, and
    // one is no text at all.
    for (const Json& cloudFolder : {Json(std::string(5'000, 'x')), Json(std::string("Sync\0", 5)), Json(7)}) {
        deployment = {{"userId", "jerry"}, {"requestTimeoutInSec", "slow"}, {"cloudFolder", cloudFolder}};
        Boot();
        const Deployment read = Deployment::Load();
        // The readable key beside the broken ones still takes effect.
        EXPECT_EQ(read.userId, "jerry");
        EXPECT_EQ(read.requestTimeoutInSec, shipped.requestTimeoutInSec);
        EXPECT_EQ(read.cloudFolder, shipped.cloudFolder);
        Quit();
    }
}

TEST_F(PlatformTest, TheLocalProfileLastsAndBelongsToItsFolder) {
    // Without a user id in the deployment the player gets an id that is kept in the data folder.
    // The same folder gives the same id after a restart, and another folder gives a different one.
    deployment = Json::object();
    const auto signIn = [this] {
        Boot();
        std::string id = FirebaseSystem::instance->GetPlayerID();
        Quit();
        return id;
    };
    const std::string first = signIn();
    EXPECT_EQ(signIn(), first);
    options.dataDir /= "Another";
    EXPECT_NE(signIn(), first);
}

TEST_F(PlatformTest, RemoteValuesReplaceTheDefaultsOnlyWhenAllOfThemAreSound) {
    LoopbackServer server;
    server.Set("/config",
               R"({"current_promo_name": "Spring", "bonusCity_duration": "3", "current_promo_is_debug": true})");
    deployment["remoteConfigUrl"] = server.Url() + "/config.json";
    Boot();
    // The fetch runs while the game goes on, so the values cannot be read straight after Boot.
    game().Until([] { return FirebaseSystem::instance->RemoteConfigFetchTryWasEnded; }, "the fetch");

    RemoteConfig& config = Platform::Current().remoteConfig;
    // The list is no usable value, so the sound name next to it must not be taken either. "Spring"
    // below shows that neither refused document left a trace.
    EXPECT_FALSE(config.Activate(R"({"current_promo_name": "Broken", "list": []})"));
    EXPECT_FALSE(config.Activate(R"({"current_promo_name": ")" + std::string(70'000, 'x') + "\"}"));
    EXPECT_EQ(config.GetString("current_promo_name"), "Spring");
    // A number sent as text is read as a number, and a key that the server leaves out keeps its
    // default, here -1.
    EXPECT_EQ(config.GetInteger("bonusCity_duration"), 3);
    EXPECT_EQ(config.GetInteger("current_promo_weight"), -1);
    EXPECT_TRUE(config.GetBool("current_promo_is_debug"));
}

TEST_F(PlatformTest, ServerTimeIsTheAnswerOrNothing) {
    LoopbackServer server;
    server.Set("/getDateTime", R"("2031-05-06T07:08:09Z")");
    deployment["functionsUrl"] = server.Url();
    Boot();
    const Container<std::optional<DateTime>> now;
    Await(ServerTime::Fetch(now));
    EXPECT_EQ(now.Value(), DateTime::FromFields(2031, 5, 6, 7, 8, 9));

    // The container still holds the time of the first fetch. A failed one has to empty it, or a
    // stale time would pass for a fresh answer.
    server.SetFault(LoopbackServer::Fault::Garbage);
    Await(ServerTime::Fetch(now));
    EXPECT_FALSE(now.Value());
}

TEST_F(PlatformTest, OpensTheFeedbackMailButNoLocalFile) {
    auto& mail = Boot().Add<SendMail>();
    std::vector<std::string> opened;
    // Collects what gets through OpenUrl. The file address and the text that looks like a command
    // line option must not appear, so the mail is the only entry.
    Desktop::OnOpened.Add(&mail, [&](const std::string& url) { opened.push_back(url); });
    Desktop::OpenUrl("file:///bin/sh");
    Desktop::OpenUrl("--help");
    mail.EmailUs();
    EXPECT_THAT(opened, ElementsAre(AllOf(StartsWith("mailto:feedback@purrlark.example?subject=Purrlark%20-%20Match%203"
                                                     "%20Feedback&body=Please%20write"),
                                          HasSubstr("%0A%0AID%3A%20tom%0A%0AVersion%3A%20"))));
    // A plus sign becomes %2B and a space %20, and the Cyrillic letter is escaped as its two UTF-8
    // bytes.
    EXPECT_EQ(SendMail::MyEscapeURL("1+1 я"), "1%2B1%20%D1%8F");
}

} // namespace
} // namespace purrlark
