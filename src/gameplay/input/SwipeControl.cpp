#include "gameplay/input/SwipeControl.h"

#include "board/level/Level.h"
#include "board/marks/SimpleMark.h"
#include "data/DataManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/TouchTarget.h"
#include "features/tasks/objects/Butterfly.h"
#include "gameplay/boosters/BonusManager.h"
#include "gameplay/combinations/CombinationFinder.h"
#include "interface/effects/EffectManager.h"
#include "interface/level/PauseMenu.h"
#include "interface/panels/PanelControler.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {
namespace {

/// What the present touch went down on, as far as the pieces beneath are concerned.
enum class Underneath {
    Board,
    OpenPanel,
    /// Something that still blocks as it goes, but takes no touch: a closing panel, or the tutorial's bubble.
    Leaving,
};

Underneath WhatIsUnderTouch() {
    const TouchTarget* target = TouchRouter::Selected();
    if (!TouchRouter::TouchBeganOnInterface() || target == nullptr) {
        return Underneath::Board;
    }
    const auto* panel = target->object().GetInParents<PanelControler>();
    if (panel != nullptr && panel->IsOpen()) {
        return Underneath::OpenPanel;
    }
    return panel != nullptr || !target->IsUsable() ? Underneath::Leaving : Underneath::Board;
}

} // namespace

void SwipeControl::Wake() {
    Level::OnLevelInitialized.Add(this, [this](Level& sender) { level = sender; });
}

void SwipeControl::OnDestroy() {
    OnPlayerAction.Clear();
    OnStableState.Clear();
    OnMarksChosenInMarkChooseMode.Clear();
}

void SwipeControl::Update() {
    if (!level) {
        return;
    }
    if (Input::BackReleased()) {
        level->pauseMenu->PauseGame();
    }
    const auto& touch = Input::FirstTouch();
    if (!touch || Level::onPaused) {
        heldMark = nullptr;
        return;
    }
    switch (touch->phase) {
    case TouchPhase::Began: TouchBegan(touch->worldPosition); break;
    case TouchPhase::Moved: TouchMoved(touch->worldPosition); break;
    case TouchPhase::Ended: TouchEnded(touch->worldPosition); break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled: break;
    }
}

bool SwipeControl::AcceptsMoves() const {
    return isPlayable && !IsBusy();
}

Direction SwipeControl::SwipeDirectionTo(Vec2 point) const {
    return DirectionMethods::Calculate(touchStartInWorld, point, DataManager::instance->commonSettings.swipeDeadZone);
}

void SwipeControl::TouchBegan(Vec2 point) {
    // The end of the last touch may have gone unseen, while a tutorial step had the input switched off.
    heldMark = nullptr;
    if (Butterfly::IsTouched()) {
        return;
    }
    if (AcceptsMoves()) {
        // A touch on an open panel is not for the pieces beneath it. One on a panel or a bubble that is leaving may
        // swipe them, as a player does who goes on playing as soon as it is answered; but its tap is not the board's,
        // for it is as likely the second half of a double tap on the button that closed it.
        const Underneath underneath = WhatIsUnderTouch();
        touchStartInWorld = point;
        heldMark = underneath == Underneath::OpenPanel ? nullptr : SimpleMark::At(point);
        heldMarkTaps = underneath == Underneath::Board;
        if (heldMark != nullptr) {
            lastSwappedMark = heldMark;
        } else {
            BreakTapPlayMode();
        }
    } else if (level->combinationFinder->FinalMode && !level->gameIsFinished) {
        TapInFinalMode();
    }
}

void SwipeControl::TouchMoved(Vec2 point) {
    if (markChooseMode || !AcceptsMoves() || heldMark == nullptr) {
        return;
    }
    const Direction direction = SwipeDirectionTo(point);
    if (direction == Direction::None) {
        return;
    }
    // Letting go of the piece uses the touch up.
    SimpleMark& mark = *std::exchange(heldMark, nullptr);
    BreakTapPlayMode();
    if (bonusMode != BonusType::None) {
        return;
    }
    if (SimpleMark* beyondPortal = mark.neighbors.GetMarkFromPortal(direction)) {
        CheckSwapPossibilites(mark, beyondPortal, direction, true);
    } else {
        CheckSwapPossibilites(mark, mark.neighbors.FromDirection(direction), direction, false);
    }
}

void SwipeControl::TouchEnded(Vec2 point) {
    SimpleMark* mark = std::exchange(heldMark, nullptr);
    if (mark != nullptr && heldMarkTaps && AcceptsMoves() && SwipeDirectionTo(point) == Direction::None) {
        Tap(*mark);
    }
}

void SwipeControl::TapInFinalMode() {
    const CommonSettings& settings = DataManager::instance->commonSettings;
    Time::scale = settings.FinalModeTimeScale;
    if (++finalModeTapCount == settings.finalModeTapCount) {
        level->SkipFinalMode();
    }
}

void SwipeControl::Tap(SimpleMark& mark) {
    if (markChooseMode) {
        DoMarkChooseMode(mark);
    } else if (bonusMode == BonusType::None) {
        DoTapPlayMode(mark);
    } else {
        const BonusType booster = bonusMode;
        BonusManager::SpendBonus(UseBonus(booster, mark) ? booster : BonusType::None);
        bonusMode = BonusType::None;
    }
}

void SwipeControl::DoTapPlayMode(SimpleMark& mark) {
    if (!mark.isInteractive()) {
        return;
    }
    if (SimpleMark* selected = tapPlayModeFirstMark) {
        BreakTapPlayMode();
        if (selected == &mark) {
            return;
        }
        const bool isNeighbor = selected->neighbors.isNeighborFor(&mark);
        if (isNeighbor || selected->neighbors.isPortalCompanion(&mark)) {
            const Direction towards = DirectionMethods::Calculate(selected->Position(), mark.Position(), 0);
            lastSwappedMark = selected;
            CheckSwapPossibilites(*selected, &mark, isNeighbor ? towards : DirectionMethods::Inverse(towards),
                                  !isNeighbor);
            return;
        }
    }
    if (mark.extraType == ExtraMarkType::Bomb) {
        ExplodeChosenBomb(mark);
    } else {
        ChoiceMark(mark);
    }
}

void SwipeControl::ChoiceMark(SimpleMark& mark) {
    EffectManager& effects = *EffectManager::instance;
    if (effects.MoveCellFrameAtMarkPlace(effects.cellFrameObject, mark)) {
        SoundSystem::instance->PlaySound(Sound::Click);
        tapPlayModeFirstMark = &mark;
    }
}

void SwipeControl::BreakTapPlayMode() {
    tapPlayModeFirstMark = nullptr;
    EffectManager::instance->HideCellFrame();
}

} // namespace purrlark
