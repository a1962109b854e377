/*
 * Places and plays the board's effects. Start builds one pool for the paw strokes and one for each
 * enabled mark effect, and TakeEffect is the way to the latter: it finds the pool, places a free
 * object and activates it. The banner, the flying figure and the fridge are single scene objects,
 * switched on and off again by the ShowFor routine. The cell frames are scene objects too, placed
 * on the cell that a physics query finds under a piece.
 */
#include "interface/effects/EffectManager.h"

#include "board/level/LevelGenerator.h"
#include "board/marks/SimpleMark.h"
#include "data/LayerMasks.h"
#include "data/sprites/SpritesManager.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "interface/effects/DestroyDelay.h"
#include "interface/effects/MealLooks.h"
#include "interface/effects/PawEffect.h"

namespace purrlark {
namespace {

constexpr int PawStrokeCount = 10;

// Types without an effect of their own, such as Cake or Waffle, fall back to the plain one.
MarkEffectType RemovalEffect(SimpleMarkType type) {
    switch (type) {
    case SimpleMarkType::Brocolli: return MarkEffectType::MarkDestroyBrocolli;
    case SimpleMarkType::Cheese: return MarkEffectType::MarkDestroyCheese;
    case SimpleMarkType::Fish: return MarkEffectType::MarkDestroyFish;
    case SimpleMarkType::Raspberry: return MarkEffectType::MarkDestroyRaspberry;
    case SimpleMarkType::Meat: return MarkEffectType::MarkDestroyMeat;
    case SimpleMarkType::Milk: return MarkEffectType::MarkDestroyMilk;
    case SimpleMarkType::Yogurt: return MarkEffectType::YogurtDestroy;
    case SimpleMarkType::Mushroom: return MarkEffectType::MarkDestroyMushroom;
    default: return MarkEffectType::SimpleMarkDestroy;
    }
}

/// The flag, if any, must belong to the component that runs this.
Routine ShowFor(Ref<Object> object, float seconds, bool* isShowing) {
    const auto show = [&](bool isShown) {
        object->SetActive(isShown);
        if (isShowing != nullptr) {
            *isShowing = isShown;
        }
    };
    // The flag goes up together with the object and comes down with it, so callers that test it
    // drop requests made in between.
    show(true);
    co_await Seconds(seconds);
    show(false);
}

} // namespace

void EffectManager::Start() {
    pawEffectPool.emplace(pawEffectPrefab, PawStrokeCount, false, LevelGenerator::PoolsCatalog, "PawEffect_");
    for (const MarkEffectSetting& setting : markEffectSettings.settings) {
        if (setting.enabled) {
            // A second enabled setting of the same type is ignored, as try_emplace keeps the first
            // pool. A disabled setting makes no pool, so its effect shows nothing.
            markEffectsPools.try_emplace(setting.type, setting.prefab, setting.startPoolCount,
                                         markEffectSettings.expandableEffectPools, LevelGenerator::PoolsCatalog,
                                         fmt::format("Effect_{}", setting.name));
        }
    }
}

Object* EffectManager::TakeEffect(MarkEffectType type, Vec2 position, float rotation) {
    const auto pool = markEffectsPools.find(type);
    Object* effect = pool != markEffectsPools.end() ? pool->second.GetObject(false) : nullptr;
    if (effect != nullptr) {
        // Placed and turned before it is activated, so that whatever starts on activation starts
        // in the right spot.
        effect->SetPosition(position);
        effect->SetRotation(rotation);
        effect->SetActive(true);
    }
    return effect;
}

void EffectManager::ShowMarkEffect(Vec2 position, MarkEffectType type, unsigned rotation) {
    TakeEffect(type, position, static_cast<float>(rotation));
}

void EffectManager::ShowDieMarkEffect(Vec2 position, SimpleMarkType type) {
    ShowMarkEffect(position, RemovalEffect(type));
}

void EffectManager::ShowPlateEffect(Vec2 position, SimpleMarkType type) {
    if (Object* effect = TakeEffect(MarkEffectType::PlateEffect, position, 0)) {
        // The children follow the order of MealLooks: Milk turns on child 5. A type with no look
        // of its own uses child 0.
        effect->Children().at(MealLookIndex(type).value_or(0))->SetActive(true);
        // Starts the countdown after which DestroyDelay puts the effect away.
        effect->Get<DestroyDelay>()->isDisabling = true;
    }
}

std::array<Ref<Object>, 2> EffectManager::GetSwapParticles() {
    return {TakeEffect(MarkEffectType::MarkSwapParticles, {}, 0), TakeEffect(MarkEffectType::MarkSwapParticles, {}, 0)};
}

void EffectManager::CreatePawEffect(Vec2 position, int lengthInCells, float customAngle) {
    // The pool is empty until Start has run; a stroke asked for earlier is dropped.
    if (Object* stroke = pawEffectPool ? pawEffectPool->GetObject() : nullptr) {
        stroke->SetPosition(position);
        stroke->Get<PawEffect>()->PlayEffect(lengthInCells, customAngle);
    }
}

void EffectManager::CreateBombPawEffect(Vec2 position) {
    // Eight strokes, at 0, 45 and so on up to 315 degrees, each two cells long.
    for (int angle = 0; angle < 360; angle += 45) {
        CreatePawEffect(position, 2, static_cast<float>(angle));
    }
}

void EffectManager::PlayTextEffect(TextEffectType textEffectType) {
    if (!isTextEffectPlaying) {
        // Changed only when no banner is up, so a showing banner keeps its sprite for its full
        // time.
        effectTextAnimator->sprite = SpritesManager::TextEffectSpriteeFromType(textEffectType);
        StartRoutine(ShowFor(effectTextAnimator->object(), BannerSeconds, &isTextEffectPlaying));
    }
}

void EffectManager::PlayFlyPurrlarkEffect() {
    if (!isFlyPurrlarkActive) {
        StartRoutine(ShowFor(flyingPurrlark, FlyPurrlarkSeconds, &isFlyPurrlarkActive));
    }
}

void EffectManager::PlayFridgeEffect() {
    StartRoutine(ShowFor(fridge, FridgeSeconds, nullptr));
}

bool EffectManager::MoveCellFrameAtMarkPlace(Object* cellFrame, const SimpleMark& mark) {
    // The frame takes the cell's position rather than the piece's, so it sits squarely even if the
    // piece is off centre.
    const Collider* cell = Physics::OverlapPoint(mark.object().Position(), LayerMasks::cellLayer);
    if (cell == nullptr || cellFrame == nullptr) {
        return false;
    }
    cellFrame->SetPosition(cell->object().Position());
    cellFrame->SetActive(true);
    return true;
}

void EffectManager::HideCellFrame() {
    cellFrameObject->SetActive(false);
}

Object* EffectManager::GetFirstDisabledColouredCellFrame() const {
    // A frame's own active flag is what marks it as taken; no other record is kept.
    const auto free = std::ranges::find_if_not(colouredCellFrameObjects, &Object::IsActiveSelf);
    return free != colouredCellFrameObjects.end() ? free->Get() : nullptr;
}

void EffectManager::ShowColouredCellFrameAtMarkPlace(const SimpleMark& mark) {
    // With every frame in use this passes null, and the piece goes without a frame.
    MoveCellFrameAtMarkPlace(GetFirstDisabledColouredCellFrame(), mark);
}

void EffectManager::HideColouredCellFrame(const SimpleMark& mark) {
    for (Object* frame : colouredCellFrameObjects) {
        // Frames do not remember their piece, so the match is made by what lies under each one.
        // Call this while the piece is still in the framed cell; once it has moved away, its frame
        // is not found.
        const Collider* piece = Physics::OverlapPoint(frame->Position(), LayerMasks::markLayer);
        // An inactive frame keeps its last position and may lie over the same piece, so without
        // the active test the search could stop at it and leave the visible one on.
        if (frame->IsActiveSelf() && piece != nullptr && &piece->object() == &mark.object()) {
            frame->SetActive(false);
            return;
        }
    }
}

void EffectManager::HideAllColouredCellFrames() {
    for (Object* frame : colouredCellFrameObjects) {
        frame->SetActive(false);
    }
}

} // namespace purrlark
