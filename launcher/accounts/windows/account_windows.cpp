/*
 * Keeps at most one account editor and one generator alive, each built on demand with the shared
 * store by the factory handed to ui::openSingle. The editor's newAccountRequested signal opens the
 * generator, and the generator's accountGenerated signal opens the editor again with the new file
 * chosen.
 */
#include "account_windows.h"

#include "launcher/accounts/windows/Compte.h"
#include "launcher/accounts/windows/EditAccounte.h"
#include "ui/windows.h"

namespace vorkan {

AccountWindows::AccountWindows(ServerStore& store, QObject* parent) : QObject(parent), store_(store) {}

AccountWindows::~AccountWindows() {
    // QPointer::data() is null once a window was deleted elsewhere, and deleting null does
    // nothing, so a window the user already closed away is not freed twice.
    delete editor_.data();
    delete generator_.data();
}

EditAccounte* AccountWindows::openEditor() {
    return ui::openSingle(editor_, [this] {
        auto* editor = new EditAccounte(store_);
        connect(editor, &EditAccounte::newAccountRequested, this, &AccountWindows::openGenerator);
        return editor;
    });
}

Compte* AccountWindows::openGenerator() {
    return ui::openSingle(generator_, [this] {
        auto* generator = new Compte(store_);
        connect(generator, &Compte::accountGenerated, this, &AccountWindows::showGeneratedAccount);
        return generator;
    });
}

void AccountWindows::showGeneratedAccount(const QString& fileName) {
    openEditor()->chooseAccount(fileName);
}

}  // namespace vorkan
