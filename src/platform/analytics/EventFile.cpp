#include "platform/analytics/EventFile.h"

#include <fstream>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"

namespace purrlark {
namespace {

Json ToDocument(const auto& plainValue) {
    return plainValue;
}

Json ToDocument(const EventFields& fields) {
    Json document = Json::object();
    for (const EventField& field : fields) {
        document[field.name] = std::visit([](const auto& value) { return ToDocument(value); }, field.value.value);
    }
    return document;
}

} // namespace

std::filesystem::path EventFile::Path() const {
    return DataFolder::Path(fmt::format("Analytics/{}.jsonl", channel));
}

void EventFile::Append(std::string_view kind, const EventFields& fields) const {
    if (!DataFolder::IsOpen()) {
        return;
    }
    Json record{{"time", Clock::Now().ToIsoString()}, {"kind", kind}};
    record.update(ToDocument(fields));
    const std::string line = DumpJson(record, JsonStyle::Compact) + '\n';

    const std::filesystem::path path = Path();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A file that does not exist yet sets the error; create_directories() clears it on success,
    // even for a folder that is there, so the check before the write passes.
    if (error) {
        std::filesystem::create_directories(path.parent_path(), error);
    } else if (size + line.size() > MaxSize) {
        // A file of 524,200 bytes and a line of 100 exceed 524,288, so that line begins a new
        // file.
        std::filesystem::rename(path, path.string() + ".old", error);
    }
    if (!error) {
        std::ofstream(path, std::ios::app) << line;
    }
}

} // namespace purrlark
