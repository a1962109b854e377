#include "services/backend/CloudDocument.h"

#include "data/progress/FullProgress.h"
#include "data/types/City.h"
#include "engine/storage/Json.h"
#include "platform/database/Database.h"

namespace purrlark::CloudDocument {
namespace {

constexpr std::string_view Source = "the cloud save";

void Require(bool holds, std::string_view field, std::string_view problem) {
    if (!holds) {
        throw DataError(fmt::format("{}: {}: {}", Source, field, problem));
    }
}

bool IsCity(int index) {
    return !EnumName(static_cast<City>(index)).empty();
}

int ToPlayedTime(const Json& node) {
    Require(node.is_number() && node.get<double>() >= 0, PlayedTimeKey, "expected a number of seconds");
    return ToInt(node.get<double>());
}

} // namespace

std::optional<int> ParsePlayedTime(std::string_view text) {
    const Json node = Database::Parse(text, Source);
    return node.is_null() ? std::nullopt : std::optional(ToPlayedTime(node));
}

std::shared_ptr<const FullProgress> Parse(std::string_view text) {
    const Json document = Database::Parse(text, Source);
    Require(document.contains(PlayedTimeKey), PlayedTimeKey, "is missing");
    ToPlayedTime(document.at(PlayedTimeKey));

    auto progress = std::make_shared<FullProgress>();
    Archive::Read(document, Source, UnknownKeys::Ignore, [&](Archive& archive) { archive.Value(*progress); });
    Require(!progress->playerPrefs || IsCity(progress->playerPrefs->CityIndex), "playerPrefs.CityIndex", "is no city");
    Require(!progress->progressFile || std::ranges::all_of(progress->progressFile->openCitiesIndexes, IsCity),
            "progressFile.openCitiesIndexes", "holds what is no city");
    return progress;
}

} // namespace purrlark::CloudDocument
