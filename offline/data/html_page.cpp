/*
 * Builds an exported page's text line by line in text_. The constructor writes the head, style and
 * body start, the table template appends headings, caption and rows, and finish closes the page
 * and hands the text out. Titles and headings arrive in UTF-8 and are converted to Windows-1252,
 * while cells arrive in Windows-1252. Both are escaped before being written.
 */
#include "offline/data/html_page.h"

#include <algorithm>
#include <array>

#include "offline/data/record_text.h"
#include "store/cp1252.h"

namespace vorkan::offline {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string escapeHtml(std::string_view text) {
    std::string escaped;
    // The input size is only a lower bound; each entity grows the string further.
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string pageText(std::string_view stored) {
    std::string text(shownBytes(stored));
    // A tab or line break kept in a record becomes a space, so a cell stays on one line.
    std::replace_if(text.begin(), text.end(), isControlByte, ' ');
    return text;
}

HtmlPage::HtmlPage(std::string_view titleUtf8) {
    line("<html>");
    line("<head>");
    // Declared so that accented names show the same in every browser.
    line(R"(<meta charset="windows-1252">)");
    line("<title>" + utf8ToCp1252(titleUtf8) + "</title>");
    constexpr std::array<std::string_view, 13> kStyle{
        "<style type='text/css'>",
        "table",
        "{",
        "border-collapse:collapse;",
        "margin-top:20px;",
        "}",
        "th, td",
        "{",
        "border:1px solid black;",
        "}",
        "</style>",
        "</head>",
        "<body>",
    };
    // The last two entries close the head and open the body.
    for (const auto text : kStyle) line(text);
}

std::string HtmlPage::finish() {
    line("</body>");
    line("</html>");
    // The text is moved out, so finish is the last call on the page.
    return std::move(text_);
}

void HtmlPage::line(std::string_view text) {
    text_ += text;
    text_ += kLineEnd;
}

void HtmlPage::heading(std::string_view utf8) {
    line("<th>" + escapeHtml(utf8ToCp1252(utf8)) + "</th>");
}

void HtmlPage::caption(std::string_view utf8) {
    // No line end is written here, which lets the caption run on into the next row's line.
    text_ += "<caption>" + escapeHtml(utf8ToCp1252(utf8)) + "</caption>";
}

void HtmlPage::cell(const std::vector<std::string>& lines) {
    text_ += "<td>";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The breaks are added after escaping, so they stay markup; an empty list gives an empty
        // cell.
        if (i > 0) text_ += "<br>";
        text_ += escapeHtml(pageText(lines[i]));
    }
    text_ += "</td>";
    text_ += kLineEnd;
}

}  // namespace vorkan::offline
