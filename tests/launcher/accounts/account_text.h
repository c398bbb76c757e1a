/*
 * Test helpers for account text: crlf ends each given line with CRLF, and linesOf splits such text
 * back into lines.
 */
#pragma once
// Account files for tests, spelled line by line.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vorkan::accounts::test {

inline std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const auto line : lines) (text += line) += "\r\n";
    return text;
}

inline std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto end = text.find("\r\n", pos);
        lines.emplace_back(text.substr(pos, end - pos));
        // A missing final CRLF still yields the last line: "a\r\nb" gives {"a", "b"}, and "a\r\n"
        // gives only {"a"}.
        pos = end == std::string_view::npos ? text.size() : end + 2;
    }
    return lines;
}

}  // namespace vorkan::accounts::test
