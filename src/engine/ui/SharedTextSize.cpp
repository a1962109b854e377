/*
 * Finds the smallest scale among the texts before changing any style, then multiplies each text's
 * own size by it.
 */
#include "engine/ui/SharedTextSize.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace purrlark {

void SharedTextSize::Start() {
    float scale = 1;
    for (Text* text : texts) {
        scale = std::min(scale, text->Scale());
    }
    for (Text* text : texts) {
        text->style = text->style.Sized(text->style.size * scale);
    }
}

} // namespace purrlark
