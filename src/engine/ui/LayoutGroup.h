#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/TextStyle.h"

namespace purrlark {

class UiRect;

/// Places the active children that have a UiRect inside its own. That is done when it starts and whenever they are
/// about to be drawn or touched, never in an ordinary tick: call Arrange() before reading a place that has changed.
class LayoutGroup : public RenderGroup {
public:
    /// Of the children as a block: Start is the left, and the top.
    Align horizontal = Align::Middle;
    Align vertical = Align::Middle;
    /// Gives its own rectangle the size of the block and its padding, as the content of a scroll view needs.
    bool fitsWidth = false;
    bool fitsHeight = false;
    Vec2 padding;

    void Arrange();
    void Prepare() override { Arrange(); }

protected:
    /// The place of each item, with the top left of the block at the origin.
    virtual std::vector<Rect> Plan(const std::vector<UiRect*>& items) const = 0;

private:
    void Start() override { Arrange(); }
};

/// One after another, each at its own size and centred across the line.
class LineLayout : public LayoutGroup {
public:
    enum class Axis { Row, Column };

    explicit LineLayout(Axis along = Axis::Row, float gap = 0) : axis(along), spacing(gap) {}

    Axis axis;
    float spacing;

private:
    std::vector<Rect> Plan(const std::vector<UiRect*>& items) const override;
};

/// Rows of equal cells, to whose size the children are set.
class GridLayout : public LayoutGroup {
public:
    GridLayout(int columnCount, Vec2 cell, Vec2 gap = {}) : columns(columnCount), cellSize(cell), spacing(gap) {}

    int columns;
    Vec2 cellSize;
    Vec2 spacing;

private:
    std::vector<Rect> Plan(const std::vector<UiRect*>& items) const override;
};

} // namespace purrlark
