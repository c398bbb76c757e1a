#pragma once
// The two account windows, each at most once per run: the account editor and
// the administrator account generator it leads to. The generator is a window
// of its own: closing the editor leaves it open with what was typed. Once it
// has written an account, the editor comes back (made anew if it was closed)
// with the new file chosen.
#include <QObject>
#include <QPointer>

namespace vorkan {

class Compte;
class EditAccounte;
class ServerStore;

class AccountWindows : public QObject {
    Q_OBJECT

public:
    explicit AccountWindows(ServerStore& store, QObject* parent = nullptr);
    // Both windows end with their opener.
    ~AccountWindows() override;

    EditAccounte* openEditor();
    Compte* openGenerator();

private:
    void showGeneratedAccount(const QString& fileName);

    ServerStore& store_;
    QPointer<EditAccounte> editor_;
    QPointer<Compte> generator_;
};

}  // namespace vorkan
