/*
 * Converts the Windows-1252 script to text and turns each CR LF into a single line break before
 * showing it.
 */
#include "launcher/scripts/windows/script_view.h"

#include <QPlainTextEdit>

#include "ui/text.h"

namespace vorkan::scripts {

void showScript(QPlainTextEdit* box, const std::string& cp1252) {
    auto text = ui::toQString(cp1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(text);
}

}  // namespace vorkan::scripts
