/*
 * Sends requests to a server on the same machine and ticks a world until they end, then checks
 * their state, body and error. The server can be told to misbehave, which lets the tests cover
 * error answers, oversized bodies and hanging. Requests make progress alongside the ticks, so
 * waiting for one must not block the frame.
 */
#include "engine/net/Http.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "support/LoopbackServer.h"

namespace purrlark {
namespace {

using Fault = LoopbackServer::Fault;
using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    Request Finish(Request request) {
        const RoutineHandle wait = waiter.StartRoutine(request.WaitForEnd());
        // There is no limit here, so a request that does not end keeps the test running.
        while (wait.IsRunning()) {
            world.Tick();
        }
        return request;
    }

    Request Get(float timeout = 10) {
        // The query carries a marker word that a later test looks for in error texts.
        return Http::Send(Http::Method::Get, server.Url() + "/cat.json?auth=secret", {.timeout = timeout});
    }

    LoopbackServer server;
    // Members are built in the order written, so the world exists before the waiter's object is
    // created.
    World world;
    Component& waiter = Object::Create("Waiter").Add<Component>();
};

TEST_F(HttpTest, CarriesALargeBodyBothWays) {
    const std::string body = '"' + std::string(500'000, 'm') + '"';
    EXPECT_TRUE(Finish(Http::Send(Http::Method::Put, server.Url() + "/cat.json", {}, body)).HasSucceeded());
    // Comparing inside EXPECT_TRUE keeps a failure from printing half a million characters.
    EXPECT_TRUE(Finish(Get()).Body() == body);
}

TEST_F(HttpTest, ABadAnswerFaultsWithNoBodyAndWithoutTellingTheAddress) {
    for (const Fault fault : {Fault::ServerError, Fault::Forbidden, Fault::BrokenOff, Fault::Huge}) {
        server.SetFault(fault);
        const Request request = Finish(Get());
        EXPECT_EQ(request.CurrentState(), Request::State::Faulted) << static_cast<int>(fault);
        EXPECT_EQ(request.Body(), "");
        EXPECT_EQ(request.IsTooLarge(), fault == Fault::Huge);
        EXPECT_THAT(request.Error(), testing::Not(HasSubstr("secret")));
    }
}

TEST_F(HttpTest, TicksGoOnWhileAServerHangsUntilTheTimeOut) {
    server.SetFault(Fault::Hang);
    const auto firstFrame = Time::Frame();
    EXPECT_THAT(Finish(Get(0.3f)).Error(), HasSubstr("Timeout"));
    // Had the request blocked, it would have ended within a frame or two; 0.3 seconds of waiting
    // has to span more.
    EXPECT_GT(Time::Frame() - firstFrame, 2);
}

TEST_F(HttpTest, ACancelledOrDroppedRequestIsAbandoned) {
    const Request cancelled = Get();
    cancelled.Cancel();
    // The returned request is thrown away at once, which must abandon it just as cancelling does.
    Get();
    EXPECT_TRUE(Finish(Get()).HasSucceeded());
    EXPECT_EQ(cancelled.CurrentState(), Request::State::Cancelled);
    // Three requests were made, but just the last one may have reached the server.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpTest, RefusesAnUnknownCertificateAndOtherProtocols) {
    const LoopbackServer impostor(LoopbackServer::Protocol::Https);
    EXPECT_THAT(Finish(Http::Send(Http::Method::Get, impostor.Url(), {})).Error(), HasSubstr("certificate"));
    EXPECT_THAT(Finish(Http::Send(Http::Method::Get, "file:///dev/null", {})).Error(), HasSubstr("protocol"));
}

} // namespace
} // namespace purrlark
