#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "board/level/Level.h"
#include "engine/render/backend/FrameDrawer.h"
#include "engine/render/backend/SoftwarePainter.h"
#include "lab/LevelControl.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

/// Paints every frame twice: where it changed, over the last one and from what it kept, and whole by a painter that has
/// seen no other frame and leaves out nothing that is covered. The size is the real window's, which is not a whole
/// number of tiles either way.
class BothWays final : public Painter {
public:
    Vec2 Size() const override { return changes.Size(); }
    std::unique_ptr<Texture> MakeTexture(Bitmap bitmap) override { return changes.MakeTexture(std::move(bitmap)); }

    void Paint(const Mesh& mesh) override {
        changes.Paint(mesh);
        whole.emplace(518, 922);
        whole->leavesOutCovered = false;
        whole->Paint(mesh);
        ++frames;
        partial += changes.WasWhole() ? 0 : 1;
        if (differing.empty() && changes.picture.pixels != whole->picture.pixels) {
            const auto [ours, theirs] = std::ranges::mismatch(changes.picture.pixels, whole->picture.pixels);
            const auto at = ours - changes.picture.pixels.begin();
            differing = fmt::format("frame {} differs first at {}, {}: {:08x} where a whole repaint has {:08x}", frames,
                                    at % changes.picture.width, at / changes.picture.width, *ours, *theirs);
        }
    }

    SoftwarePainter changes{518, 922};
    std::optional<SoftwarePainter> whole;
    int frames = 0;
    /// Of those, the ones painted only in part.
    int partial = 0;
    std::string differing;
};

class RepaintTest : public GameTest {
protected:
    RepaintTest() { rebuilder.repeatsUnchanged = false; }

    /// Ticks and draws, and draws again whole from triangles that were all made afresh.
    void Film(
        int frames, const std::function<void()>& eachFrame = [] {}) {
        for (; frames > 0; --frames) {
            eachFrame();
            game().Tick();
            drawer.Draw();
            repeated += drawer.Repeated();
            rebuilt.RepaintAll();
            rebuilder.Draw();
            if (differsFromRebuilt.empty() && rebuilt.picture.pixels != painter.changes.picture.pixels) {
                differsFromRebuilt =
                    fmt::format("frame {} differs from one whose triangles were all made afresh", painter.frames);
            }
        }
    }

    BothWays painter;
    FrameDrawer drawer{painter};
    SoftwarePainter rebuilt{518, 922};
    FrameDrawer rebuilder{rebuilt};
    /// Renderers whose triangles were copied from the frame before, over all frames.
    long repeated = 0;
    std::string differsFromRebuilt;
};

TEST_F(RepaintTest, AFirstStartLooksTheSameAsWhenPaintedWhole) {
    Run("until scene Ship");
    Film(90);
    game().UntilPanel("TutorCatPanel");
    Film(60);
    Run("press TutorNext");
    Film(60);
    EXPECT_EQ(painter.differing, "");
    EXPECT_EQ(differsFromRebuilt, "");
    EXPECT_GT(painter.partial, 0);
    EXPECT_GT(repeated, 0);
}

TEST_F(RepaintTest, TheMapAndALevelLookTheSameAsWhenPaintedWhole) {
    Run("progress 31\nuntil scene MainMap");
    Film(60);
    Run("drag 540 1200 540 700");
    Film(60);
    OpenLevel(game(), 31);
    int moves = 0;
    Film(600, [&] {
        if (IsSettled() && moves < 4 && !CurrentLevel().HasEnded()) {
            StartBotMove(CurrentLevel());
            ++moves;
        }
    });
    Run("click Pause");
    Film(60);
    EXPECT_EQ(painter.differing, "");
    EXPECT_EQ(differsFromRebuilt, "");
    EXPECT_GT(painter.partial, painter.frames / 2);
    EXPECT_GT(repeated, 0);
}

} // namespace
} // namespace purrlark
