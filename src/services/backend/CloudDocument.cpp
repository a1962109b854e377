#include "services/backend/CloudDocument.h"

#include "data/progress/FullProgress.h"
#include "data/types/City.h"
#include "engine/storage/Json.h"
#include "engine/storage/Record.h"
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
    if (document.is_null()) {
        return std::make_shared<FullProgress>();
    }
    Require(document.contains(PlayedTimeKey), PlayedTimeKey, "is missing");

    // Read and mended as a damaged save on this computer would be, so that what is loaded reads back the same: a value
    // that cannot be read costs only itself.
    std::vector<std::string> repairs;
    auto progress = std::make_shared<FullProgress>(FromSave<FullProgress>(text, Source, repairs));
    // The version that was compared before the download, whatever the record could hold.
    progress->timePlayedInSeconds = ToPlayedTime(document.at(PlayedTimeKey));
    if (progress->playerPrefs && !IsCity(progress->playerPrefs->CityIndex)) {
        repairs.push_back(fmt::format("{}: playerPrefs.CityIndex: {} is no city: 0 is kept", Source,
                                      std::exchange(progress->playerPrefs->CityIndex, 0)));
    }
    if (progress->progressFile) {
        for (const std::string& repair : progress->progressFile->Repair()) {
            repairs.push_back(fmt::format("{}: progressFile.{}", Source, repair));
        }
    }
    WarnOfRepairs(repairs);
    return progress;
}

} // namespace purrlark::CloudDocument
