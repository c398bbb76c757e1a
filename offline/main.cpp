/*
 * Starts the application with French translations and shows a single empty titled window until the
 * user closes it.
 */
#include <QApplication>
#include <QWidget>

#include "ui/french.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    vorkan::ui::installFrenchTranslations(application);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vorkan Editeur"));
    window.show();
    return application.exec();
}
