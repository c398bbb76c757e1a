#pragma once
// The exported web pages' common frame: the head with its character set and
// style, tables with a caption and one row per record, and the end. Text is
// Windows-1252 with CR LF line ends; every cell is escaped for HTML and holds
// no control character.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "offline/data/field_binding.h"

namespace vorkan::offline {

// `&`, `<`, `>` and `"` as character references; other bytes unchanged.
std::string escapeHtml(std::string_view text);

// A record text (Windows-1252) as a page cell shows it: up to its first NUL,
// as the windows show it, with every other control character (a tab or a
// line break kept in a file) as a space, so that the page stays plain text.
std::string pageText(std::string_view stored);

// One column of a table: its heading (UTF-8) and the lines of its cell
// (Windows-1252), written one after the other with a line break between.
template <class Record>
struct PageColumn {
    std::string_view heading;
    std::function<std::vector<std::string>(const Record&)> cell;
};

// The column that shows a field as stored, headed by `heading` (UTF-8).
template <class Record>
PageColumn<Record> storedColumn(const FieldRef<Record>& field, std::string_view heading) {
    return {heading, [field](const Record& r) { return std::vector<std::string>{fieldText(field, r)}; }};
}

// The same, headed by the field's own name.
template <class Record>
PageColumn<Record> storedColumn(const FieldRef<Record>& field) {
    return storedColumn(field, field.name);
}

// A column of one line, computed from the record.
template <class Record>
PageColumn<Record> textColumn(std::string_view heading, std::function<std::string(const Record&)> text) {
    return {heading, [text = std::move(text)](const Record& r) { return std::vector<std::string>{text(r)}; }};
}

class HtmlPage {
public:
    // Starts the page: its head, titled `titleUtf8`, and the body.
    explicit HtmlPage(std::string_view titleUtf8);

    // A table: the headings, then the caption run on into the first row (or
    // into the table's end when no record is given), then one row per record.
    template <class Record>
    void table(std::string_view captionUtf8, std::span<const PageColumn<Record>> columns,
               std::span<const Record* const> rows) {
        line("<table>");
        line("<tr>");
        for (const auto& column : columns) heading(column.heading);
        line("</tr>");
        caption(captionUtf8);
        for (const auto* record : rows) {
            line("<tr>");
            for (const auto& column : columns) cell(column.cell(*record));
            line("</tr>");
        }
        line("</table>");
    }

    // Ends the body and the page and gives its text.
    std::string finish();

private:
    void line(std::string_view text);
    void heading(std::string_view utf8);
    void caption(std::string_view utf8);
    void cell(const std::vector<std::string>& lines);

    std::string text_;
};

}  // namespace vorkan::offline
