/*
 * The launcher's main menu is a frameless window that fades in. It can be dragged by its
 * background, is minimised by clicking its title, and opens one editor per icon button. Each
 * editor is kept in a QPointer and opened through openSingle or revealSingle, and the destructor
 * deletes the editors still alive. start applies the colour key, sets the first opacity, and after
 * a delay shows the window and runs fadeTimer_. Each tick calls fadeStep until the fade has
 * finished, and finishStart then applies the key again.
 */
#include "Form1.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QRegularExpression>

#include <algorithm>

#include "launcher/accounts/windows/account_windows.h"
#include "launcher/backup/windows/save.h"
#include "launcher/offline_start.h"
#include "launcher/scripts/windows/frmMenuCustom.h"
#include "launcher/scripts/windows/frmscript.h"
#include "launcher/scripts/windows/generator_windows.h"
#include "launcher/settings/windows/Messages.h"
#include "launcher/settings/windows/editeurdearrow.h"
#include "launcher/settings/windows/frmDataEditor.h"
#include "launcher/settings/windows/frmEditClass.h"
#include "launcher/settings/windows/frmhpedit.h"
#include "launcher/windows/colour_key.h"
#include "launcher/windows/offline_process.h"
#include "store/web_links.h"
#include "ui/fonts.h"
#include "ui/message_service.h"
#include "ui/plain_text.h"
#include "ui/text.h"
#include "ui/web_links.h"
#include "ui/windows.h"

#include "ui_Form1.h"

// Resources of a static library are registered by hand, outside any namespace.
static void registerMenuIcons() {
    Q_INIT_RESOURCE(launcher_icons);
}

