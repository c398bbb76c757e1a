#include "single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace vorkan::ui {
namespace {

// The same folder reached by another spelling (a link, a letter case on
// Windows) gives the same key.
QString keyOf(const QString& program, const std::filesystem::path& folder) {
    const QString path = QString::fromStdU16String(folder.u16string());
    QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty()) canonical = QFileInfo(path).absoluteFilePath();
#ifdef Q_OS_WIN
    canonical = canonical.toLower();
#endif
    const auto hash =
        QCryptographicHash::hash((program + QLatin1Char('\n') + canonical).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("vorkan-") + QString::fromLatin1(hash.toHex().left(24));
}

}  // namespace

SingleInstance::SingleInstance(const QString& program, const std::filesystem::path& folder, QObject* parent)
    : QObject(parent),
      key_(keyOf(program, folder)),
      lock_(QDir(QDir::tempPath()).filePath(key_ + QStringLiteral(".lock"))) {
    // Held for as long as the program runs: only a dead holder makes it stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim() {
    if (!lock_.tryLock(0)) return false;
    server_ = new QLocalServer(this);
    // Whoever held the folder before has ended: its address may be left over.
    QLocalServer::removeServer(key_);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (auto* caller = server_->nextPendingConnection()) {
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            caller->disconnectFromServer();
            emit woken();
        }
    });
    // Without an address, a later start cannot wake this copy, but the lock
    // still keeps it from running beside this one.
    server_->listen(key_);
    return true;
}

bool SingleInstance::wakeRunning(int timeoutMs) const {
#ifdef Q_OS_WIN
    // The running copy may only come to the front if the one the user started lets it.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    const QDeadlineTimer deadline(timeoutMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(key_);
        if (socket.waitForConnected(200)) {
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return false;
}

void bringToFront() {
    QWidget* active = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup) {
            continue;
        }
        if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        if (!active) active = window;
    }
    if (active) {
        active->raise();
        active->activateWindow();
    }
}

}  // namespace vorkan::ui
