#include "interface/map/MapClearance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "interface/map/LevelObjects.h"
#include "interface/map/MapLevel.h"
#include "interface/map/MapReferences.h"
#include "interface/map/PinchZoom.h"

namespace purrlark {
namespace {

/// The levels kept clear, from the one before the centred level to the fourth after it.
constexpr int LevelsBefore = 1;
constexpr int LevelsAfter = 4;
/// The centred level counts for this many of the others.
constexpr float CentredWeight = 4;
/// The farthest that the map slides from the centred place, as shares of the view's width and height.
constexpr Vec2 MostSlide{0.25f, 0.15f};
/// The distance between the places tried, as a share of the view's width.
constexpr float StepShare = 1.0f / 135;
/// A later slide takes this long at most.
constexpr float GlideSeconds = 0.25f;
/// In the world's units, far less than a pixel.
constexpr float Arrived = 1e-4f;

float OverlapArea(const Rect& a, const Rect& b) {
    const Rect common = a.Intersection(b);
    return common.IsEmpty() ? 0 : common.Size().x * common.Size().y;
}

/// In the world, at full size: as it stands once it has popped in.
Rect RestingArea(Object& object) {
    const Rect area = UiRect::Of(object).Area();
    const Vec2 at = object.LocalPosition();
    const Affine parent = object.Parent() != nullptr ? object.Parent()->ToWorld() : Affine{};
    return BoundsOf({at + area.min, at + area.max}, parent);
}

} // namespace

Vec2 MapClearance::OffsetThatCentres(const Object& object) {
    return -object.LocalPosition() * MapReferences::instance->mapRectTransform->object().Scale().x;
}

void MapClearance::CentreOn(MapLevel& level) {
    centredOn = level;
    Object& map = *MapReferences::instance->map;
    aim = ClearPlace();
    map.SetPosition(aim);
    Hold(map);
}

void MapClearance::Update() {
    if (centredOn == nullptr) {
        return;
    }
    Object& map = *MapReferences::instance->map;
    if (map.Position() != placedAt || MapReferences::instance->MapScalerTransform->Scale().x != placedScale) {
        // The player has moved it.
        centredOn = {};
        return;
    }
    if (Shown() != shown) {
        const Vec2 from = map.Position();
        aim = ClearPlace();
        glideSpeed = Distance(from, aim) / GlideSeconds;
        map.SetPosition(from);
        Hold(map);
    }
    // Moving the map places all of it again: only while it glides.
    if (Distance(map.Position(), aim) > Arrived) {
        map.SetPosition(MoveTowards(map.Position(), aim, glideSpeed * Time::RealDelta()));
        Hold(map);
    }
}

void MapClearance::Hold(const Object& map) {
    placedAt = map.Position();
    placedScale = MapReferences::instance->MapScalerTransform->Scale().x;
    shown = Shown();
}

Vec2 MapClearance::ClearPlace() const {
    const MapReferences& references = *MapReferences::instance;
    Object& map = *references.map;
    map.SetLocalPosition(OffsetThatCentres(centredOn->object()));
    references.pinchZoom->ClampLinits();

    // The room that the map's edges leave, within the slide allowed.
    const Rect view = UiRect::Of(references.mapScroll->object()).WorldArea();
    const Rect mapArea = references.mapRectTransform->WorldArea();
    const Vec2 slide = view.Size() * MostSlide;
    const Rect room{{std::max(view.max.x - mapArea.max.x, -slide.x), std::max(view.max.y - mapArea.max.y, -slide.y)},
                    {std::min(view.min.x - mapArea.min.x, slide.x), std::min(view.min.y - mapArea.min.y, slide.y)}};

    struct Weighed {
        Rect area;
        float weight;
    };
    std::vector<Weighed> levels;
    for (int index = centredOn->levelIndex - LevelsBefore; index <= centredOn->levelIndex + LevelsAfter; ++index) {
        if (const MapLevel* level = LevelObjects::GetMapLevel(index); level != nullptr && level->object().IsActive()) {
            levels.push_back(
                {UiRect::Of(level->object()).WorldArea(), index == centredOn->levelIndex ? CentredWeight : 1.0f});
        }
    }
    const std::vector<Rect> covered = CoveredAreas();
    const auto cost = [&](Vec2 shift) {
        float sum = 0;
        for (const Weighed& level : levels) {
            for (const Rect& cover : covered) {
                sum += level.weight * OverlapArea({level.area.min + shift, level.area.max + shift}, cover);
            }
        }
        return sum;
    };

    // Nearest first, so that of equally clear places the least slide wins.
    std::vector<Vec2> shifts;
    const float step = view.Size().x * StepShare;
    for (float x = std::ceil(room.min.x / step) * step; x <= room.max.x; x += step) {
        for (float y = std::ceil(room.min.y / step) * step; y <= room.max.y; y += step) {
            shifts.push_back({x, y});
        }
    }
    std::ranges::stable_sort(shifts, {}, [](Vec2 shift) { return Dot(shift, shift); });
    Vec2 best;
    float bestCost = cost(best);
    for (const Vec2 shift : shifts) {
        if (bestCost == 0) {
            break;
        }
        if (const float each = cost(shift); each < bestCost) {
            best = shift;
            bestCost = each;
        }
    }
    return map.Position() + best;
}

std::vector<Rect> MapClearance::CoveredAreas() const {
    std::vector<Rect> areas;
    for (Object* column : columns) {
        const float spacing = column->Get<LineLayout>()->spacing;
        float used = -spacing;
        for (Object* child : column->Children()) {
            if (child->IsActive()) {
                used += UiRect::Of(*child).Size().y + spacing;
            }
        }
        if (used > 0) {
            const Rect whole = RestingArea(*column);
            // The column's share of the world for each of its pixels.
            const float scale = whole.Size().y / UiRect::Of(*column).Size().y;
            areas.push_back({{whole.min.x, whole.max.y - used * scale}, whole.max});
        }
    }
    for (Object* cover : covers) {
        if (cover->IsActive()) {
            areas.push_back(RestingArea(*cover));
        }
    }
    return areas;
}

std::vector<bool> MapClearance::Shown() const {
    std::vector<bool> active;
    for (const Object* column : columns) {
        for (const Object* child : column->Children()) {
            active.push_back(child->IsActive());
        }
    }
    for (const Object* cover : covers) {
        active.push_back(cover->IsActive());
    }
    return active;
}

} // namespace purrlark
