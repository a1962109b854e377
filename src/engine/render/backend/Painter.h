#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/backend/Bitmap.h"

namespace purrlark {

/// Pixels in the keeping of the painter that made it, which must outlive it.
class Texture {
public:
    virtual ~Texture() = default;
    virtual void Write(const Bitmap& bitmap, int x, int y) = 0;
};

/// One frame as triangles, in the order in which they are painted. Colours are premultiplied, so one with no alpha
/// adds its light, and a single way of blending serves everything.
struct Mesh {
    struct Point {
        /// In pixels of the target from its top left.
        Vec2 position;
        std::uint32_t color;
        Vec2 uv;
    };

    struct Batch {
        Texture* texture;
        int firstPoint;
        int pointCount;
    };

    std::vector<Point> points;
    std::vector<Batch> batches;
};

/// Something that frames are drawn on.
class Painter {
public:
    virtual ~Painter() = default;

    /// In pixels.
    virtual Vec2 Size() const = 0;
    /// The bitmap is at least two pixels each way.
    virtual std::unique_ptr<Texture> MakeTexture(Bitmap bitmap) = 0;
    /// Replaces the picture, on a black ground.
    virtual void Paint(const Mesh& mesh) = 0;
};

} // namespace purrlark
