#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files at any path. Saves go through DataFolder and shipped files through Content, which build on these.
namespace purrlark {

/// Throws a DataError.
std::string ReadFile(const std::filesystem::path& path);

/// Writes a temporary file, syncs it and renames it over the old one, so that whatever happens the path holds either
/// the old bytes or the new. Makes missing folders. Throws a DataError.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Owns a file descriptor, which is negative when opening failed.
class FileHandle {
public:
    FileHandle(const std::filesystem::path& path, int openFlags);
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    bool IsOpen() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }

private:
    int descriptor;
};

} // namespace purrlark
