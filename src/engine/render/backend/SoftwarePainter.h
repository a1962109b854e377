#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/backend/Painter.h"

namespace purrlark {

class PaintingCrew;

/// Paints into memory with bilinear filtering, which SDL's own software renderer does not give to triangles. Only the
/// tiles whose triangles differ from the last frame's are painted again, and in each only the part that the triangles
/// that came, went or moved may reach; the rest of the picture is kept. A tile that is painted again starts from a copy
/// of what its lower triangles painted, for as long as they stay the same.
class SoftwarePainter final : public Painter {
public:
    /// A rectangle of the picture, in whole pixels from its top left.
    struct Area {
        int x;
        int y;
        int width;
        int height;
    };

    /// For a developer who compares: every frame is painted whole, keeping nothing, and the drawer makes all its
    /// triangles afresh. The environment's PURRLARK_FULL_REPAINT=1 sets it.
    static bool repaintsWhole;

    /// For a test that compares: whether what opaque triangles cover whole in a tile is left out there. The picture is
    /// the same either way.
    bool leavesOutCovered = true;
    /// For a test that compares: whether a texture that is grey throughout is read from two bytes a texel rather than
    /// four. The picture is the same either way.
    bool readsGreys = true;

    SoftwarePainter(int width, int height);
    ~SoftwarePainter() override;

    /// May be replaced by one of another size, which is then painted whole.
    Bitmap picture;

    Vec2 Size() const override { return {static_cast<float>(picture.width), static_cast<float>(picture.height)}; }
    std::unique_ptr<Texture> MakeTexture(Bitmap bitmap) override;
    void Paint(const Mesh& mesh) override;

    /// Forgets what the picture holds, so that the next frame is painted whole.
    void RepaintAll() { isWhole = true; }
    /// When set, is given each part of the picture that Paint() changes as soon as that part is finished, while it is
    /// still in the processor's cache. It may be called from several painting threads at once, for parts that do not
    /// overlap.
    std::function<void(const Area&)> onPainted;

    /// What the last Paint() changed, top to bottom. Empty when it changed nothing.
    std::span<const Area> Changed() const { return changed; }
    /// Whether the last Paint() painted every pixel.
    bool WasWhole() const { return wasWhole; }

private:
    struct Run {
        int begin;
        int end;
    };

    /// Where in the picture something may change, in pixels: from the left and top ones to the ones after the
    /// right and bottom ones.
    struct Part {
        int left = std::numeric_limits<int>::max();
        int top = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        int bottom = std::numeric_limits<int>::min();

        static Part Everywhere() {
            return {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                    std::numeric_limits<int>::max()};
        }
        void Widen(const Part& other) {
            left = std::min(left, other.left);
            top = std::min(top, other.top);
            right = std::max(right, other.right);
            bottom = std::max(bottom, other.bottom);
        }
        /// What of it lies within `bounds`.
        Part Within(const Part& bounds) const {
            return {std::max(left, bounds.left), std::max(top, bounds.top), std::min(right, bounds.right),
                    std::min(bottom, bounds.bottom)};
        }
        bool IsEmpty() const { return left >= right || top >= bottom; }
        /// Whether `next` begins where it ends, on the same rows, so that the two make one.
        bool Meets(const Part& next) const { return next.left == right && next.top == top && next.bottom == bottom; }
    };

    struct Binned {
        int firstPoint;
        /// In painting order, from 1.
        int number;
        std::uint64_t hash;
        const Texture* texture;
        /// The columns of the tiles that its box reaches, from the first where it is not hidden to the last.
        int begin;
        int end;
    };

    /// A triangle that may show, and the tiles that its box reaches: left, top, right and bottom.
    struct Placed {
        std::uint64_t hash;
        int firstPoint;
        /// In painting order, from 1.
        int number;
        Texture* texture;
        std::array<int, 4> reach;
        /// Where it may paint.
        Part pixels;
    };

    /// What a triangle's texels hold, as flags; kept for the places of textures that are painted often.
    struct Look {
        std::uint64_t key = 0;
        std::uint8_t flags = 0;
    };

    static constexpr std::size_t LooksKept = 4096;

