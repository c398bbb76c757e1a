#pragma once
// The administrator account generator: writes a complete account whose three
// characters are administrators, from an account name, a password and a
// character name.
#include <QWidget>

#include <memory>

namespace Ui {
class Compte;
}

namespace vorkan {

class ServerStore;

class Compte : public QWidget {
    Q_OBJECT

public:
    explicit Compte(ServerStore& store, QWidget* parent = nullptr);
    ~Compte() override;

signals:
    // After the file was written and the user read the message; the window
    // has hidden itself, keeping its texts.
    void accountGenerated(const QString& fileName);

private:
    void generate();

    std::unique_ptr<Ui::Compte> ui_;
    ServerStore& store_;
};

}  // namespace vorkan
