/*
 * Drives the script library window. Menu entries load a ready-made routine into a package, or the
 * transformation panel builds one from its boxes. The package fills the fichier and com boxes and
 * enables Command2. Command2 adds the package to the server store using the file name as edited,
 * reports a failure or a confirmation, and resets the boxes. The Editer entries only ask the
 * shared GeneratorWindows to open a generator.
 */
#include "launcher/scripts/windows/frmscript.h"

#include <QEvent>

#include "launcher/scripts/script_insertion.h"
#include "launcher/scripts/windows/generator_windows.h"
#include "store/web_links.h"
#include "ui/message_service.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_frmscript.h"

namespace vorkan {

frmscript::frmscript(ServerStore& store, GeneratorWindows& generators, QWidget* parent)
    : QMainWindow(parent), store_(store), generators_(generators), ui_(std::make_unique<Ui::frmscript>()) {
    ui_->setupUi(this);
    // The entry's name has an accent, which a C++ member name cannot carry.
    ui_->desgam->setObjectName(QStringLiteral("désgam"));
    ui::makeFixedWindow(this);
    // Clicks on Label11 are handled in eventFilter, which sees its events because of this install.
    ui_->Label11->installEventFilter(this);
    connectMenus();
    connect(ui_->Command1, &QPushButton::clicked, this, &frmscript::loadTransformation);
    connect(ui_->Command2, &QPushButton::clicked, this, &frmscript::addScript);
}

frmscript::~frmscript() = default;

void frmscript::connectMenus() {
    for (const auto& routine : scripts::fixedRoutines()) {
        // Each routine names its menu action by object name, looked up among this window's
        // children. The assert catches a routine whose entry the form does not have.
        auto* entry = findChild<QAction*>(QString::fromUtf8(routine.entry.data(), qsizetype(routine.entry.size())));
        Q_ASSERT(entry);
        connect(entry, &QAction::triggered, this, [this, &routine] { loadRoutine(routine); });
    }
    connect(ui_->transfo, &QAction::triggered, this, &frmscript::showTransformationPanel);
    connect(ui_->cazket, &QAction::triggered, this, [this] { generators_.openQuestGenerator(); });
    connect(ui_->guild, &QAction::triggered, this, [this] { generators_.openGuildBlock(); });
    connect(ui_->lvlblock, &QAction::triggered, this, [this] { generators_.openLevelBlock(); });
}

bool frmscript::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Label11 && event->type() == QEvent::MouseButtonRelease) {
        ui_->Picture1->hide();
        // Returning true consumes the release, so Label11 gets no further handling of it.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmscript::loadRoutine(const scripts::Routine& routine) {
    // The box stays hidden only until reset, which shows it again.
    if (routine.hidesFichier) ui_->fichier->hide();
    loadPackage(scripts::packageOf(routine, webLinkAddress(store_, WebLink::Site)));
}

void frmscript::loadPackage(scripts::ScriptPackage package) {
    package_ = std::move(package);
    // addScript reads the file name back from this box, so the user's edits to it are what get
    // saved.
    ui_->fichier->setText(ui::toQString(package_.fichier));
    ui_->com->setPlainText(ui::toQString(package_.com));
    // Command2 stays disabled until a package is loaded, and reset disables it again.
    ui_->Command2->setEnabled(true);
    ui_->scchar->show();
}

void frmscript::showTransformationPanel() {
    ui_->Picture1->show();
}

void frmscript::loadTransformation() {
    ui_->Picture1->hide();
    const auto text = [](const QLineEdit* box) { return ui::toBytes(box->text()); };
    scripts::TransformationValues values;
    values.commande = text(ui_->commande);
    values.classe = text(ui_->classe);
    values.sprite = text(ui_->sprite);
    values.niveau = text(ui_->niveau);
    values.force = text(ui_->force);
    values.defence = text(ui_->defence);
    values.magie = text(ui_->magie);
    values.vitesse = text(ui_->vitesse);
    values.classe2 = text(ui_->classe2);
    values.sprite2 = text(ui_->sprite2);
    // The transformation package goes through the same load path as a routine.
    loadPackage(scripts::transformationPackage(values));
}

void frmscript::addScript() {
    // Working on a copy keeps package_ as loaded if the add fails, so the user can retry.
    auto package = package_;
    package.fichier = ui::toBytes(ui_->fichier->text());
    const auto added = scripts::addScript(store_, package);
    if (!added) {
        ui::showError(this, ui::fromUtf8(added.message()));
        return;
    }
    // Only packages with a text2 show a confirmation, but every successful add resets the form.
    if (!package.text2.empty()) ui::say(this, ui::toQString(scripts::confirmationMessage(package)));
    reset();
}

void frmscript::reset() {
    ui_->Command2->setEnabled(false);
    ui_->scchar->hide();
    ui_->fichier->show();
    ui_->fichier->clear();
    ui_->com->clear();
}

}  // namespace vorkan
