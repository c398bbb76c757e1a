/*
 * Converts between Windows-1252 bytes and Qt strings by passing through UTF-8 in both directions.
 */
#include "text.h"

#include "store/cp1252.h"

namespace vorkan::ui {

QString toQString(std::string_view cp1252) {
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

std::string toBytes(const QString& text) {
    return utf8ToCp1252(text.toStdString());
}

QString fromUtf8(std::string_view utf8) {
    // Passing the size lets a view with no terminating null convert correctly.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace vorkan::ui
