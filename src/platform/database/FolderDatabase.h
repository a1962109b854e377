#pragma once

#include <filesystem>

#include "platform/database/Database.h"

namespace purrlark {

/// Keeps each node that is written in the file "<path>.json"; a node inside one is read out of that file. Two
/// computers share it when something else keeps the folder in step. Its requests end at once.
class FolderDatabase final : public Database {
public:
    explicit FolderDatabase(std::filesystem::path folder) : root(std::move(folder)) {}

    Request Ping() override { return Request::Completed(); }

private:
    Request Run(Operation operation, const Path& path, const std::string& json) override;
    std::string Read(const Path& path) const;

    std::filesystem::path root;
};

} // namespace purrlark
