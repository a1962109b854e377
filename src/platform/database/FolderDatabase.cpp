/*
 * Serves the tree from files. A write puts its JSON whole into one file named after the path; a
 * read takes the first file it meets along the path and follows the remaining keys inside that
 * file's JSON. Run() turns runtime errors into faulted requests, so the caller learns of a failed
 * write from the request.
 */
#include "platform/database/FolderDatabase.h"

#include <fstream>
#include <span>

#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace purrlark {
namespace {

constexpr const char* Absent = "null";

/// A file that cannot be read is answered whole, or its first bytes past what an answer may hold, as a server would
/// send it: whoever asked finds the damage, which is no fault of a connection.
std::string ReadNode(const std::filesystem::path& file, std::span<const std::string> keys) {
    const std::size_t mostBytes = Http::Limits().maxBodySize;
    if (std::filesystem::file_size(file) > mostBytes) {
        // One byte over the limit is enough for Database::Parse() to refuse the answer by its
        // size.
        std::string start(mostBytes + 1, '\0');
        std::ifstream(file, std::ios::binary).read(start.data(), static_cast<std::streamsize>(start.size()));
        return start;
    }
    std::string text = ReadFile(file);
    Json document;
    try {
        document = Database::Parse(text, file.string());
    } catch (const DataError&) {
        return text;
    }
    const Json* node = &document;
    for (const std::string& key : keys) {
        // A missing key and a value that has no keys both answer "null", as a missing file does.
        if (!node->is_object() || !node->contains(key)) {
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
        // The exceptions of std::filesystem are runtime errors too, so they end here as well.
        return Request::Faulted(error.what());
    }
}

std::string FolderDatabase::Read(const Path& path) const {
    std::filesystem::path folder = root;
    // For a/b/c this tries a.json, a/b.json and a/b/c.json in turn, and the first that exists
    // decides. If that is a/b.json, only the key c is left to follow inside it.
    for (auto key = path.begin(); key != path.end(); folder /= *key++) {
        if (const auto file = folder / (*key + ".json"); std::filesystem::exists(file)) {
            return ReadNode(file, {key + 1, path.end()});
        }
    }
    return Absent;
}

} // namespace purrlark
