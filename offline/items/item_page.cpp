#include "offline/items/item_page.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "offline/data/field_binding.h"
#include "offline/data/record_names.h"
#include "store/cp1252.h"

namespace vorkan::offline {
namespace {

struct ExportGroup {
    std::string_view caption;  // UTF-8
    std::uint8_t firstType;
    std::uint8_t lastType;
    bool typeColumn;
};

constexpr std::array<ExportGroup, 12> kGroups{{
    {"Armes", 1, 2, true},
    {"Armures", 3, 3, false},
    {"Casques", 4, 4, false},
    {"Boucliers", 5, 5, false},
    {"Jambières", 18, 18, false},
    {"Chaussures", 19, 19, false},
    {"Potions", 6, 11, true},
    {"Clés", 12, 12, false},
    {"Argent", 13, 13, false},
    {"Scripts", 16, 16, false},
    {"Injectables", 17, 17, false},
    {"Sorts", 14, 14, false},
}};

constexpr std::string_view kLineEnd = "\r\n";

// A table's columns in order: stored fields, shown as stored, and the
// type's name, which only three-column tables show.
struct Column {
    std::string_view heading;
    std::optional<FieldRef<records::ItemRecord>> stored;  // empty: the type's name
};

constexpr std::array<Column, 3> kColumns{{
    {"Nom", fieldRef<&records::ItemRecord::Nom>()},
    {"Type", std::nullopt},
    {"Description", fieldRef<&records::ItemRecord::Description>()},
}};

bool shows(const Column& column, bool typeColumn) {
    return column.stored || typeColumn;
}

std::string cellText(const Column& column, const records::ItemRecord& item) {
    if (column.stored) return fieldText(*column.stored, item);
    return utf8ToCp1252(records::itemTypeName(item.Type));
}

constexpr std::array<std::string_view, 17> kPageHead{
    "<html>",
    "<head>",
    // Declared so that accented names show the same in every browser.
    R"(<meta charset="windows-1252">)",
    "<title>Liste des objets</title>",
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

class PageText {
public:
    void line(std::string_view text) {
        text_ += text;
        text_ += kLineEnd;
    }
    void cell(std::string_view cp1252) {
        text_ += "<td>";
        text_ += escapeHtml(cp1252);
        text_ += "</td>";
        text_ += kLineEnd;
    }
    void unended(std::string_view text) { text_ += text; }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

const ExportGroup* groupOf(std::uint8_t type) {
    for (const auto& group : kGroups) {
        if (type >= group.firstType && type <= group.lastType) return &group;
    }
    return nullptr;
}

void writeRow(PageText& page, const records::ItemRecord& item, bool typeColumn) {
    page.line("<tr>");
    for (const auto& column : kColumns) {
        if (shows(column, typeColumn)) page.cell(cellText(column, item));
    }
    page.line("</tr>");
}

void writeHeadings(PageText& page, bool typeColumn) {
    page.line("<tr>");
    for (const auto& column : kColumns) {
        if (shows(column, typeColumn)) page.line("<th>" + std::string(column.heading) + "</th>");
    }
    page.line("</tr>");
}

void writeTable(PageText& page, const ExportGroup& group, std::span<const records::ItemRecord> chosen) {
    page.line("<table>");
    writeHeadings(page, group.typeColumn);
    // The caption runs on into the first row, or into the table's end.
    page.unended("<caption>" + utf8ToCp1252(group.caption) + "</caption>");
    for (const auto& item : chosen) {
        if (groupOf(item.Type) == &group) writeRow(page, item, group.typeColumn);
    }
    page.line("</table>");
}

}  // namespace

std::string escapeHtml(std::string_view text) {
    std::string escaped;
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

std::string itemPage(std::span<const records::ItemRecord> chosen) {
    PageText page;
    for (const auto line : kPageHead) page.line(line);
    for (const auto& group : kGroups) writeTable(page, group, chosen);
    page.line("</body>");
    page.line("</html>");
    return page.take();
}

}  // namespace vorkan::offline
