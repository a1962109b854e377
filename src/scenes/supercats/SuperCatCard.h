#pragma once

#include "engine/scene/Object.h"
#include "features/supercats/AbilityView.h"

namespace purrlark {

class SuperCatCardObject;

inline constexpr Vec2 SuperCatCardSize{300, 400};

/// A card that is only looked at. It is blank until it is initialised.
void BuildSuperCatCard(Object& card);
SuperCatCardObject& AddSuperCatCard(Object& parent, Vec2 position, float scale = 1);
/// A card that is a button, with the marks of a chosen, a closed and a sold cat.
void BuildCatalogCard(Object& card);

/// The ability's words over its cost, within that box, and its round picture wherever that is wanted.
struct AbilityLayout {
    Vec2 badgePosition;
    float badgeSide = 0;
    Vec2 position;
    Vec2 size;
};

AbilityView AddAbilityView(Object& parent, const AbilityLayout& layout);

} // namespace purrlark
