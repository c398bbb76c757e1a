#include "offline/data/html_pages.h"

namespace vorkan::offline {
namespace {

constexpr std::string_view kFolder = "HTML";

std::string pagePath(std::int32_t number) {
    return std::string(kFolder) + "\\" + pageFileName(number);
}

}  // namespace

std::string pageFileName(std::int32_t number) {
    return "objets-" + std::to_string(number) + ".html";
}

std::int32_t nextPageNumber(const ServerStore& store) {
    std::int32_t number = 0;
    while (store.nameTaken(pagePath(number))) ++number;
    return number;
}

Result<std::int32_t> writeNewPage(ServerStore& store, std::string_view page) {
    if (auto created = store.createFolder(kFolder); !created) return Result<std::int32_t>::failure(created.message());
    const auto number = nextPageNumber(store);
    std::string bytes(page);
    bytes += "\r\n";
    if (auto written = store.createFile(pagePath(number), bytes); !written) {
        return Result<std::int32_t>::failure(written.message());
    }
    return number;
}

}  // namespace vorkan::offline
