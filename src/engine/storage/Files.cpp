/*
 * Reads and writes whole files through POSIX calls, with descriptors held by FileHandle so that
 * they are closed on each way out. A write goes to a temporary neighbour first and reaches the
 * real path only by a rename. Failures are thrown as DataErrors that take their reason from errno.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "engine/storage/DataError.h"

namespace purrlark {
namespace {

namespace fs = std::filesystem;

DataError SystemFailure(const fs::path& path, std::string_view action) {
    // Read before the formatting below, which may allocate and so change errno.
    const std::string reason = std::generic_category().message(errno);
    return DataError(fmt::format("{}: cannot {}: {}", path.string(), action, reason));
}

bool WriteAndSync(const fs::path& path, std::string_view bytes) {
    const FileHandle file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) {
        return false;
    }
    // One write may take only part of the bytes, so the view shrinks by what was taken. An
    // interrupted call is made again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Descriptor(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            return false;
        }
    }
    // Without this the rename could reach the disk before the bytes do.
    return ::fsync(file.Descriptor()) == 0;
}

} // namespace

std::string ReadFile(const fs::path& path) {
    const FileHandle file(path, O_RDONLY);
    if (!file.IsOpen()) {
        throw SystemFailure(path, "read");
    }
    std::string bytes;
    std::array<char, 16384> chunk;
    // Zero is the end of the file and ends the loop.
    while (const ssize_t count = ::read(file.Descriptor(), chunk.data(), chunk.size())) {
        if (count > 0) {
            bytes.append(chunk.data(), count);
        } else if (errno != EINTR) {
            throw SystemFailure(path, "read");
        }
    }
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ignored; // The write itself reports a folder that could not be made.
    fs::create_directories(folder, ignored);

    // In the same folder, since a rename cannot cross file systems.
    const fs::path temporary = fs::path(path) += ".tmp";
    if (!WriteAndSync(temporary, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Built before the unlink, which may set errno itself.
        const DataError failure = SystemFailure(path, "write");
        ::unlink(temporary.c_str());
        throw failure;
    }

    // Makes the rename itself survive a power cut, where the file system can.
    if (const FileHandle listing(folder, O_RDONLY | O_DIRECTORY); listing.IsOpen()) {
        ::fsync(listing.Descriptor());
    }
}

FileHandle::FileHandle(const fs::path& path, int openFlags)
    : descriptor(::open(path.c_str(), openFlags | O_CLOEXEC, 0666)) {}

FileHandle::~FileHandle() {
    if (IsOpen()) {
        ::close(descriptor);
    }
}

} // namespace purrlark
