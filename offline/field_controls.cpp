/*
 * Fills the editor's controls from record values and reports only the changes a user makes. Each
 * onUserChange overload connects to the signal its widget emits for user action alone:
 * actionTriggered, activated, clicked and textEdited. Filling a control with fillSlider or the
 * detail fill functions therefore never calls the handler back. Texts come from Windows-1252
 * record bytes through shownBytes.
 */
#include "field_controls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

namespace vorkan::offline {

QString shownText(std::string_view cp1252) {
    return ui::toQString(shownBytes(cp1252));
}

QString decimalText(std::int64_t value) {
    return QString::number(value);
}

void onUserChange(QAbstractSlider* bar, std::function<void(int value)> changed) {
    // Every move the user makes goes through an action, emitted before the
    // value follows the new position; programmatic setValue() emits none.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, changed = std::move(changed)](int action) {
        if (action == QAbstractSlider::SliderNoAction) return;
        const int position = bar->sliderPosition();
        // An arrow pressed at the end of the range moves nothing: the stored value stays.
        if (position == bar->value()) return;
        changed(position);
    });
}

void onUserChange(QComboBox* list, std::function<void(int index)> changed) {
    QObject::connect(list, &QComboBox::activated, list, std::move(changed));
}

void onUserChange(QAbstractButton* box, std::function<void(bool checked)> changed) {
    QObject::connect(box, &QAbstractButton::clicked, box, std::move(changed));
}

void onUserChange(QLineEdit* box, std::function<void(const QString& text)> changed) {
    QObject::connect(box, &QLineEdit::textEdited, box, std::move(changed));
}

void fillSlider(QAbstractSlider* bar, std::int64_t value) {
    // The 64-bit value must be brought into int range before the cast; for example, 5000000000 on
    // a 0 to 255 bar becomes 255 instead of a wrapped int.
    const auto kept = std::clamp<std::int64_t>(value, bar->minimum(), bar->maximum());
    bar->setValue(static_cast<int>(kept));
}

namespace detail {

void fillTextBox(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0);
}

void fillCheckBox(QAbstractButton* box, bool checked) {
    box->setChecked(checked);
}

std::vector<std::int64_t> fillChoice(QComboBox* list, const QStringList& captions, std::vector<std::int64_t> values,
                                     std::int64_t stored) {
    // Blocked so that clearing and refilling emit no index changes while the list is rebuilt.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(captions);
    auto entry = std::find(values.begin(), values.end(), stored);
    if (entry == values.end()) {
        // A stored value with no caption still gets an entry, so the combo can show it and its
        // indexes still match the returned values; for example, values {0, 1} with stored 7 give a
        // third entry "7 (inconnu)" and return {0, 1, 7}.
        list->addItem(QStringLiteral("%1 (inconnu)").arg(stored));
        values.push_back(stored);
        entry = values.end() - 1;
    }
    list->setCurrentIndex(static_cast<int>(entry - values.begin()));
    return values;
}

}  // namespace detail
}  // namespace vorkan::offline
