#include "engine/storage/Record.h"

#include "engine/storage/Json.h"

namespace purrlark::detail {

void ReadText(std::string_view text, std::string_view source, UnknownKeys unknownKeys,
              const std::function<void(Archive&)>& transfer) {
    Archive::Read(ParseJson(text, source), source, unknownKeys, transfer);
}

std::string WriteText(JsonStyle style, const std::function<void(Archive&)>& transfer) {
    Json document;
    Archive::Write(document, transfer);
    return DumpJson(document, style);
}

} // namespace purrlark::detail
