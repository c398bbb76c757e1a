#pragma once
// A window of text boxes Text1..TextN bound to the entries of one INI form:
// filled once when the window is created; a save writes what the user
// changed, as typed. Its hide button
// keeps what was typed for the next opening; its close box discards the
// window, so the next opening reads the file again.
#include <QWidget>

#include <string>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace vorkan {

class ServerStore;

namespace settings {
struct IniForm;
}

class IniFormWindow : public QWidget {
    Q_OBJECT

protected:
    IniFormWindow(ServerStore& store, const settings::IniForm& form, QWidget* parent);
    // Called once the form's controls exist: finds the boxes, fills them and
    // wires the two buttons.
    void bind(QAbstractButton* save, QAbstractButton* hide);

private:
    void save();

    ServerStore& store_;
    const settings::IniForm& form_;
    std::vector<QLineEdit*> boxes_;
    // What the boxes showed when the file was read, or when last saved.
    std::vector<std::string> shown_;
};

}  // namespace vorkan
