#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "engine/scene/Object.h"
#include "engine/storage/Json.h"
#include "support/MapTest.h"
#include "support/RecordedEvents.h"

namespace purrlark {

/// The game's persistent services in an otherwise empty scene, so that nothing on the map gets in a test's way.
class OnlineTest : public MapTest {
protected:
    /// Written to the data folder by Launch().
    Json deployment = {{"userId", "tom"}};

    /// Starts a returning player's game, without a tick.
    void Launch();
    /// Launches, passes the first scene and stops in the empty one. Returns its canvas.
    Object& Boot();

    /// Runs it to its end.
    void Await(Routine routine);
    static bool Shows(std::string_view textKey);
};

} // namespace purrlark
