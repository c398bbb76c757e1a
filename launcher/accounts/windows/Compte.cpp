/*
 * Administrator account generator window. Its button checks the name, checks that the password was
 * typed the same twice, and writes the account through generateAdministratorAccount. On success it
 * hides and emits the file name. Any failure shows a message and leaves the window and its texts
 * as they were.
 */
#include "Compte.h"

#include "launcher/accounts/account_name.h"
#include "launcher/accounts/administrator_account.h"
#include "launcher/accounts/windows/account_window_style.h"
#include "ui/fonts.h"
#include "ui/message_service.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_Compte.h"

namespace vorkan {

Compte::Compte(ServerStore& store, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Compte>()), store_(store) {
    ui_->setupUi(this);
    accounts::makeFixedToolWindow(this);
    ui::closeForGoodOnClose(this);
    // The password is masked, so it is typed twice: a typo would make an
    // administrator nobody can log into.
    accounts::makeSecretField(ui_->pass, ui_->voirPass);
    // Both fields share the voirPass button, so one click reveals or masks both.
    accounts::makeSecretField(ui_->confirmPass, ui_->voirPass);
    ui::shrinkFontToFit(ui_->Label1, ui_->Label1->text(), ui_->Label1->width());
    constexpr int kButtonMargins = 12;
    // The button's text is fitted to the button's width less 12 pixels for its margins.
    ui::shrinkFontToFit(ui_->Command1, ui_->Command1->text(), ui_->Command1->width() - kButtonMargins);
    connect(ui_->Command1, &QPushButton::clicked, this, &Compte::generate);
}

Compte::~Compte() = default;

void Compte::generate() {
    const auto title = QStringLiteral("Compte");
    const auto name = ui::toBytes(ui_->nom->text());
    // The name is checked before the passwords are compared, so a bad name is reported first.
    if (auto valid = accounts::checkAccountName(name); !valid) {
        ui::warn(this, ui::fromUtf8(valid.message()), title);
        return;
    }
    if (ui_->pass->text() != ui_->confirmPass->text()) {
        ui::warn(this,
                 QStringLiteral("Les deux mots de passe ne sont pas identiques : retapez le mot de passe dans "
                                "« Confirmer ».\nAucun compte n'a été écrit."),
                 title);
        return;
    }
    const auto generated = accounts::generateAdministratorAccount(store_, name, ui::toBytes(ui_->pass->text()),
                                                                  ui::toBytes(ui_->perso->text()));
    if (!generated) {
        ui::showError(this, ui::fromUtf8(generated.message()), title);
        return;
    }
    ui::say(this, QStringLiteral("Génération du compte administrateur réussi!"), title);
    // The passwords are masked again before hiding, so the window does not come back showing them.
    accounts::concealAgain(ui_->voirPass);
    hide();
    emit accountGenerated(ui::toQString(generated.value()));
}

}  // namespace vorkan
