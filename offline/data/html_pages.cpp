/*
 * Names export pages "<series>-<n>.html" inside the HTML folder and writes a new page under the
 * first free number of its series.
 */
#include "offline/data/html_pages.h"

namespace vorkan::offline {
namespace {

constexpr std::string_view kFolder = "HTML";

}  // namespace

std::string pagePath(std::int32_t number, std::string_view series) {
    return std::string(kFolder) + "\\" + pageFileName(number, series);
}

std::string pageFileName(std::int32_t number, std::string_view series) {
    return std::string(series) + "-" + std::to_string(number) + ".html";
}

std::int32_t nextPageNumber(const ServerStore& store, std::string_view series) {
    std::int32_t number = 0;
    while (store.nameTaken(pagePath(number, series))) ++number;
    return number;
}

Result<std::int32_t> writeNewPage(ServerStore& store, std::string_view page, std::string_view series) {
    // The folder must exist before the number is sought and the file created; a failure to create
    // it returns its message.
    if (auto created = store.createFolder(kFolder); !created) return Result<std::int32_t>::failure(created.message());
    const auto number = nextPageNumber(store, series);
    std::string bytes(page);
    // The page gets one more CR LF after its own text.
    bytes += "\r\n";
    if (auto written = store.createFile(pagePath(number, series), bytes); !written) {
        return Result<std::int32_t>::failure(written.message());
    }
    return number;
}

}  // namespace vorkan::offline
