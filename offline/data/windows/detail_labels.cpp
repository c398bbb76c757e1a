/*
 * Keeps a window's named labels in a map built once at construction. fitWithin marks some of them
 * to show elided text. show writes into each label the value a RecordDetails names for it,
 * colouring it red or green, or restoring the palette the label had when it was found.
 */
#include "offline/data/windows/detail_labels.h"

#include <QColor>
#include <QLabel>
#include <QWidget>

#include "offline/data/windows/field_controls.h"
#include "ui/text.h"

namespace vorkan::offline {
namespace {

QColor colourOf(ValueColour colour) {
    return colour == ValueColour::Red ? QColor(255, 0, 0) : QColor(0, 128, 0);
}

}  // namespace

DetailLabels::DetailLabels(const QWidget& window) {
    for (auto* label : window.findChildren<QLabel*>()) {
        // Unnamed labels are skipped, and emplace keeps only the first label of a given name.
        if (label->objectName().isEmpty()) continue;
        labels_.emplace(label->objectName().toStdString(), Label{label, label->palette()});
    }
}

// Only labels already found at construction can be marked; a label in `area` that is unnamed or
// was created later is passed over.
void DetailLabels::fitWithin(const QWidget& area) {
    for (auto* label : area.findChildren<QLabel*>()) {
        if (const auto found = labels_.find(label->objectName().toStdString()); found != labels_.end()) {
            found->second.fitted = true;
        }
    }
}

void DetailLabels::show(const RecordDetails& details) {
    for (const auto& [name, value] : details.values) {
        if (const auto found = labels_.find(name); found != labels_.end()) showValue(found->second, value);
    }
}

void DetailLabels::showValue(Label& shown, const ShownValue& value) {
    auto* label = shown.label;
    const auto text = ui::toQString(value.text);
    if (shown.fitted) {
        setFittedText(label, text);
    } else {
        label->setText(text);
    }
    // A plain value on a label that is not coloured leaves its palette untouched; a plain value on
    // a coloured one goes on to restore ownPalette.
    if (value.colour == ValueColour::Plain && !shown.coloured) return;
    QPalette palette = shown.ownPalette;
    if (value.colour != ValueColour::Plain) {
        // Only the Active and Inactive groups change, so a disabled label keeps its greyed
        // Disabled colour.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::WindowText, colourOf(value.colour));
        }
    }
    label->setPalette(palette);
    shown.coloured = value.colour != ValueColour::Plain;
}

}  // namespace vorkan::offline
