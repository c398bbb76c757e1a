/*
 * Account editor window. load lists the account files, restarts the preview timer and loads the
 * sprite sheet. openAccount reads the selected file into account_ and fills the controls;
 * saveAccount gathers the controls through editedFields for OpenAccount::save. closeAccount and
 * deleteAccount drop account_ and clear the controls. Each slot's controls live in slots_, whose
 * spriteValue carries the Sprite text between the file and the scroll bar.
 */
#include "EditAccounte.h"

#include <QSignalBlocker>

#include "launcher/accounts/windows/account_window_style.h"
#include "store/server_store.h"
#include "ui/fonts.h"
#include "ui/message_service.h"
#include "ui/pictures.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_EditAccounte.h"

namespace vorkan {
namespace {

// The access help panel Picture6 is placed at this height, at one left position per slot.
constexpr int kPictureTop = 336;
constexpr std::array<int, accounts::kSlots> kPictureLeft = {192, 400, 440};

void setRadio(QRadioButton* button, bool checked) {
    // Both options may be cleared, which exclusive buttons do not allow.
    button->setAutoExclusive(false);
    button->setChecked(checked);
    // Turned back on so the user's clicks still keep the two buttons exclusive.
    button->setAutoExclusive(true);
}

}  // namespace

EditAccounte::EditAccounte(ServerStore& store, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::EditAccounte>()), store_(store) {
    ui_->setupUi(this);
    accounts::makeFixedToolWindow(this);
    ui::closeForGoodOnClose(this);
    accounts::makeSecretField(ui_->PassCompte, ui_->VoirPassCompte);
    ui_->Text1->setPlainText(ui::fromUtf8(accounts::accessLevelHelp()));
    // Where the credit's face is missing, a plain one and not a script face.
    const QFont credit = ui_->Label16->font();
    ui_->Label16->setFont(ui::fontOfFamilies(credit.families(), credit.pointSize(), credit.bold()));

    // Each initializer follows Slot's member order: nine line edits, male and female buttons, the
    // scroll bar, number label, picture and help button, then a spriteValue of "0". The third slot
    // shows its sprite in Picture4.
    slots_ = {{
        {ui_->NomChar1, ui_->ClasseChar1, ui_->NiveauChar1, ui_->AccessChar1, ui_->GuildeChar1, ui_->AccessGuildeChar1,
         ui_->NombreHPChar1, ui_->NombreMPChar1, ui_->NombreSPChar1, ui_->SexeHChar1, ui_->SexeFChar1,
         ui_->ScrollSpriteChar1, ui_->nSpriteChar1, ui_->Picture1, ui_->Command2, "0"},
        {ui_->NomChar2, ui_->ClasseChar2, ui_->NiveauChar2, ui_->AccessChar2, ui_->GuildeChar2, ui_->AccessGuildeChar2,
         ui_->NombreHPChar2, ui_->NombreMPChar2, ui_->NombreSPChar2, ui_->SexeHChar2, ui_->SexeFChar2,
         ui_->ScrollSpriteChar2, ui_->nSpriteChar2, ui_->Picture2, ui_->Command3, "0"},
        {ui_->NomChar3, ui_->ClasseChar3, ui_->NiveauChar3, ui_->AccessChar3, ui_->GuildeChar3, ui_->AccessGuildeChar3,
         ui_->NombreHPChar3, ui_->NombreMPChar3, ui_->NombreSPChar3, ui_->SexeHChar3, ui_->SexeFChar3,
         ui_->ScrollSpriteChar3, ui_->nSpriteChar3, ui_->Picture4, ui_->Command4, "0"},
    }};

    connect(ui_->OuvrirCompte, &QPushButton::clicked, this, &EditAccounte::openAccount);
    connect(ui_->FermerCompte, &QPushButton::clicked, this, &EditAccounte::closeAccount);
    connect(ui_->EnregistrerCompte, &QPushButton::clicked, this, &EditAccounte::saveAccount);
    connect(ui_->SupprimerCompte, &QPushButton::clicked, this, &EditAccounte::deleteAccount);
    connect(ui_->Command1, &QPushButton::clicked, this, &EditAccounte::newAccount);
    // Fermer only hides the access help panel.
    connect(ui_->Fermer, &QPushButton::clicked, ui_->Picture6, &QWidget::hide);
    for (int slot = 0; slot < accounts::kSlots; ++slot) {
        auto& controls = slots_[static_cast<std::size_t>(slot)];
        // slot is captured by value, so each button and scroll bar reports its own slot.
        connect(controls.accessHelp, &QPushButton::clicked, this, [this, slot] { showAccessHelp(slot); });
        connect(controls.sprite, &QScrollBar::valueChanged, this,
                [this, slot](int position) { spriteMoved(slot, position); });
    }

    timer_.setObjectName(QStringLiteral("Timer1"));
    timer_.setInterval(accounts::kPreviewInterval);
    connect(&timer_, &QTimer::timeout, this, &EditAccounte::animate);
    // The first load runs here; later ones run from showEvent after newAccount.
    load();
}

EditAccounte::~EditAccounte() = default;

void EditAccounte::showEvent(QShowEvent* event) {
    // Hidden by "Nouveau compte" as if unloaded: showing it again loads anew.
    if (loadOnShow_) {
        loadOnShow_ = false;
        load();
    }
    QWidget::showEvent(event);
}

void EditAccounte::load() {
    // Starts with the help panel hidden and, since no account is open, the account buttons
    // disabled.
    ui_->Picture6->hide();
    setAccountButtonsEnabled(false);
    listAccounts();
    // The alternation restarts at its first cell.
    alternation_ = {};
    timer_.start();
    for (auto& controls : slots_) controls.spriteNumber->setText(QStringLiteral("Sprite : 0"));
    // The sheet is emptied first so that, when the file is missing, every preview stays blank.
    sheet_ = {};
    if (!store_.fileExists("GFX\\sprites.bmp")) {
        ui::inform(this,
                   QStringLiteral("Afin de pouvoir voir les sprites, vous devez placer Sprite.bmp dans votre "
                                  "dossier serveur/GFX/"),
                   QStringLiteral("Fichier manquant"));
    } else {
        sheet_ = ui::loadSheet(store_, "GFX\\Sprites.bmp");
    }
    // The cell height is read once for all three previews.
    const int cellHeight = launcher::readCharacterCellHeight(store_);
    for (int slot = 0; slot < accounts::kSlots; ++slot) showPreview(slot, cellHeight);
}

void EditAccounte::listAccounts() {
    ui_->listComptes->clear();
    for (const auto& name : accounts::listAccounts(store_)) ui_->listComptes->addItem(ui::toQString(name));
}

void EditAccounte::openAccount() {
    const auto* item = ui_->listComptes->currentItem();
    // The current item must also be selected: a current row the user deselected does not count.
    if (!item || !item->isSelected() || item->text().isEmpty()) {
        ui::inform(this, QStringLiteral("Vous devez choisir un compte à ouvrir !"),
                   QStringLiteral("Choisissez un Compte"));
        return;
    }
    auto opened = accounts::OpenAccount::open(store_, ui::toBytes(item->text()));
    if (!opened) {
        ui::showError(this, ui::fromUtf8(opened.message()), QStringLiteral("Ouverture impossible"));
        return;
    }
    // Replaces any account already open, and its unsaved edits are lost.
    account_ = std::move(opened).value();
    showFields(account_->fields());
    setAccountButtonsEnabled(true);
}

void EditAccounte::saveAccount() {
    if (!account_) return;
    // On failure the controls keep their edits and account_ keeps the values as read, so the user
    // can retry.
    if (auto saved = account_->save(store_, editedFields()); !saved) {
        ui::showError(this, ui::fromUtf8(saved.message()), QStringLiteral("Enregistrement impossible"));
        return;
    }
    ui::inform(this, QStringLiteral("Compte enregistré avec succès"), QStringLiteral("Compte Enregistré"));
}

void EditAccounte::closeAccount() {
    account_.reset();
    clearFields();
    setAccountButtonsEnabled(false);
}

void EditAccounte::deleteAccount() {
    if (!account_) return;
    const auto title = QStringLiteral("Supression de Compte");
    const auto fileName = ui::toQString(account_->fileName());
    if (!ui::askOkCancel(
            this, QStringLiteral("Voulez-vous réellement supprimer le compte ") + fileName + QStringLiteral(" ?"),
            title, ui::MessageIcon::Information)) {
        return;
    }
    const auto deleted = accounts::deleteAccount(store_, account_->fileName());
    // The list is refreshed whether or not the removal worked, so it matches the folder either
    // way.
    listAccounts();
    if (!deleted) {
        ui::showError(this, ui::fromUtf8(deleted.message()), title);
        return;
    }
    // The account is closed only after a successful removal; on failure it stays open.
    closeAccount();
    ui::inform(this, QStringLiteral("Compte supprimé avec succès !"), title);
}

void EditAccounte::newAccount() {
    // The signal goes out first; then the timer stops and the account is closed, so nothing runs
    // while the window is hidden.
    emit newAccountRequested();
    hide();
    // What a fresh window would show once it comes back.
    timer_.stop();
    closeAccount();
    // The next showEvent then reloads the list, the sheet and the previews.
    loadOnShow_ = true;
}

void EditAccounte::chooseAccount(const QString& fileName) {
    listAccounts();
    // MatchFixedString compares whole texts regardless of case, so "Admin.ini" is found for
    // "admin.ini". When nothing matches, the selection is left unchanged.
    const auto found = ui_->listComptes->findItems(fileName, Qt::MatchFixedString);
    if (!found.isEmpty()) ui_->listComptes->setCurrentItem(found.front());
}

void EditAccounte::showAccessHelp(int slot) {
    ui_->Picture6->move(kPictureLeft[static_cast<std::size_t>(slot)], kPictureTop);
    ui_->Picture6->raise();
    ui_->Picture6->show();
}

void EditAccounte::showFields(const accounts::AccountFields& fields) {
    ui_->NomCompte->setText(ui::toQString(fields.login));
    ui_->PassCompte->setText(ui::toQString(fields.password));
    // The password is masked again each time an account is shown.
    accounts::concealAgain(ui_->VoirPassCompte);
    for (int slot = 0; slot < accounts::kSlots; ++slot) {
        const auto& character = fields.characters[static_cast<std::size_t>(slot)];
        auto& controls = slots_[static_cast<std::size_t>(slot)];
        controls.name->setText(ui::toQString(character.name));
        controls.classNumber->setText(ui::toQString(character.classNumber));
        // Both buttons are set explicitly, so an Unchosen sex clears both.
        setRadio(controls.male, character.sex == accounts::Sex::Male);
        setRadio(controls.female, character.sex == accounts::Sex::Female);
        controls.level->setText(ui::toQString(character.level));
        controls.access->setText(ui::toQString(character.access));
        controls.guild->setText(ui::toQString(character.guild));
        controls.guildAccess->setText(ui::toQString(character.guildAccess));
        controls.hp->setText(ui::toQString(character.hp));
        controls.mp->setText(ui::toQString(character.mp));
        controls.sp->setText(ui::toQString(character.sp));
        // setSprite keeps the stored text rather than the scroll bar's clamped number.
        setSprite(slot, character.sprite);
    }
}

accounts::AccountFields EditAccounte::editedFields() const {
    accounts::AccountFields fields;
    fields.login = ui::toBytes(ui_->NomCompte->text());
    fields.password = ui::toBytes(ui_->PassCompte->text());
    for (int slot = 0; slot < accounts::kSlots; ++slot) {
        const auto& controls = slots_[static_cast<std::size_t>(slot)];
        auto& character = fields.characters[static_cast<std::size_t>(slot)];
        character.name = ui::toBytes(controls.name->text());
        character.classNumber = ui::toBytes(controls.classNumber->text());
        // Neither button checked gives Unchosen, which save does not write.
        character.sex = controls.male->isChecked()     ? accounts::Sex::Male
                        : controls.female->isChecked() ? accounts::Sex::Female
                                                       : accounts::Sex::Unchosen;
        // Sprite comes from spriteValue, not from the scroll bar. A stored "2000" shows the bar at
        // 1000 but saves as "2000" unless the bar is moved.
        character.sprite = controls.spriteValue;
        character.level = ui::toBytes(controls.level->text());
        character.access = ui::toBytes(controls.access->text());
        character.guild = ui::toBytes(controls.guild->text());
        character.guildAccess = ui::toBytes(controls.guildAccess->text());
        character.hp = ui::toBytes(controls.hp->text());
        character.mp = ui::toBytes(controls.mp->text());
        character.sp = ui::toBytes(controls.sp->text());
    }
    return fields;
}

void EditAccounte::clearFields() {
    ui_->NomCompte->clear();
    ui_->PassCompte->clear();
    accounts::concealAgain(ui_->VoirPassCompte);
    for (int slot = 0; slot < accounts::kSlots; ++slot) {
        auto& controls = slots_[static_cast<std::size_t>(slot)];
        for (auto* box : {controls.name, controls.classNumber, controls.level, controls.access, controls.guild,
                          controls.guildAccess, controls.hp, controls.mp, controls.sp}) {
            box->clear();
        }
        setRadio(controls.male, false);
        setRadio(controls.female, false);
        // Each slot returns to sprite "0", with its bar, number and preview set to match.
        setSprite(slot, "0");
    }
}

void EditAccounte::setAccountButtonsEnabled(bool enabled) {
    ui_->FermerCompte->setEnabled(enabled);
    ui_->EnregistrerCompte->setEnabled(enabled);
    ui_->SupprimerCompte->setEnabled(enabled);
}

void EditAccounte::setSprite(int slot, const std::string& value) {
    auto& controls = slots_[static_cast<std::size_t>(slot)];
    controls.spriteValue = value;
    {
        // The stored value is kept as it is until the user moves the bar.
        const QSignalBlocker quiet(controls.sprite);
        // Without the blocker, setValue would emit valueChanged and spriteMoved would replace the
        // text with the clamped number.
        controls.sprite->setValue(accounts::spriteScrollPosition(value));
    }
    showSpriteNumber(slot);
    showPreview(slot, launcher::readCharacterCellHeight(store_));
}

void EditAccounte::spriteMoved(int slot, int position) {
    // Once the bar moves, the value becomes the bar's number, such as "37".
    slots_[static_cast<std::size_t>(slot)].spriteValue = std::to_string(position);
    showSpriteNumber(slot);
    showPreview(slot, launcher::readCharacterCellHeight(store_));
}

void EditAccounte::showSpriteNumber(int slot) {
    const auto& controls = slots_[static_cast<std::size_t>(slot)];
    controls.spriteNumber->setText(QStringLiteral("Sprite: ") + ui::toQString(controls.spriteValue));
}

void EditAccounte::animate() {
    // All previews share one alternation, so they change cell together.
    alternation_.tick();
    const int cellHeight = launcher::readCharacterCellHeight(store_);
    for (int slot = 0; slot < accounts::kSlots; ++slot) showPreview(slot, cellHeight);
}

void EditAccounte::showPreview(int slot, int cellHeight) {
    auto* picture = slots_[static_cast<std::size_t>(slot)].picture;
    // The picture is sized to one cell even when it shows nothing.
    picture->resize(launcher::kCharacterCellWidth, cellHeight);
    const auto cell =
        accounts::spriteCell(slots_[static_cast<std::size_t>(slot)].spriteValue, alternation_.cellX(), cellHeight);
    // Without a sheet, or with a Sprite value spriteCell rejects (not a number, negative or too
    // large), the picture is cleared.
    if (sheet_.isNull() || !cell) {
        picture->clear();
        return;
    }
    picture->setPixmap(QPixmap::fromImage(ui::cellOf(sheet_, *cell)));
}

}  // namespace vorkan
