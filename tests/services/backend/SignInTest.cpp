/*
 * Plays the sign-in and what hangs on it against a fake platform service and a loopback server.
 * Control runs from the platform's SignIn through GooglePlayServicesSystem to FirebaseSystem,
 * which also sends the results queued in LocalTestingDatas once it is authorized. Tests either
 * hold an attempt open and answer it by hand, or give the server a fault and then lift it. Server
 * addresses go into the deployment before Boot.
 */
#include "data/debug/DebugControlled.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "platform/Platform.h"
#include "platform/SignIn.h"
#include "platform/database/Database.h"
#include "services/backend/FirebaseSystem.h"
#include "services/backend/GooglePlayServicesSystem.h"
#include "support/LoopbackServer.h"
#include "support/OnlineTest.h"
#include "testing/TestingData.h"

namespace purrlark {
namespace {

using namespace testing;
using Fault = LoopbackServer::Fault;

/// Each attempt waits until the test answers it.
struct SlowSignIn : SignIn {
    // Shared with the Request handed out, so a state written here is seen by the waiting attempt.
    // A new attempt replaces it, and earlier answers are then out of reach.
    std::shared_ptr<Request::Answer> latest;

    Request RequestToken() override { return Request(latest = std::make_shared<Request::Answer>()); }
    // Completes at once, so the token is the one step that holds an attempt up.
    Request RequestUserId(const std::string&) override { return Request::Completed("tom"); }
};

class SignInTest : public OnlineTest {
protected:
    // The platform owns the new object; the reference lasts until signIn is replaced again.
    static SlowSignIn& MakeSignInSlow() {
        return static_cast<SlowSignIn&>(*(Platform::Current().signIn = std::make_unique<SlowSignIn>()));
    }

