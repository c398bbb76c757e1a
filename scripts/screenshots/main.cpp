// Opens each registered window on a server folder, waits until it has been
// painted, and saves what the X screen shows of it as a PNG, so masks, fades,
// placement and fonts appear as the user sees them.
//   vorkan_screenshots <server folder> <output folder> [window names...]
// The picture is taken by capture.sh, through separate X clients: a grab from
// this program would first send out whatever requests it still holds, and so
// show what the user may never see.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>
#include <QWindow>

#include <memory>

#include "launcher/windows/Form1.h"
#include "scripts/screenshots/windows.h"
#include "store/server_store.h"
#include "ui/program_start.h"

namespace {

constexpr int kExposeTimeoutMs = 5000;
constexpr int kStartTimeoutMs = 5000;
// Time for late painting: pictures loaded after the first show, timers.
constexpr int kSettleMs = 800;

void waitFor(
    int milliseconds, const std::function<bool()>& done = [] { return false; }) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds && !done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The main menu shows itself: pause, fade, then colour key.
void showAsTheProgramDoes(QWidget& window) {
    if (auto* menu = qobject_cast<vorkan::Form1*>(&window)) {
        menu->start();
        waitFor(kStartTimeoutMs, [menu] { return menu->started(); });
    } else {
        window.show();
    }
}

// The part of the X screen that the window and its frame cover, as another
// program sees it. The frame is asked from the X server by that program too.
bool captureScreen(const QWidget& window, const QString& captureScript, const QString& file) {
    return QProcess::execute(QStringLiteral("bash"), {captureScript, QString::number(window.winId()), file}) == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    vorkan::ui::setUpApplication(application);
    QTextStream err(stderr);
    if (argc < 3) {
        err << "usage: vorkan_screenshots <server folder> <output folder> [window names...]\n";
        return 2;
    }
    vorkan::ServerStore store(QString::fromLocal8Bit(argv[1]).toStdU16String());
    const QDir output(QString::fromLocal8Bit(argv[2]));
    output.mkpath(QStringLiteral("."));
    QStringList wanted;
    for (int i = 3; i < argc; ++i) wanted << QString::fromLocal8Bit(argv[i]);
    const QString captureScript = QStringLiteral(VORKAN_CAPTURE_SCRIPT);

    int failures = 0;
    for (const auto& entry : vorkan::screenshots::screenshotWindows()) {
        if (!wanted.isEmpty() && !wanted.contains(entry.file)) continue;
        std::unique_ptr<QWidget> window(entry.create(store));
        showAsTheProgramDoes(*window);
        waitFor(kExposeTimeoutMs, [&] { return window->windowHandle() && window->windowHandle()->isExposed(); });
        waitFor(kSettleMs);
        const QString file = output.filePath(entry.file + QStringLiteral(".png"));
        if (!captureScreen(*window, captureScript, file)) {
            err << "échec : " << file << "\n";
            ++failures;
        } else {
            QTextStream(stdout) << file << "\n";
        }
    }
    return failures == 0 ? 0 : 1;
}
