#pragma once
// Generated script code shown in a text box for the user to copy. The code
// is Windows-1252 with CR LF; the box holds plain lines, and the clipboard of
// Windows gives CR LF back when the user copies.
#include <string>

class QPlainTextEdit;

namespace vorkan::scripts {

void showScript(QPlainTextEdit* box, const std::string& cp1252);

}  // namespace vorkan::scripts
