#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace purrlark {

class Text;

/// Fills a text with its key's value when it wakes, and again at each change of language.
class LocalizedText : public Component {
public:
    explicit LocalizedText(std::string textKey = {}) : key(std::move(textKey)) {}

    /// While it is empty, so is the text.
    std::string key;
    /// The one on the same object, unless set.
    Ref<Text> text;

    void SetKey(std::string newKey);
    void ResetValue();
    std::string GetValue() const;
    /// For a panel that outlives its scene, and so a change of language.
    static void ResetAllIn(const Object& root);

private:
    void Wake() override { ResetValue(); }
};

} // namespace purrlark
