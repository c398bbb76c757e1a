#pragma once
// The one crossing between the server's Windows-1252 bytes and the window
// toolkit's text.
#include <QString>

#include <string>
#include <string_view>

namespace vorkan::ui {

QString toQString(std::string_view cp1252);
std::string toBytes(const QString& text);
// Store messages are UTF-8.
QString fromUtf8(std::string_view utf8);

}  // namespace vorkan::ui