namespace vorkan {
namespace {

// Used by the offline editor's MissingItemSheet case.
const QString kMissingItemSheet = QStringLiteral(
    "Copiez le dossier GFX en entier au format .bmp dans le repertoire ou se trouve le serveur.exe "
    "s'il vous plait .");

}  // namespace

Form1::Form1(ServerStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      store_(store),
      ui_(std::make_unique<Ui::Form1>()),
      accountWindows_(std::make_unique<AccountWindows>(store)),
      scriptGenerators_(std::make_unique<GeneratorWindows>()) {
    // The icons must be registered before setUpLook loads them from :/launcher/icons.
    registerMenuIcons();
    ui_->setupUi(this);
    setFixedSize(size());
    ui::centreWhenFirstShown(this);
    ui::showLabelsAsPlainText(this);
    setUpLook();
    connectButtons();
    // The timer is only configured here; start is what runs it.
    fadeTimer_.setInterval(launcher::FadeSchedule::kStepMs);
    connect(&fadeTimer_, &QTimer::timeout, this, &Form1::fadeStep);
}

// The menu's editors end with it.
Form1::~Form1() {
    // data() is null for an editor already closed and deleted, and deleting null does nothing.
    // These deletions run before the unique_ptr members are destroyed.
    for (QPointer<QWidget>* editor : {&classEditor_, &projectileEditor_, &dataEditor_, &messagesEditor_,
                                      &scriptLibrary_, &backup_, &statGainsEditor_, &menuGenerator_}) {
        delete editor->data();
    }
}

void Form1::setUpLook() {
    setWindowIcon(QIcon(QStringLiteral(":/launcher/icons/window.png")));
    QPalette background = palette();
    background.setColor(QPalette::Window, kColourKey);
    // Dark text on the light body, whatever the system's colours.
    background.setColor(QPalette::WindowText, Qt::black);
    setPalette(background);
    setAutoFillBackground(true);

    // Picture1 gets a white background of its own, apart from the window's key colour.
    QPalette white = ui_->Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    ui_->Picture1->setPalette(white);
    ui_->Picture1->setAutoFillBackground(true);

    // Each button takes the icon ":/launcher/icons/<name>.png" for its entry, so Picture8 gets
    // quit.png.
    const struct {
        QAbstractButton* button;
        const char* icon;
    } pictures[] = {
        {ui_->Picture2, "classes"},  {ui_->Picture9, "accounts"},  {ui_->Picture6, "projectiles"},
        {ui_->Picture7, "data"},     {ui_->Picture10, "messages"}, {ui_->Picture12, "scripts"},
        {ui_->Picture11, "backup"},  {ui_->Picture4, "regen"},     {ui_->Picture13, "menus"},
        {ui_->Picture14, "offline"}, {ui_->Picture8, "quit"},      {ui_->Picture5, "web"},
    };
    for (const auto& picture : pictures) {
        picture.button->setIcon(QIcon(QStringLiteral(":/launcher/icons/%1.png").arg(QLatin1String(picture.icon))));
        picture.button->setIconSize({25, 25});
    }

    // The captions keep their width unless the system's font needs more.
    for (QLabel* caption : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label(3_\\d|4)$")))) {
        caption->resize(std::max(caption->width(), caption->sizeHint().width()), caption->height());
    }

    ui_->Label5->setFont(ui::fontOfFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")}, 12, true));
    // A little room on the right: the site button stands next to the title.
    ui::shrinkFontToFit(ui_->Label5, ui_->Label5->text(), ui_->Label5->width() - 8);
    ui_->Label2->setFont(
        ui::fontOfFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")}, 18, true));
    // Label2 may use its whole width, with no margin.
    ui::shrinkFontToFit(ui_->Label2, ui_->Label2->text(), ui_->Label2->width());
    ui_->Label2->setAlignment(Qt::AlignCenter);
    ui_->Label2->setCursor(Qt::PointingHandCursor);
    // The filter is what makes Label2 minimise the window; see eventFilter.
    ui_->Label2->installEventFilter(this);
}

void Form1::connectButtons() {
    connect(ui_->Picture8, &QAbstractButton::clicked, this, &Form1::quitLauncher);
    connect(ui_->Picture14, &QAbstractButton::clicked, this, &Form1::startOfflineEditor);
    connect(ui_->Picture5, &QAbstractButton::clicked, this, &Form1::openWebSite);
    connect(ui_->Picture2, &QAbstractButton::clicked, this, &Form1::openClassEditor);
    connect(ui_->Picture9, &QAbstractButton::clicked, this, &Form1::openAccountEditor);
    connect(ui_->Picture6, &QAbstractButton::clicked, this, &Form1::openProjectileEditor);
    connect(ui_->Picture7, &QAbstractButton::clicked, this, &Form1::openDataEditor);
    connect(ui_->Picture10, &QAbstractButton::clicked, this, &Form1::openMessagesEditor);
    connect(ui_->Picture12, &QAbstractButton::clicked, this, &Form1::openScriptLibrary);
    connect(ui_->Picture11, &QAbstractButton::clicked, this, &Form1::openBackup);
    connect(ui_->Picture4, &QAbstractButton::clicked, this, &Form1::openStatGainsEditor);
    connect(ui_->Picture13, &QAbstractButton::clicked, this, &Form1::openMenuGenerator);
}

void Form1::start() {
    // Some window systems shape a window only from the mask it has when it
    // first appears, so the key is applied before the fade as well.
    applyColourKey(*this);
    // Alpha runs from 0 to 255 and opacity from 0 to 1: alpha 51 gives 0.2.
    setWindowOpacity(launcher::FadeSchedule::kFirstAlpha / 255.0);
    // The window stays hidden until kStartDelayMs has passed; with this as the context, the call
    // is dropped if the form is destroyed first.
    QTimer::singleShot(launcher::FadeSchedule::kStartDelayMs, this, [this] {
        show();
        fadeTimer_.start();
    });
}

void Form1::fadeStep() {
    // Each tick takes one step of fade_ and sends it to the window system at once, so the change
    // shows immediately.
    if (!fade_.finished()) {
        setWindowOpacity(fade_.takeStep() / 255.0);
        ui::sendToWindowSystem();
        return;
    }
    // Once the fade has finished, the timer stops and the final alpha is set exactly, whatever the
    // last step gave.
    fadeTimer_.stop();
    setWindowOpacity(fade_.finalAlpha() / 255.0);
    finishStart();
}

void Form1::finishStart() {
    applyColourKey(*this);
    ui::sendToWindowSystem();
    // Set last, after the final opacity and the second colour key.
    started_ = true;
}

bool Form1::movesWindow(const QPoint& position) const {
    const QWidget* under = childAt(position);
    // Empty space, Shape1 and the title Label5 drag the window; any other child, such as a button,
    // keeps its own clicks.
    return under == nullptr || under == ui_->Shape1 || under == ui_->Label5;
}

void Form1::mousePressEvent(QMouseEvent* event) {
    // Other buttons, and presses on controls, go to the default handling.
    if (event->button() != Qt::LeftButton || !movesWindow(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The window follows the pointer itself, only while the button is held.
    // Handing the move to the window system (startSystemMove) at the press
    // left the window on the pointer after a quick tap, whose release came
    // first; on X11 it also shifted the window by its own position.
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    // While dragOffset_ is set but the left button is not held, moves pass through to the default
    // handling.
    if (dragOffset_ && (event->buttons() & Qt::LeftButton)) {
        // Keeping the same offset makes the frame follow the pointer: a pointer at (400, 260) puts
        // the corner at (350, 240).
        move(event->globalPosition().toPoint() - *dragOffset_);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void Form1::mouseReleaseEvent(QMouseEvent* event) {
    // The release of any button ends a drag.
    dragOffset_.reset();
    QWidget::mouseReleaseEvent(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Label2) {
        // Presses on Label2 are swallowed, so the action happens only on release.
        if (event->type() == QEvent::MouseButtonPress) return true;
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Only a left release minimises the window; other releases go on to the default
            // filter.
            showMinimized();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::quitLauncher() {
    // The default answer is No, so Return keeps the launcher open.
    if (!ui::askYesNo(this, QStringLiteral("Voulez-vous quitter"), QStringLiteral("Quitter le Vorkan Editeur?"),
                      ui::MessageIcon::Question, ui::Answer::No)) {
        return;
    }
    // Every launcher window goes at once, without the questions of its own
    // close box; unsaved edits are lost, as the user was warned.
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    QCoreApplication::exit(0);
}

void Form1::startOfflineEditor() {
    const auto plan = launcher::planOfflineStart(store_);
    // Every verdict except Ready reports a problem and returns; only Ready goes on to start the
    // program.
    switch (plan.verdict) {
    case launcher::OfflineStart::MissingItemSheet: ui::say(this, kMissingItemSheet); return;
    case launcher::OfflineStart::MissingProgram:
        ui::showError(this, QStringLiteral("L'éditeur hors ligne « %1 » est introuvable dans le dossier du serveur.")
                                .arg(QLatin1String(launcher::kOfflineEditorProgram)));
        return;
    case launcher::OfflineStart::Ready: break;
    }
    // The program path comes from the plan; a failure to start is reported with the program's
    // name.
    if (!startDetachedMinimised(plan.program)) {
        ui::showError(this, QStringLiteral("L'éditeur hors ligne « %1 » n'a pas pu être démarré.")
                                .arg(QLatin1String(launcher::kOfflineEditorProgram)));
    }
}

// A site without an address says so instead of opening a dead page.
void Form1::openWebSite() {
    const std::string address = webLinkAddress(store_, WebLink::Site);
    // Only an empty address counts as missing; any other text is passed to the browser.
    if (address.empty()) {
        ui::inform(this, ui::fromUtf8(missingWebLinkMessage(WebLink::Site)));
        return;
    }
    if (!ui::openWebAddress(address)) {
        ui::showError(this, QStringLiteral("Le navigateur n'a pas pu ouvrir le site %1.").arg(ui::toQString(address)));
    }
}

// One opener per editor button; a window already open is shown again as it is.

void Form1::openClassEditor() {
    ui::openSingle(classEditor_, [this] { return new frmEditClass(store_); });
}

void Form1::openAccountEditor() {
    // The account windows are kept by accountWindows_, not by a QPointer of this form.
    accountWindows_->openEditor();
}

void Form1::openProjectileEditor() {
    ui::openSingle(projectileEditor_, [this] { return new editeurdearrow(store_); });
}

void Form1::openDataEditor() {
    ui::openSingle(dataEditor_, [this] { return new frmDataEditor(store_); });
}

void Form1::openMessagesEditor() {
    ui::openSingle(messagesEditor_, [this] { return new Messages(store_); });
}

void Form1::openScriptLibrary() {
    ui::revealSingle(scriptLibrary_, [this] {
        // scriptGenerators_ is passed by reference; the destructor deletes the library before that
        // member is destroyed.
        auto* library = new frmscript(store_, *scriptGenerators_);
        // closeForGoodOnClose is applied here, before the window is handed back to revealSingle.
        ui::closeForGoodOnClose(library);
        return library;
    });
}

void Form1::openBackup() {
    ui::revealSingle(backup_, [this] { return new save(store_); });
}

void Form1::openStatGainsEditor() {
    ui::openSingle(statGainsEditor_, [this] { return new frmhpedit(store_); });
}

void Form1::openMenuGenerator() {
    // The menu generator needs neither the store nor the generators, so the lambda captures
    // nothing.
    ui::openSingle(menuGenerator_, [] {
        auto* generator = new frmMenuCustom();
        ui::closeForGoodOnClose(generator);
        return generator;
    });
}

}  // namespace vorkan
