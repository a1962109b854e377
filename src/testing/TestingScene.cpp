/*
 * Turns the form's text into a TestingSettings and hands it to TestingSystem, either to record new
 * victories or to calculate from those on file. Both buttons go through ReadFields, which returns
 * nothing and leaves a message when a field or the level is no good, so no run starts from a
 * half-read form.
 */
#include "testing/TestingScene.h"

#include "data/Configurations.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/ParseNumber.h"
#include "engine/storage/Content.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "testing/TestingSystem.h"

namespace purrlark {
namespace {

/// The whole text must be one finite number, no smaller than `least`.
template <class Number>
bool Parse(const std::string& text, Number least, Number& number) {
    const auto parsed = ParseNumber<Number>(text);
    // Text that does not parse leaves the caller's number as it was. One that is too small is
    // still stored, so the result must be checked before the number is used.
    number = parsed.value_or(number);
    return parsed && number >= least && std::isfinite(static_cast<double>(number));
}

} // namespace

std::optional<TestingSettings> TestingScene::ReadFields() const {
    const auto read = [this](const InputField& field, auto least, auto& number) {
        const bool isRead = Parse(field.Value(), least, number);
        messageText->text = isRead ? "" : Localize("balance.not_a_number");
        messageText->Replace("{0}", field.Value());
        return isRead;
    };
    constexpr float LeastFactor = 0.01f;
    TestingSettings settings;
    // The chain stops at the first bad field. Reading on would let a later good field clear its
    // message.
    const bool areNumbers = read(*levelIndexField, 0, settings.levelIndex) &&
                            read(*defeatPercentField, 0, settings.defeatPercent) &&
                            read(*stepsModifierField, LeastFactor, settings.stepsModifier) &&
                            read(*starsModifierField, LeastFactor, settings.starsModifier) &&
                            read(*timeScaleOnNotTimeLevels, LeastFactor, settings.timeScale);
    if (!areNumbers) {
        return std::nullopt;
    }
    // Only a parsed index can name a level file, so this check comes after the fields.
    if (!Content::Exists(Configurations::LevelPath(settings.levelIndex))) {
        messageText->text = Localize("balance.no_such_level");
        return std::nullopt;
    }
    return settings;
}

void TestingScene::StartTesting() {
    if (const auto settings = ReadFields()) {
        // Without records, the system plays the level to gather them.
        TestingSystem::instance->Initialize(*settings, std::nullopt);
    }
}

void TestingScene::ImportAndCalculate() {
    if (const auto settings = ReadFields()) {
        TestingSystem::instance->ImportAndCalculate(*settings);
    }
}

} // namespace purrlark
