/*
 * The class editor previews two rows of Sprites.bmp, male and female, each through its own
 * clipping window, and creates a class file from the form. The character cell height is read from
 * the store on each bar change and on every timer tick. The tick resizes the clipping windows to
 * that height, and the bar change uses it to place the sheet. send collects the form into a
 * ClassDraft, and createClass returns the new class number. announceClass then offers to raise
 * MaxClasses when that number lies beyond it.
 */
#include "frmEditClass.h"

#include <QTimer>

#include "launcher/settings/class_file.h"
#include "launcher/settings/sprite_cells.h"
#include "launcher/settings/windows/window_setup.h"
#include "server/classes.h"
#include "ui/message_service.h"
#include "ui/scroll_bars.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_frmEditClass.h"

namespace vorkan {

frmEditClass::frmEditClass(ServerStore& store, QWidget* parent)
    : QWidget(parent), store_(store), ui_(std::make_unique<Ui::frmEditClass>()), timer_(new QTimer(this)) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    ui::closeForGoodOnClose(this);
    // Sprite rows start at 0, unlike projectile pictures, which start at 1.
    ui::setUpStepScrollBar(ui_->scrlMS, 0, settings::kMaxSpriteRow);
    ui::setUpStepScrollBar(ui_->scrlFS, 0, settings::kMaxSpriteRow);

    // The && stops early: if the male sheet fails, the female sheet is not loaded, and one message
    // covers both.
    const bool loaded = settings::loadSheetInto(ui_->picMS, store_, "GFX\\Sprites.bmp") &&
                        settings::loadSheetInto(ui_->picFS, store_, "GFX\\Sprites.bmp");
    if (!loaded) {
        ui::say(this, QStringLiteral("Copiez le dossier GFX en entier au format .bmp dans le repertoire ou se "
                                     "trouve le serveur.exe quand vous allez crée des classes ."));
    }
    cellHeight_ = launcher::readCharacterCellHeight(store_);
    // Both previews start on row 0, column 3, so the sheets sit 96 pixels to the left and 0 pixels
    // up before any bar moves.
    showSprite(ui_->lblMS, ui_->picMS, 0);
    showSprite(ui_->lblFS, ui_->picFS, 0);
    // Runs once now, so the clipping windows have the right height before the first tick 250 ms
    // later.
    followSpriteSize();

    connect(ui_->scrlMS, &QScrollBar::valueChanged, this, &frmEditClass::showMaleSprite);
    connect(ui_->scrlFS, &QScrollBar::valueChanged, this, &frmEditClass::showFemaleSprite);
    ui::countDoubleClickOnce(ui_->cmdSend);
    connect(ui_->cmdSend, &QPushButton::clicked, this, &frmEditClass::send);
    connect(ui_->cmdClose, &QPushButton::clicked, this, &QWidget::close);

    timer_->setObjectName(QStringLiteral("Timer1"));
    connect(timer_, &QTimer::timeout, this, &frmEditClass::followSpriteSize);
    timer_->start(kSpriteSizePollMs);
}

frmEditClass::~frmEditClass() = default;

void frmEditClass::showMaleSprite(int row) {
    // Reading again here means a height changed in the store since the last tick is already used
    // for this row: row 3 at height 64 sits at y 192.
    cellHeight_ = launcher::readCharacterCellHeight(store_);
    showSprite(ui_->lblMS, ui_->picMS, row);
}

void frmEditClass::showFemaleSprite(int row) {
    cellHeight_ = launcher::readCharacterCellHeight(store_);
    showSprite(ui_->lblFS, ui_->picFS, row);
}

// The row offset uses the setting read at the scroll bar's change; the
// timer only resizes the clipping windows.
void frmEditClass::showSprite(QLabel* caption, QLabel* sheet, int row) {
    caption->setText(QStringLiteral("Sprite: %1").arg(row));
    settings::showCell(sheet, settings::classPreviewCell(row, cellHeight_));
}

void frmEditClass::followSpriteSize() {
    cellHeight_ = launcher::readCharacterCellHeight(store_);
    // Resizing only when the height differs avoids a resize on every tick; the width is always
    // kCharacterCellWidth.
    for (QWidget* clip : {ui_->Picture1, ui_->Picture2}) {
        if (clip->height() != cellHeight_) clip->resize(launcher::kCharacterCellWidth, cellHeight_);
    }
}

void frmEditClass::send() {
    settings::ClassDraft draft;
    draft.name = ui::toBytes(ui_->txtName->text());
    draft.maleSprite = ui_->scrlMS->value();
    draft.femaleSprite = ui_->scrlFS->value();
    draft.strength = ui::toBytes(ui_->txtSTR->text());
    draft.defence = ui::toBytes(ui_->txtDEF->text());
    draft.speed = ui::toBytes(ui_->txtSPD->text());
    draft.magic = ui::toBytes(ui_->txtMAGI->text());
    draft.startMap = ui::toBytes(ui_->txtMAP->text());
    draft.startX = ui::toBytes(ui_->txtX->text());
    draft.startY = ui::toBytes(ui_->txtY->text());
    // Nothing is checked here; any refusal comes back from createClass as a message and is shown
    // as an error.
    const auto created = settings::createClass(store_, draft);
    if (!created) {
        ui::showError(this, ui::fromUtf8(created.message()));
        return;
    }
    announceClass(created.value());
}

// A class numbered beyond MaxClasses exists for neither the game nor the
// offline editor: the user may raise MaxClasses to it.
void frmEditClass::announceClass(int number) {
    const auto title = QStringLiteral("Classe créée");
    const auto made = QStringLiteral("La classe n°%1 a été créée : %2.")
                          .arg(number)
                          .arg(ui::toQString(server::classFileName(number)));
    // readMaxClasses may yield nothing; that case takes the second wording below.
    const auto highest = settings::readMaxClasses(store_);
    // Class 5 with MaxClasses 5 is only announced; class 6 with MaxClasses 5 leads to the
    // question.
    if (highest && number <= *highest) {
        ui::inform(this, made, title);
        return;
    }
    const auto unseen = highest ? QStringLiteral(
                                      "MaxClasses vaut %1 dans Classes\\info.ini : le jeu et l'éditeur "
                                      "hors ligne ne voient que les classes 0 à %1.")
                                      .arg(*highest)
                                : QStringLiteral(
                                      "Classes\\info.ini n'indique pas de MaxClasses : le jeu et l'éditeur "
                                      "hors ligne ne verront pas cette classe.");
    const auto question =
        made + QStringLiteral("\n\n") + unseen + QStringLiteral("\n\nPorter MaxClasses à %1 ?").arg(number);
    // A No leaves the setting untouched; the class file exists either way.
    if (!ui::askYesNo(this, question, title)) return;
    // Sets MaxClasses to exactly the new class's number.
    if (auto raised = settings::setMaxClasses(store_, number); !raised) {
        ui::showError(this, ui::fromUtf8(raised.message()), title);
    }
}

}  // namespace vorkan
