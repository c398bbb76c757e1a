#include "offline/data/windows/field_controls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>

#include "ui/plain_text.h"

namespace vorkan::offline {

QString shownText(std::string_view cp1252) {
    return ui::toQString(shownBytes(cp1252));
}

void setFittedText(QLabel* label, const QString& text) {
    // Record texts are padded with spaces that show as nothing: only what
    // is visible has to fit.
    auto visible = text;
    while (visible.endsWith(QLatin1Char(' '))) visible.chop(1);
    const auto& metrics = label->fontMetrics();
    if (metrics.horizontalAdvance(visible) <= label->width()) {
        label->setText(text);
        label->setToolTip(QString());
        return;
    }
    const auto fitted = metrics.elidedText(visible, Qt::ElideRight, label->width());
    label->setText(fitted);
    label->setToolTip(ui::plainToolTip(visible));
}

void showRows(QListWidget* list, const RecordRows& rows) {
    list->clear();
    for (const auto& row : rows.rows()) {
        auto* item = new QListWidgetItem(shownText(row.line), list);
        item->setToolTip(ui::plainToolTip(item->text()));
    }
    list->setCurrentRow(-1);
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
    const auto kept = std::clamp<std::int64_t>(value, bar->minimum(), bar->maximum());
    bar->setValue(static_cast<int>(kept));
}

namespace detail {

void fillTextBox(QLineEdit* box, const QString& text, int maxLength) {
    box->setMaxLength(maxLength);
    box->setText(text);
    box->setCursorPosition(0);
}

void sayWhenCut(QLineEdit* box, std::string_view fieldLabel) {
    const auto message = ui::fromUtf8(cutTextMessage(fieldLabel, static_cast<std::size_t>(box->maxLength())));
    // The box cuts what goes beyond its length by itself, silently: it only
    // tells that it refused part of the input.
    QObject::connect(box, &QLineEdit::inputRejected, box, [box, message] {
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), ui::plainToolTip(message), box);
    });
}

void fillCheckBox(QAbstractButton* box, bool checked) {
    box->setChecked(checked);
}

std::vector<std::int64_t> fillChoice(QComboBox* list, const QStringList& captions, std::vector<std::int64_t> values,
                                     std::int64_t stored) {
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(captions);
    auto entry = std::find(values.begin(), values.end(), stored);
    if (entry == values.end()) {
        list->addItem(QStringLiteral("%1 (inconnu)").arg(stored));
        values.push_back(stored);
        entry = values.end() - 1;
    }
    list->setCurrentIndex(static_cast<int>(entry - values.begin()));
    return values;
}

}  // namespace detail
}  // namespace vorkan::offline
