/*
 * Reads a channel's file anew for each query, one JSON record a line, and keeps the records of
 * kind "event" for both queries to pick from.
 */
#include "support/RecordedEvents.h"

#include <fstream>

#include "platform/analytics/EventFile.h"

namespace purrlark {
namespace {

std::vector<Json> EventRecords(std::string_view channel) {
    std::vector<Json> records;
    std::ifstream file(EventFile{channel}.Path());
    // Without a file there are no lines and so no records; a line that is not JSON throws.
    for (std::string line; std::getline(file, line);) {
        if (Json record = Json::parse(line); record["kind"] == "event") {
            records.push_back(std::move(record));
        }
    }
    return records;
}

} // namespace

std::vector<std::string> EventNames(std::string_view channel) {
    std::vector<std::string> names;
    for (const Json& record : EventRecords(channel)) {
        names.push_back(record["name"]);
    }
    return names;
}

std::vector<Json> Events(std::string_view channel, std::string_view name) {
    std::vector<Json> events;
    for (const Json& record : EventRecords(channel)) {
        if (record["name"] == name) {
            events.push_back(record["parameters"]);
        }
    }
    return events;
}

} // namespace purrlark
