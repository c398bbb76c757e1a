/*
 * Backs each form window. bind loads the form's values into shown_, puts value i into the line
 * edit named Text(i+1), and wires the save and hide buttons. save reads the boxes back in the same
 * order and passes both the old and the new values to saveIniForm.
 */
#include "ini_form_window.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "launcher/settings/ini_form.h"
#include "launcher/settings/windows/window_setup.h"
#include "ui/message_service.h"
#include "ui/text.h"
#include "ui/windows.h"

namespace vorkan {

IniFormWindow::IniFormWindow(ServerStore& store, const settings::IniForm& form, QWidget* parent)
    : QWidget(parent), store_(store), form_(form) {}

void IniFormWindow::bind(QAbstractButton* save, QAbstractButton* hide) {
    ui::makeFixedWindow(this);
    ui::closeForGoodOnClose(this);
    // A file no server could use is said at once; a save then refuses to touch it.
    if (auto loaded = settings::loadIniForm(store_, form_)) {
        shown_ = std::move(loaded).value();
    } else {
        // A failed load still yields one empty value per field, so every box is found and bound,
        // and each starts blank.
        shown_.assign(form_.fields.size(), std::string());
        ui::showError(this, ui::fromUtf8(loaded.message()));
    }
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        // Box numbers start at 1: value 0 goes to Text1.
        auto* box = findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1));
        Q_ASSERT(box);
        box->setText(ui::toQString(shown_[i]));
        boxes_.push_back(box);
    }
    connect(save, &QAbstractButton::clicked, this, &IniFormWindow::save);
    connect(hide, &QAbstractButton::clicked, this, &QWidget::hide);
}

void IniFormWindow::save() {
    std::vector<std::string> values;
    values.reserve(boxes_.size());
    for (const auto* box : boxes_) values.push_back(ui::toBytes(box->text()));
    // After a failure shown_ keeps its previous values, so the next attempt is compared against
    // the same values.
    if (auto saved = settings::saveIniForm(store_, form_, shown_, values); !saved) {
        ui::showError(this, ui::fromUtf8(saved.message()));
        return;
    }
    // Only a successful save makes the typed values the new baseline.
    shown_ = std::move(values);
}

}  // namespace vorkan
