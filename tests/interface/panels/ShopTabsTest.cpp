/*
 * Opens the shop in two languages and checks that its four tab labels use one common font size at
 * which none has to be scaled down.
 */
#include <fmt/core.h>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

using ShopTabsTest = GameTest;

// The labels are found through the name of their parent, so a tab must keep the ending "ShopTab"
// to be counted.
std::vector<Text*> TabLabels() {
    std::vector<Text*> labels;
    for (Text* text : Object::Root().GetAllInChildren<Text>()) {
        if (text->object().Parent()->name.ends_with("ShopTab")) {
            labels.push_back(text);
        }
    }
    return labels;
}

// "Холодильник" alone has to shrink to fit its tab.
TEST_F(ShopTabsTest, TheLabelsOfTheTabsShareOneSizeAtWhichEachFits) {
    const struct {
        int language;
        bool isDesigned;
    } languages[] = {{0, true}, {1, false}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        Run(fmt::format("progress 11\nset ChoosenLanguageIndex {}\nuntil scene MainMap\nclick Goldfish",
                        language.language));
        const std::vector<Text*> labels = TabLabels();
        ASSERT_EQ(labels.size(), 4u);
        for (Text* label : labels) {
            EXPECT_EQ(label->style.size, labels[0]->style.size) << label->text;
            // A scale of 1 means the label fits at the shared size without shrinking by itself.
            EXPECT_EQ(label->Scale(), 1) << label->text;
        }
        // Language 0 keeps the size of 31; language 1 has to settle on another.
        EXPECT_EQ(labels[0]->style.size == 31, language.isDesigned);
        Quit();
    }
}

} // namespace
} // namespace purrlark
