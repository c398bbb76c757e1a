/*
 * Gives each test its own server folder under the system temporary directory, with a ServerStore
 * built on it, and deletes the folder afterwards. The file helpers join UTF-8 relative paths onto
 * the root and move raw bytes; existsSpelled walks the folders entry by entry to compare names
 * exactly.
 */
#include "temp_server.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace vorkan::test {
namespace {

fs::path freshFolder() {
    static std::atomic<int> counter{0};
    // The clock stamp separates runs and the atomic counter separates folders made within one run,
    // even from several threads.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    auto folder =
        fs::temp_directory_path() / ("vorkan-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    fs::create_directories(folder);
    return folder;
}

// Names are UTF-8 on every system (a narrow name means the ANSI code page on Windows).
fs::path utf8Path(std::string_view relative) {
    return fs::path(std::u8string(relative.begin(), relative.end()));
}

}  // namespace

// root_ is declared before store_, so the folder exists before the store is built on it.
TempServer::TempServer() : root_(freshFolder()), store_(root_) {}

TempServer::~TempServer() {
    // The error-code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void TempServer::write(std::string_view relative, std::string_view bytes) const {
    const auto file = root_ / utf8Path(relative);
    fs::create_directories(file.parent_path());
    // Binary mode writes "\r\n" and every other byte exactly as given; trunc drops any earlier
    // content.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempServer::read(std::string_view relative) const {
    std::ifstream in(root_ / utf8Path(relative), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool TempServer::existsSpelled(std::string_view relative) const {
    fs::path current = root_;
    for (const auto& part : utf8Path(relative)) {
        std::error_code ec;
        bool found = false;
        // A missing or unreadable folder sets ec and yields no entries, so the component counts as
        // absent rather than throwing.
        for (const auto& entry : fs::directory_iterator(current, ec)) {
            if (entry.path().filename() == part) {
                found = true;
                break;
            }
        }
        if (!found) return false;
        current /= part;
    }
    return true;
}

bool TempServer::exists(std::string_view relative) const {
    return fs::exists(root_ / utf8Path(relative));
}

void TempServer::makeFolder(std::string_view relative) const {
    fs::create_directories(root_ / utf8Path(relative));
}

}  // namespace vorkan::test
