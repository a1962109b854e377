/*
 * Hides all pictures, then hands them out from the front to the mechanics whose bits are set and
 * whose settings allow showing.
 */
#include "interface/prelevel/MechanicsImagesPanel.h"

#include "engine/ui/Image.h"

namespace purrlark {

void MechanicImage::Initialize(Sprite sprite) {
    thisImage->sprite = sprite;
    object().SetActive(true);
}

void MechanicsImagesPanel::Initialize(int usingMechanics) {
    std::ranges::for_each(imageObjects, &MechanicImage::Deactivate);
    auto free = imageObjects.begin();
    // Pictures follow bit order; with three pictures and four mechanics, the highest bit goes
    // unshown.
    for (int bit = 1; bit <= static_cast<int>(LevelMechanicType::Wall) && free != imageObjects.end(); bit <<= 1) {
        const auto mechanic = static_cast<LevelMechanicType>(bit);
        if ((usingMechanics & bit) != 0 && settings.MechanicNeedsToBeShown(mechanic)) {
            (*free++)->Initialize(settings.GetSpriteForMechanic(mechanic));
        }
    }
}

} // namespace purrlark
