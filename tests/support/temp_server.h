#pragma once
// A server folder in a fresh temporary directory, removed afterwards, with
// its files written and read as raw bytes.
#include <filesystem>
#include <string>
#include <string_view>

#include "store/server_store.h"

namespace vorkan::test {

class TempServer {
public:
    TempServer();
    ~TempServer();
    TempServer(const TempServer&) = delete;
    TempServer& operator=(const TempServer&) = delete;

    const std::filesystem::path& root() const { return root_; }
    ServerStore& store() { return store_; }

    // Paths here are UTF-8 with '/' and exact letter case; folders are created as needed.
    void write(std::string_view relative, std::string_view bytes) const;
    std::string read(std::string_view relative) const;
    bool exists(std::string_view relative) const;
    // Exists with every component spelled exactly so, whatever the letter
    // case rules of the file system.
    bool existsSpelled(std::string_view relative) const;
    void makeFolder(std::string_view relative) const;

private:
    std::filesystem::path root_;
    ServerStore store_;
};

}  // namespace vorkan::test
