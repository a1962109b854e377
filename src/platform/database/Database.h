#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Request.h"
#include "engine/storage/Archive.h"

namespace purrlark {

struct Deployment;

/// One tree of JSON that the player's devices share.
class Database {
public:
    /// The keys that lead from the root to a node. A request with anything in it that is no key faults.
    using Path = std::vector<std::string>;

    static std::unique_ptr<Database> Open(const Deployment& deployment);

    /// Where the database that Open() makes keeps a save: on a server; in a folder that the player named outside the
    /// data folder, which something may keep in step with another computer; or, as shipped, in the data folder, on
    /// this computer alone.
    enum class Place { Server, OwnFolder, DataFolder };
    static Place Locate(const Deployment& deployment);

    /// From 1 to 128 letters, digits, "-" and "_": safe in an address and as a file name.
    static bool IsKey(std::string_view text);
    /// Unguessable, and independent of the game's seed.
    static std::string RandomKey();

    virtual ~Database() = default;

    virtual void SetToken(std::string /*token*/) {}

    /// Asks whether the database can be reached at all; IsReachable() reads the answer.
    virtual Request Ping() = 0;
    static bool IsReachable(const Request& ping);

    /// The answer is the node's JSON, unchecked, and "null" for an absent node. Empty lists may come back absent.
    Request Get(const Path& path) { return Submit(Operation::Get, path, {}); }
    /// Replaces the node.
    Request Put(const Path& path, const std::string& json) { return Submit(Operation::Put, path, json); }
    /// Adds a child under a new key.
    Request Push(const Path& path, const std::string& json) { return Submit(Operation::Push, path, json); }
    /// For what Get() answers, which is read as a save is: bytes that are not UTF-8 are replaced. Throws a DataError,
    /// also at more values or bytes than can be read without stalling the game.
    static Json Parse(std::string_view answer, std::string_view source);
    /// Reads the answer to a write. A page of something else, as a hotel's network sends, is no confirmation.
    static bool IsStored(const Request& write);

protected:
    enum class Operation { Get, Put, Push };

    /// The path has been checked.
    virtual Request Run(Operation operation, const Path& path, const std::string& json) = 0;

private:
    Request Submit(Operation operation, const Path& path, const std::string& json);
};

} // namespace purrlark
