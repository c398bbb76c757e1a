#pragma once
// The launcher's main menu: a borderless rounded window that fades in,
// opens one editor per picture button, starts the offline editor and quits
// the launcher.
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

#include "launcher/fade_schedule.h"

namespace Ui {
class Form1;
}

namespace vorkan {

class AccountWindows;
class GeneratorWindows;
class ServerStore;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(ServerStore& store, QWidget* parent = nullptr);
    ~Form1() override;

    // Fades the window in and sets the colour key.
    void start();
    // True once the fade and the colour key are done.
    bool started() const { return started_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpLook();
    void connectButtons();
    void fadeStep();
    void finishStart();
    bool movesWindow(const QPoint& position) const;

    void quitLauncher();
    void startOfflineEditor();
    void openWebSite();

    void openClassEditor();
    void openAccountEditor();
    void openProjectileEditor();
    void openDataEditor();
    void openMessagesEditor();
    void openScriptLibrary();
    void openBackup();
    void openStatGainsEditor();
    void openMenuGenerator();

    ServerStore& store_;
    std::unique_ptr<Ui::Form1> ui_;

    launcher::FadeSchedule fade_;
    QTimer fadeTimer_;
    bool started_ = false;
    // Where the window was grabbed, while the left button is held on its body.
    std::optional<QPoint> dragOffset_;

    QPointer<QWidget> classEditor_;
    std::unique_ptr<AccountWindows> accountWindows_;
    QPointer<QWidget> projectileEditor_;
    QPointer<QWidget> dataEditor_;
    QPointer<QWidget> messagesEditor_;
    QPointer<QWidget> scriptLibrary_;
    // The script library's generators outlive its closing.
    std::unique_ptr<GeneratorWindows> scriptGenerators_;
    QPointer<QWidget> backup_;
    QPointer<QWidget> statGainsEditor_;
    QPointer<QWidget> menuGenerator_;
};

}  // namespace vorkan
