#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "testing/TestingSettings.h"

namespace purrlark {

class InputField;
class Text;

/// The balancing tool's form.
class TestingScene : public Component {
public:
    Ref<InputField> levelIndexField;
    Ref<InputField> defeatPercentField;
    Ref<InputField> stepsModifierField;
    Ref<InputField> starsModifierField;
    Ref<InputField> timeScaleOnNotTimeLevels;
    /// Says which field cannot be read.
    Ref<Text> messageText;

    void StartTesting();
    void ImportAndCalculate();

private:
    std::optional<TestingSettings> ReadFields() const;
};

} // namespace purrlark
