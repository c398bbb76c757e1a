#pragma once
// The account editor: lists the account files, opens one, shows its login,
// password and three characters with their sprites, saves, closes and
// deletes it, and leads to the administrator account generator.
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "launcher/accounts/account_file.h"
#include "launcher/accounts/open_account.h"
#include "launcher/accounts/sprite_preview.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace Ui {
class EditAccounte;
}

namespace vorkan {

class ServerStore;

class EditAccounte : public QWidget {
    Q_OBJECT

public:
    explicit EditAccounte(ServerStore& store, QWidget* parent = nullptr);
    ~EditAccounte() override;

    // Lists the account files again and selects `fileName`, a file just made.
    void chooseAccount(const QString& fileName);

signals:
    // "Nouveau compte": the generator is wanted; this window has hidden itself.
    void newAccountRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Slot {
        QLineEdit *name, *classNumber, *level, *access, *guild, *guildAccess, *hp, *mp, *sp;
        QRadioButton *male, *female;
        QScrollBar* sprite;
        QLabel *spriteNumber, *picture;
        QPushButton* accessHelp;
        std::string spriteValue;  // as stored until the user moves the scroll bar
    };

    void load();
    void listAccounts();
    void openAccount();
    void saveAccount();
    void closeAccount();
    void deleteAccount();
    void newAccount();
    void showAccessHelp(int slot);
    void spriteMoved(int slot, int position);
    void animate();

    void showFields(const accounts::AccountFields& fields);
    accounts::AccountFields editedFields() const;
    void clearFields();
    void setAccountButtonsEnabled(bool enabled);
    void setSprite(int slot, const std::string& value);
    void showSpriteNumber(int slot);
    void showPreview(int slot, int cellHeight);

    std::unique_ptr<Ui::EditAccounte> ui_;
    ServerStore& store_;
    std::array<Slot, accounts::kSlots> slots_;
    std::optional<accounts::OpenAccount> account_;
    QImage sheet_;
    accounts::SpriteAlternation alternation_;
    QTimer timer_;
    bool loadOnShow_ = false;
};

}  // namespace vorkan
