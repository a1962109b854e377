/*
 * Sends events and log lines and reads back the files that the channels write. The debug switches
 * are shared state that LogEvent consults at the moment of the call, while SendEvents later writes
 * what has been queued for the backend.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "data/debug/DebugControlled.h"
#include "platform/analytics/EventFile.h"
#include "services/backend/FirebaseSystem.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

using testing::HasSubstr;
using testing::Not;

using DispatchTest = GameTest;

// A channel without a file gives empty text, since nothing can be read from a stream that did not
// open.
std::string Written(std::string_view channel) {
    std::stringstream text;
    text << std::ifstream(EventFile{channel}.Path()).rdbuf();
    return text.str();
}

TEST_F(DispatchTest, OneChannelGetsTextAtOnceAndTheOtherNumbersLater) {
    game().Launch();
    DebugSettings& switches = DebugControlled::settings;
    switches.enableLogEvents = switches.enableD2DEvents = true;
    // Keeps the backend event in the queue until SendEvents is called.
    switches.fastEventSending = false;

    FirebaseSystem::instance->LogEvent(AnalyticsEventType::LongCombo, AnalyticsParameters::LongComboParameters(7, 12));
    EXPECT_THAT(Written("D2D"), HasSubstr(R"("name":"LongCombo","parameters":{"level":"7","comboMultiplier":"12"})"));
    EXPECT_THAT(Written("Backend"), Not(HasSubstr("LongCombo")));

    // The combo was queued while the switches were on, so it still goes out. The event logged
    // after this line must reach neither file.
    switches.enableLogEvents = switches.enableD2DEvents = false;
    FirebaseSystem::instance->LogEvent(AnalyticsEventType::LifesEnded);
    FirebaseSystem::instance->SendEvents();
    EXPECT_THAT(Written("Backend"), HasSubstr(R"("name":"LongCombo","parameters":{"level":7,"comboMultiplier":12})"));
    EXPECT_THAT(Written("Backend") + Written("D2D"), Not(HasSubstr("LifesEnded")));
}

TEST_F(DispatchTest, AChannelsFileStaysBounded) {
    game().Launch();
    // Ten lines of a quarter each come to two and a half times the limit, so older text has to
    // give way.
    const std::string longLine(EventFile::MaxSize / 4, 'x');
    for (int i = 0; i < 10; ++i) {
        CrashReporter::Log(longLine);
    }
    CrashReporter::Log("the newest");
    EXPECT_LE(Written("CrashLog").size(), EventFile::MaxSize);
    EXPECT_THAT(Written("CrashLog"), HasSubstr("the newest"));
}

} // namespace
} // namespace purrlark
