#include <QApplication>

#include "launcher/windows/Form1.h"
#include "store/server_store.h"
#include "ui/frame_style.h"
#include "ui/french.h"
#include "ui/message_service.h"
#include "ui/server_folder.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    vorkan::ui::useSuiteStyle(application);
    vorkan::ui::installFrenchTranslations(application);
    vorkan::ui::setDefaultMessageTitle(QStringLiteral("Vorkan Editeur"));
    vorkan::ServerStore store(vorkan::ui::programFolder());
    vorkan::Form1 menu(store);
    QApplication::setWindowIcon(menu.windowIcon());
    menu.start();
    return application.exec();
}