    /// How many of the triangles that may show in a tile, from the bottom, the kept picture of it holds, and a hash of
    /// them. None if 0.
    struct Kept {
        std::size_t count = 0;
        std::uint64_t hash = 0;
    };

    /// The tiles that an opaque triangle, or the two of an opaque quad, hide whole, kept from one frame to the next.
    struct Hider {
        std::uint64_t hash;
        /// Where its runs of tiles begin among the frame's, and how many there are.
        std::size_t firstRun;
        std::size_t runCount;
    };

    /// What binning made of a triangle, kept by where it begins.
    struct Seen {
        std::uint64_t hash = 0;
        /// None for one that cannot show.
        const Texture* texture = nullptr;
        /// Where it lies among the frame's that may show.
        std::size_t placed = 0;
        /// Its own hider and that of the quad that it begins, among the frame's; -1 for none.
        int hider = -1;
        int quadHider = -1;
        /// Whether the triangle after it is of the same batch.
        bool nextInBatch = false;
    };

    void Bin(const Mesh& mesh);
    std::uint8_t LookAt(const Mesh::Point* corners, Texture& texture);
    void FindChanges();
    void PaintRow(int tileRow);

    /// For each tile, 1 when it is to be painted this frame, 0 when not.
    std::vector<std::uint8_t> dirty;
    /// For each tile to be painted, where the triangles that came, went or moved there may paint. Only that part of
    /// it changes, and only that is painted, unless the tile is kept anew.
    std::vector<Part> parts;
    /// For each tile, the number in painting order, from 1, of the last triangle that hides all of it; 0 for none. Of
    /// this frame and of the last.
    std::vector<int> hiddenBefore;
    std::vector<int> lastHiddenBefore;
    /// The triangles that may show, in painting order, in the last frame and in this one.
    std::vector<Placed> lastPlaced;
    std::vector<Placed> thesePlaced;
    /// The last frame's corners, where its triangles begin.
    std::vector<Mesh::Point> lastPoints;
    /// Of the last frame and of this one, for each triangle by its first corner over three. Empty for a frame whose
    /// batches do not all hold whole triangles.
    std::vector<Seen> lastSeen;
    std::vector<Seen> theseSeen;
    std::vector<Look> looks;
    /// Of the last frame and of this one, in painting order, and where to look on in the last.
    std::vector<Hider> lastHiders;
    std::vector<Hider> theseHiders;
    std::size_t lastHider = 0;
    /// The hiders' tiles, of the last frame and of this one, each from the first tile of a run to the one after its
    /// last, as indices of tiles. In one place, they are read faster than each hider's on its own.
    std::vector<Run> lastHiderRuns;
    std::vector<Run> theseHiderRuns;
    /// Those of one hider that is new, while they are found.
    std::vector<Run> foundRuns;
    // For each row of tiles, the triangles that reach it, in order, and the runs of pixels to paint in it.
    std::vector<std::vector<Binned>> rowTriangles;
    std::vector<std::vector<Run>> rowRuns;
    /// For each row that is painted, the parts of it that may change, one for each run of its tiles that has any.
    std::vector<std::vector<Area>> rowChanges;
    std::vector<int> rowsToPaint;
    /// For each row that is painted, how many of its tiles are to be painted left of each column, and of the column
    /// after the last; -1 for a row that is not painted.
    std::vector<int> tilesToPaintBefore;
    std::vector<Area> changed;
    /// Of each tile, what its lower triangles alone painted, kept while they stay the same, and which they were. Each
    /// tile's pixels lie together, a row of the bitmap for each, which reads faster than rows of the whole picture.
    Bitmap kept;
    std::vector<Kept> keeps;
    /// Of each tile, the hashes of the triangles that may show in it, each of it and those below it, when it was last
    /// painted.
    std::vector<std::vector<std::uint64_t>> tileStacks;
    const Mesh* painting = nullptr;
    int shownWidth = 0;
    int shownHeight = 0;
    bool isWhole = true;
    bool wasWhole = false;
    /// Set by its textures when they are made or written.
    bool texturesChanged = false;
    std::unique_ptr<PaintingCrew> crew;
};

} // namespace purrlark
