/*
 * Carries JSON text to and from the header's record templates, which pass their typed work in as
 * callbacks. Reading is either strict, where the first fault throws, or a salvage that drops
 * faulty members and reads the rest.
 */
#include "engine/storage/Record.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace purrlark {

void WarnOfRepairs(const std::vector<std::string>& repairs) {
    constexpr std::size_t Told = 5;
    for (std::size_t i = 0; i < std::min(repairs.size(), Told); ++i) {
        Log::Warning("{}", repairs[i]);
    }
    // Eight repairs give five lines and then "and 3 more".
    if (repairs.size() > Told) {
        Log::Warning("… and {} more like these", repairs.size() - Told);
    }
}

namespace detail {

void ReadText(std::string_view text, std::string_view source, UnknownKeys unknownKeys,
              const std::function<void(Archive&)>& transfer) {
    Archive::Read(ParseJson(text, source), source, unknownKeys, transfer);
}

void SalvageText(std::string_view text, std::string_view source, std::vector<std::string>& repairs,
                 const std::function<void(const Json&, std::vector<std::string>&)>& read) {
    Json document = ParseSave(text, source, repairs);
    std::vector<std::string> leftOut;
    try {
        read(document, leftOut);
        repairs.insert(repairs.end(), leftOut.begin(), leftOut.end());
        return;
    } catch (const DataError&) {
        // Only an object has members to try one by one; for anything else the first error stands.
        if (!document.is_object()) {
            throw;
        }
    }
    // Each member is tried alone, so that only those at fault are left out.
    for (auto member = document.begin(); member != document.end();) {
        try {
            read(Json::object({{member.key(), member.value()}}), leftOut);
            ++member;
        } catch (const DataError& error) {
            // With `cost` unreadable and `levels` good, `cost` alone is erased and keeps its start
            // value.
            repairs.emplace_back(error.what());
            member = document.erase(member);
        }
    }
    // Each trial read saw one member only, so the survivors are read together last, and this
    // read's notes are the ones that count.
    read(document, repairs);
}

std::string WriteText(JsonStyle style, const std::function<void(Archive&)>& transfer) {
    Json document;
    Archive::Write(document, transfer);
    return DumpJson(document, style);
}

} // namespace detail
} // namespace purrlark
