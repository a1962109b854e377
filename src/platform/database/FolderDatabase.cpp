#include "platform/database/FolderDatabase.h"

#include <span>

#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace purrlark {
namespace {

constexpr const char* Absent = "null";

std::string ReadNode(const std::filesystem::path& file, std::span<const std::string> keys) {
    if (std::filesystem::file_size(file) > Http::Limits().maxBodySize) {
        throw DataError(file.string() + " is too large");
    }
    const Json document = Database::Parse(ReadFile(file), file.string());
    const Json* node = &document;
    for (const std::string& key : keys) {
        if (!node->contains(key)) {
            return Absent;
        }
        node = &node->at(key);
    }
    return DumpJson(*node, JsonStyle::Compact);
}

} // namespace

Request FolderDatabase::Run(Operation operation, const Path& path, const std::string& json) {
    try {
        if (operation == Operation::Get) {
            return Request::Completed(Read(path));
        }
        std::filesystem::path file = root;
        for (const std::string& key : path) {
            file /= key;
        }
        if (operation == Operation::Push) {
            file /= RandomKey();
        }
        WriteFileAtomically(file += ".json", json);
        return Request::Completed();
    } catch (const std::runtime_error& error) {
        return Request::Faulted(error.what());
    }
}

std::string FolderDatabase::Read(const Path& path) const {
    std::filesystem::path folder = root;
    for (auto key = path.begin(); key != path.end(); folder /= *key++) {
        if (const auto file = folder / (*key + ".json"); std::filesystem::exists(file)) {
            return ReadNode(file, {key + 1, path.end()});
        }
    }
    return Absent;
}

} // namespace purrlark
