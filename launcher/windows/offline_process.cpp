/*
 * Launches a program through QProcess without waiting for it, with no arguments and with its own
 * folder as working directory. On Windows the start-up information passed to process creation asks
 * for the first window to show minimised; elsewhere the start is plain.
 */
#include "offline_process.h"

#include <QProcess>
#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace vorkan {
namespace {

// Goes through UTF-16 so that paths with non-ASCII characters reach Qt unchanged.
QString toQtPath(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

}  // namespace

bool startDetachedMinimised(const std::filesystem::path& program) {
    QProcess process;
    process.setProgram(toQtPath(program));
    process.setArguments({});
    process.setWorkingDirectory(toQtPath(program.parent_path()));
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    return process.startDetached();
}

}  // namespace vorkan
