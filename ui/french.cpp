/*
 * Sets French as spoken in France as the default locale and installs Qt's own French catalogue
 * from the first of three folders that holds it.
 */
#include "french.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vorkan::ui {

void installFrenchTranslations(QApplication& application) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* translator = new QTranslator(&application);
    const QStringList folders = {QApplication::applicationDirPath() + QStringLiteral("/translations"),
                                 QApplication::applicationDirPath(),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const auto& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_fr"), folder)) {
            QApplication::installTranslator(translator);
            return;
        }
    }
    // No folder held the catalogue, so the unused translator is freed and Qt's texts stay
    // untranslated.
    delete translator;
}

}  // namespace vorkan::ui
