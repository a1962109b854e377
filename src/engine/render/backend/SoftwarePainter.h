#pragma once

#include "engine/render/backend/Painter.h"

namespace purrlark {

/// Paints into memory with bilinear filtering, which SDL's own software renderer does not give to triangles.
class SoftwarePainter final : public Painter {
public:
    SoftwarePainter(int width, int height) : picture(width, height) {}

    Bitmap picture;

    Vec2 Size() const override { return {static_cast<float>(picture.width), static_cast<float>(picture.height)}; }
    std::unique_ptr<Texture> MakeTexture(Bitmap bitmap) override;
    void Paint(const Mesh& mesh) override;
};

} // namespace purrlark