    LoopbackServer server;
};

TEST_F(SignInTest, NoToTheOfferKeepsWaitingForTheAnswer) {
    Launch();
    SlowSignIn& signIn = MakeSignInSlow();
    // After 20 seconds with no panel and no change of scene, the first request is still the one
    // awaited.
    Run("click NoTimeoutPanel\nwait 20\nexpect /scene \"Auth\"\nexpect /panels []");
    signIn.latest->state = Request::State::Completed;
    game().UntilScene("MainLoading");
    EXPECT_EQ(FirebaseSystem::instance->GetPlayerID(), "tom");
}

TEST_F(SignInTest, YesGoesOnSignedOutAndALaterAttemptWaitsForItsOwnAnswer) {
    Launch();
    SlowSignIn& signIn = MakeSignInSlow();
    Run("click YesTimeoutPanel\nuntil scene MainMap");
    // This answers the attempt that the player gave up on, which must not authorize anyone
    // afterwards.
    signIn.latest->state = Request::State::Completed;
    game().Wait(1);
    EXPECT_FALSE(FirebaseSystem::instance->isAuthorized);

    // In both passes the previous answer is already final. An attempt that looked at it would end
    // within the second, and IsRunning would fail.
    for (const Request::State answer : {Request::State::Completed, Request::State::Faulted}) {
        const Container<bool> success;
        const RoutineHandle attempt =
            Platform::Current().StartRoutine(GooglePlayServicesSystem::instance->AutoAuthenticateWithFirebase(success));
        game().Wait(1);
        EXPECT_TRUE(attempt.IsRunning());
        signIn.latest->state = answer;
        game().Wait(1);
        EXPECT_EQ(success.Value(), answer == Request::State::Completed);
    }
}

TEST_F(SignInTest, AKeptIdThatIsNoKeyIsReplacedAndAConfiguredOneIsBlamedOnItsFile) {
    Launch();
    for (const std::string& id : {std::string("tom and jerry"), std::string(129, 'a'), std::string("tom\xff\xfe")}) {
        SCOPED_TRACE(id.substr(0, 20));
        const std::string text = R"({"userId": ")" + id + "\"}";
        DataFolder::Write("Profile.json", text);
        // Empties the list of repairs, so that the check below sees just those of this pass.
        DataFolder::TakeRepaired();
        const Request signedIn = ProfileSignIn("").RequestUserId("");
        ASSERT_TRUE(signedIn.HasSucceeded()) << signedIn.Error();
        EXPECT_TRUE(Database::IsKey(signedIn.Body()));
        // A second ProfileSignIn has nothing but the file to go by, so an equal id proves that the
        // new one was written.
        EXPECT_EQ(ProfileSignIn("").RequestUserId("").Body(), signedIn.Body()) << "the new id is kept";
        EXPECT_THAT(DataFolder::TakeRepaired(), ElementsAre("Profile.json"));
        EXPECT_EQ(ReadFile(DataFolder::Path("Profile.json.bad")), text);
        DataFolder::Remove("Profile.json.bad");
        DataFolder::Remove("Profile.json.bad2");
    }
    // A configured id is not replaced: a bad one is an error that names its file, and a good one
    // wins over the id kept in the profile.
    EXPECT_THAT(ProfileSignIn("tom/jerry").RequestUserId("").Error(), StartsWith("Deployment.json: userId"));
    EXPECT_EQ(ProfileSignIn("tom").RequestUserId("").Body(), "tom");
}

TEST_F(SignInTest, CancellingEndsTheFetchAndLetsTheQueueBeSentLater) {
    deployment["databaseUrl"] = server.Url();
    deployment["remoteConfigUrl"] = server.Url() + "/config.json";
    server.SetFault(Fault::Hang);
    Boot();
    FirebaseSystem& backend = *FirebaseSystem::instance;
    int failures = 0;
    backend.OnRemoteConfigFailedOrCanceled.Add(nullptr, [&] { ++failures; });
    DebugControlled::settings.autoSendTestingDatas = true;
    FirebaseSystem::SaveDataToLocal(7, 2, {});
    // Returns although the server hangs, which leaves the fetch open for CancelTrying to end.
    Await(backend.Authorize(""));

    GooglePlayServicesSystem::instance->CancelTrying();
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(backend.RemoteConfigFetchTryWasEnded);

    server.SetFault(Fault::None);
    Await(backend.Authorize(""));
    game().Until([] { return DataFolder::List("LocalTestingDatas").empty(); }, "the queue to be sent");
}

TEST_F(SignInTest, ResultsQueuedOfflineGoOutAtTheNextSignInPastABadFile) {
    deployment["databaseUrl"] = server.Url();
    Boot();
    DebugControlled::settings.autoSendTestingDatas = true;
    // Cut off in the middle, so it can't be parsed. With the two failed sends below it makes three
    // files.
    DataFolder::Write("LocalTestingDatas/1.json", "{\"levelIndex\": ");
    server.SetFault(Fault::ServerError);
    for (const int steps : {11, 12}) {
        Await(FirebaseSystem::instance->SendTestingDataToItsNode(7, 2, {.stepsSpent = steps}, {}, true));
    }
    EXPECT_THAT(DataFolder::List("LocalTestingDatas"), SizeIs(3));

    // The failing pass must lose nothing, so 3 files stay. The next one sends the two good files
    // and leaves the bad one, so 1 stays.
    for (const Fault fault : {Fault::ServerError, Fault::None}) {
        server.SetFault(fault, "POST");
        Await(FirebaseSystem::instance->Authorize(""));
        game().Wait(2);
        EXPECT_THAT(DataFolder::List("LocalTestingDatas"), SizeIs(fault == Fault::None ? 1 : 3));
    }
    // Both step counts under one node show that the second result did not overwrite the first.
    EXPECT_THAT(server.Get("/levelDatas/level_7/version_2"),
                AllOf(HasSubstr("\"stepsSpent\":11"), HasSubstr("\"stepsSpent\":12")));
}

} // namespace
} // namespace purrlark
