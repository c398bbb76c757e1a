/*
 * Builds a custom menu script from the window's boxes. The two add buttons switch which of the
 * text and picture frames is visible. Each add step packs one frame's boxes into a label or
 * picture, passes it to script_, and shows the text script_ returns beside that frame. Generate
 * packs the window settings and shows script_'s full script in the final box. Box texts go through
 * ui::toBytes before they reach script_, and script_'s results come back through ui::toQString or
 * showScript.
 */
#include "launcher/scripts/windows/frmMenuCustom.h"

#include "launcher/scripts/windows/script_view.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_frmMenuCustom.h"

namespace vorkan {
namespace {

std::string bytesOf(const QLineEdit* box) {
    return ui::toBytes(box->text());
}

}  // namespace

// setupUi has to run before the connects, because they read the buttons it creates.
frmMenuCustom::frmMenuCustom(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::frmMenuCustom>()) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    connect(ui_->cmdAddText, &QPushButton::clicked, this, &frmMenuCustom::showTextFrame);
    connect(ui_->cmdAddPicture, &QPushButton::clicked, this, &frmMenuCustom::showPictureFrame);
    connect(ui_->cmdAjouterLabel, &QPushButton::clicked, this, &frmMenuCustom::addText);
    connect(ui_->cmdAjouterPicture, &QPushButton::clicked, this, &frmMenuCustom::addPicture);
    connect(ui_->Command1, &QPushButton::clicked, this, &frmMenuCustom::generate);
}

frmMenuCustom::~frmMenuCustom() = default;

// Showing one frame hides the other, so after either button only one add form is visible.
void frmMenuCustom::showTextFrame() {
    ui_->frmAddText->show();
    ui_->frmAddPicture->hide();
}

void frmMenuCustom::showPictureFrame() {
    ui_->frmAddText->hide();
    ui_->frmAddPicture->show();
}

void frmMenuCustom::addText() {
    scripts::MenuLabel label;
    label.number = bytesOf(ui_->txtNumLabel);
    label.text = bytesOf(ui_->txtTexteLabel);
    label.top = bytesOf(ui_->txtPosTopLabel);
    label.left = bytesOf(ui_->txtPosLeftLabel);
    label.fontSize = bytesOf(ui_->txtPoliceLabel);
    label.colour = bytesOf(ui_->txtCouleurLabel);
    label.alignment = bytesOf(ui_->txtAlignementLabel);
    label.width = bytesOf(ui_->txtLargeurLabel);
    label.height = bytesOf(ui_->txtHauteurLabel);
    ui_->txtMenuLabel->setText(ui::toQString(script_.addLabel(label)));
}

void frmMenuCustom::addPicture() {
    scripts::MenuPicture picture;
    // The picture number is the combo box's current text, not a line edit, so bytesOf cannot be
    // used here.
    picture.number = ui::toBytes(ui_->cmbNumImage->currentText());
    picture.path = bytesOf(ui_->txtCheminPicture);
    picture.top = bytesOf(ui_->txtPosTopPicture);
    picture.left = bytesOf(ui_->txtPosLeftPicture);
    ui_->txtMenuPicture->setText(ui::toQString(script_.addPicture(picture)));
}

void frmMenuCustom::generate() {
    scripts::MenuWindow window;
    window.title = bytesOf(ui_->txtTitreFenetre);
    window.picture = bytesOf(ui_->txtImageFenetre);
    // The window counts as closable unless optFermableNon is checked, which includes the case
    // where no option is checked.
    window.closable = !ui_->optFermableNon->isChecked();
    scripts::showScript(ui_->txtCodeFinal, script_.generate(window));
}

}  // namespace vorkan
