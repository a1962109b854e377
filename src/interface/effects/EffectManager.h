#pragma once

#include <array>
#include <vector>

#include "engine/scene/Singleton.h"

namespace purrlark {

class SimpleMark;
enum class MarkEffectType;
enum class SimpleMarkType;
enum class TextEffectType;

// TODO: only the interface so far.
class EffectManager : public Singleton<EffectManager> {
public:
    Ref<Object> cellFrameObject;

    void ShowMarkEffect(Vec2, MarkEffectType, unsigned /*rotation*/ = 0) {}
    void ShowDieMarkEffect(Vec2, SimpleMarkType) {}
    void ShowPlateEffect(Vec2, SimpleMarkType) {}
    void CreatePawEffect(Vec2, int /*lengthInCells*/, float /*customAngle*/) {}
    void PlayTextEffect(TextEffectType) {}
    std::array<Ref<Object>, 2> GetSwapParticles() { return {}; }

    bool MoveCellFrameAtMarkPlace(Object* /*cellFrame*/, const SimpleMark&) { return false; }
    void HideCellFrame() {}
    Object* GetFirstDisabledColouredCellFrame() const { return nullptr; }
    bool ShowColouredCellFramesAtMarkPlaces(const std::vector<Ref<SimpleMark>>&) { return true; }
    void HideColouredCellFrame(const SimpleMark&) {}
    void HideColouredCellFrames(const std::vector<Ref<SimpleMark>>&) {}
    void HideAllColouredCellFrames() {}

private:
    void Wake() override { Claim(); }
};

} // namespace purrlark
