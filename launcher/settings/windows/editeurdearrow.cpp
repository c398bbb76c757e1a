/*
 * The projectile editor has three step scroll bars for the number, the picture and the range. Each
 * bar's label is updated as its value changes, and the picture bar also moves the preview over
 * Arrows.bmp. OK collects the form into a Projectile and reads the entry stored under that number.
 * When replacesAnother holds for that entry, it asks before saving, and it shows any save failure
 * as an error. Command1 only closes the window.
 */
#include "editeurdearrow.h"

#include "launcher/settings/projectiles.h"
#include "launcher/settings/sprite_cells.h"
#include "launcher/settings/windows/window_setup.h"
#include "server/projectiles.h"
#include "store/cp1252.h"
#include "ui/message_service.h"
#include "ui/scroll_bars.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_editeurdearrow.h"

namespace vorkan {

editeurdearrow::editeurdearrow(ServerStore& store, QWidget* parent)
    : QWidget(parent), store_(store), ui_(std::make_unique<Ui::editeurdearrow>()) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    ui::closeForGoodOnClose(this);
    // Each of the three bars has 1 as its lowest value.
    ui::setUpStepScrollBar(ui_->arosc, 1, server::kMaxProjectileNumber);
    ui::setUpStepScrollBar(ui_->scrlArrow, 1, settings::kMaxProjectilePicture);
    ui::setUpStepScrollBar(ui_->scrlRange, 1, settings::kMaxProjectileRange);

    // The preview starts on the sheet's top row although the bar shows 1,
    // and follows the bar from its first change on.
    if (!settings::loadSheetInto(ui_->picArrows, store_, "GFX\\Arrows.bmp")) {
        // A missing sheet only brings a message: the editor still saves projectiles, just without
        // a picture in the preview.
        ui::say(this, QStringLiteral("Copiez le dossier GFX en entier au format .bmp dans le repertoire ou se "
                                     "trouve le serveur.exe s'il vous plait ."));
    }

    // The labels are set only on a change, so they keep the layout's text until a bar first moves.
    connect(ui_->arosc, &QScrollBar::valueChanged, this, &editeurdearrow::showNumber);
    connect(ui_->scrlArrow, &QScrollBar::valueChanged, this, &editeurdearrow::showPicture);
    connect(ui_->scrlRange, &QScrollBar::valueChanged, this, &editeurdearrow::showRange);
    connect(ui_->cmdOk, &QPushButton::clicked, this, &editeurdearrow::write);
    connect(ui_->Command1, &QPushButton::clicked, this, &QWidget::close);
}

editeurdearrow::~editeurdearrow() = default;

void editeurdearrow::showNumber(int number) {
    ui_->lblaro->setText(QStringLiteral("Arrow Numero: %1").arg(number));
}

void editeurdearrow::showPicture(int picture) {
    ui_->lblArrow->setText(QStringLiteral("Fleche: %1").arg(picture));
    // Projectile rows are 32 pixels high, so picture 4 shows the cell at y 128.
    settings::showCell(ui_->picArrows, settings::projectileCell(picture));
}

void editeurdearrow::showRange(int range) {
    ui_->lblRange->setText(QStringLiteral("Portée en case: %1").arg(range));
}

void editeurdearrow::write() {
    settings::Projectile projectile;
    projectile.number = ui_->arosc->value();
    projectile.name = ui::toBytes(ui_->txtName->text());
    projectile.picture = ui_->scrlArrow->value();
    projectile.range = ui_->scrlRange->value();
    // The user is asked only when an entry exists under that number and replacesAnother holds for
    // it; a No returns without writing anything.
    if (const auto stored = settings::readProjectile(store_, projectile.number);
        stored && settings::replacesAnother(*stored, projectile) && !confirmReplacing(projectile.number, *stored)) {
        return;
    }
    // Errors from the store reach the user as their message text, converted from UTF-8.
    if (auto saved = settings::saveProjectile(store_, projectile); !saved) {
        ui::showError(this, ui::fromUtf8(saved.message()));
    }
}

// The form never shows what the file holds: an OK on a number in use asks
// before that projectile is lost.
bool editeurdearrow::confirmReplacing(int number, const settings::StoredProjectile& stored) {
    // A stored entry with an empty name is shown as "sans nom" instead of an empty pair of quotes.
    const auto name = stored.name.empty() ? QStringLiteral("sans nom") : ui::fromUtf8(inQuotes(stored.name));
    // The dialog's default answer is No, so Return keeps the stored projectile.
    return ui::askYesNo(this,
                        QStringLiteral("Le projectile n°%1 existe déjà : %2 (image %3, portée %4).\n\n"
                                       "Le remplacer par ce que vous avez saisi ?")
                            .arg(number)
                            .arg(name, ui::toQString(stored.picture), ui::toQString(stored.range)),
                        QStringLiteral("Projectile existant"), ui::MessageIcon::Question, ui::Answer::No);
}

}  // namespace vorkan
