/*
 * Picks the layout that fits the number of foods in the order, gives its renderers their pictures
 * and then shows the bubble.
 */
#include "interface/level/BossBubble.h"

#include "data/sprites/SpritesManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "gameplay/bar/Order.h"

namespace purrlark {

void BossBubble::Activate(const Order& order) {
    const auto foods = order.GetTypes();
    if (foods.size() <= PlaceHolders.size()) {
        for (std::size_t i = 0; i < foods.size(); ++i) {
            // The layout for n foods is at index n - 1, so three foods use PlaceHolders[2].
            // Without foods the loop does not run, and the subtraction never happens.
            SpriteRenderer& picture = *PlaceHolders[foods.size() - 1].at(i);
            picture.sprite = SpritesManager::OrderSpriteFromType(foods[i]);
            picture.object().SetActive(true);
        }
    }
    object().SetActive(true);
}

} // namespace purrlark
