/*
 * Returns the running executable's folder, converted through UTF-16 so non-ASCII folder names
 * survive.
 */
#include "server_folder.h"

#include <QCoreApplication>

namespace vorkan::ui {

std::filesystem::path programFolder() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
}

}  // namespace vorkan::ui
