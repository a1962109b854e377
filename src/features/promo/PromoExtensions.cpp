/*
 * Reads kit texts in two independent ways: into a list of rewards, piece by piece with strict
 * numbers, and into the index of an example picture, from which codes occur anywhere in the text.
 * The first can throw; the second ignores the numbers.
 */
#include "features/promo/PromoExtensions.h"

#include <fmt/core.h>

#include <ranges>

#include "engine/core/Enum.h"
#include "engine/core/ParseNumber.h"

namespace purrlark {
namespace {

// Ties the letters of a code to its reward and to the range its number must lie in.
struct Code {
    std::string_view letters;
    RewardType type;
    BonusRewardType booster = BonusRewardType::None;
    /// Fridges and lives ignore their count, and cat 0 is any cat that the player has.
    int least = 0;
    int most = PromoExtensions::MostOfOneReward;
};

/// The first that a piece contains is its code.
constexpr std::array Codes{
    Code{"gf", RewardType::Goldfish, BonusRewardType::None, 1},
    Code{"bb", RewardType::Bonus, BonusRewardType::Bomb, 1},
    Code{"bzl", RewardType::Bonus, BonusRewardType::Purrlark, 1},
    Code{"bp", RewardType::Bonus, BonusRewardType::Paw, 1},
    Code{"fr", RewardType::Fridge},
    Code{"il", RewardType::InfiniteLifes},
    Code{"rl", RewardType::RestoreLifes},
    Code{"sc", RewardType::SuperCatCard, BonusRewardType::None, 0, ToIndex(SuperCatType::Helga)},
};

bool Has(std::string_view text, std::string_view letters) {
    return text.find(letters) != std::string_view::npos;
}

// Cuts the letters out and trims spaces from what is left, so "bb2", "2bb" and " bb 2 " all give
// 2.
int NumberIn(std::string_view piece, const Code& code) {
    std::string digits(piece);
    digits.erase(digits.find(code.letters), code.letters.size());
    // For a piece of nothing but spaces the search gives npos, which erases it all; on the next
    // line npos + 1 wraps to 0, which is harmless on an empty string.
    digits.erase(0, digits.find_first_not_of(' '));
    digits.erase(digits.find_last_not_of(' ') + 1);

    const auto number = ParseNumber<int>(digits);
    if (!number || *number < code.least || *number > code.most) {
        throw DataError(fmt::format("a kit's \"{}\" needs a number from {} to {}", piece, code.least, code.most));
    }
    return *number;
}

} // namespace

std::vector<DailyReward> PromoExtensions::GetContentFromShortDescription(std::string_view text) {
    std::vector<DailyReward> rewards;
    for (const auto letters : std::views::split(text, '+')) {
        const std::string_view piece(letters.begin(), letters.end());
        const auto code = std::ranges::find_if(Codes, [piece](const Code& each) { return Has(piece, each.letters); });
        if (code == Codes.end()) {
            continue;
        }
        const int number = NumberIn(piece, *code);
        // For a card the number picks the cat and the count is fixed at 1: "sc3" is one card of
        // cat 3, while "gf3" is three goldfish.
        if (code->type == RewardType::SuperCatCard) {
            rewards.emplace_back(1, code->type, code->booster, static_cast<SuperCatType>(number));
        } else {
            rewards.emplace_back(number, code->type, code->booster);
        }
    }
    return rewards;
}

int PromoExtensions::GetExampleImageIndex(std::string_view text) {
    enum Picture { Goldfish = 0, WithGoldfish = 7, Fridge = 15, FridgeAndGoldfish, Lives, InfiniteLives, Card };
    // By the boosters present: 1 for paws, 2 for Purrlark boosters, 4 for bombs.
    constexpr std::array BoosterPictures{0, 1, 2, 6, 3, 4, 5, 7};

    const bool hasGoldfish = Has(text, "gf");
    // Fridges come before boosters, so "fr1+bb2" gets the fridge picture.
    if (Has(text, "fr")) {
        return hasGoldfish ? FridgeAndGoldfish : Fridge;
    }
    // "bp1+bb2" makes 1 + 4 = 5, which is picture 4, or 11 if the kit also has goldfish. Boosters
    // alone take 1 to 7 and with goldfish 8 to 14, just below Fridge at 15.
    if (const int boosters = Has(text, "bp") + 2 * Has(text, "bzl") + 4 * Has(text, "bb"); boosters != 0) {
        return BoosterPictures.at(boosters) + (hasGoldfish ? WithGoldfish : 0);
    }
    // The order decides for mixed kits: "gf50+sc2" gets the goldfish picture.
    for (const auto& [letters, picture] :
         {std::pair{"gf", Goldfish}, {"rl", Lives}, {"il", InfiniteLives}, {"sc", Card}}) {
        if (Has(text, letters)) {
            return picture;
        }
    }
    return NoExampleImage;
}

} // namespace purrlark
