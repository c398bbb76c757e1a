#pragma once
// The window side of the field bindings: controls bound to a record edit. A
// control is filled from the stored value without touching the edit, and its
// label shows the stored value itself; only what the user does on the control
// (a scroll bar's arrow, track or thumb release, a pick in a list, a click on
// a box, typing) goes into the edit.
#include <QLabel>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "offline/data/field_binding.h"
#include "offline/data/list_entries.h"
#include "offline/data/record_rows.h"
#include "offline/data/record_text.h"
#include "offline/data/typed_number.h"
#include "ui/text.h"

class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace vorkan::offline {

// Record bytes (Windows-1252) as a window shows them: up to the first NUL
// byte, so a text never read from a file shows as nothing.
QString shownText(std::string_view cp1252);

// Fills a record list with the rows' lines, none selected; each line is its
// own tooltip too, for lists narrower than their longest lines.
void showRows(QListWidget* list, const RecordRows& rows);

// Shows the text in the label, cut with an ellipsis when what shows of it
// (trailing spaces aside) is wider than the label; the tooltip then holds it
// whole.
void setFittedText(QLabel* label, const QString& text);

// Calls `changed` for the changes the user makes on the control, never for
// the window's own fills (setValue, setCurrentIndex, setChecked, setText).
// A scroll bar reports an arrow, a click on the track, a key, the wheel or
// the thumb's release that moved it; a list a pick; a box a click; a text
// box typing.
void onUserChange(QAbstractSlider* bar, std::function<void(int value)> changed);
void onUserChange(QComboBox* list, std::function<void(int index)> changed);
void onUserChange(QAbstractButton* box, std::function<void(bool checked)> changed);
void onUserChange(QLineEdit* box, std::function<void(const QString& text)> changed);

// Sets a control to a record value without it counting as the user's:
// a scroll bar kept within its range, a text box with the text.
void fillSlider(QAbstractSlider* bar, std::int64_t value);

// How a value label words a value the user chose ("Sort Admin" for 0,
// "3 fois"); the stored value is always shown in plain decimal.
using ValueText = std::function<QString(std::int64_t value)>;
QString decimalText(std::int64_t value);

// A scroll bar editing a numeric field, with the label showing its value.
// Set the bar's range first (ui::setUpStepScrollBar).
template <class Record>
void bindScrollBar(QAbstractSlider* bar, QLabel* label, RecordEdit<Record>& edit, FieldRef<Record> field,
                   ValueText text = decimalText) {
    const auto stored = field.number(edit.stored());
    fillSlider(bar, stored);
    if (label) label->setText(decimalText(stored));
    onUserChange(bar, [&edit, field, label, text](int value) {
        edit.setNumber(field, value);
        if (label) label->setText(text(value));
    });
}

// A text box editing a fixed-text field, filled with the text as stored up
// to its first NUL and without its padding, holding at most the field's
// length (one Windows-1252 byte a character); a text typed or pasted beyond
// it is cut, and a tooltip at the box says so. A typed text holding a
// character that the server's files cannot hold (a control character such as
// a pasted line break included) is refused (RecordEdit::refusal) with a
// message naming the field by `fieldLabel` (UTF-8), never saved with '?' in
// its place.
template <class Record>
void bindTextBox(QLineEdit* box, RecordEdit<Record>& edit, FieldRef<Record> field, std::string_view fieldLabel);
// The same, the field named as the server names it.
template <class Record>
void bindTextBox(QLineEdit* box, RecordEdit<Record>& edit, FieldRef<Record> field) {
    bindTextBox(box, edit, field, field.name);
}

// A text box editing a numeric field: filled with the stored value in
// decimal; what the user types is read by the field's rule (typedNumber),
// and a text the rule refuses is refused in the edit (RecordEdit::refusal).
template <class Record>
void bindNumberBox(QLineEdit* box, RecordEdit<Record>& edit, FieldRef<Record> field, const NumberField& rule);
// The same for a box whose caption changes with the record: the rule is
// asked for at each typing.
template <class Record>
void bindNumberBox(QLineEdit* box, RecordEdit<Record>& edit, FieldRef<Record> field, std::function<NumberField()> rule);

// A number box's text read by `rule` into the edit: the field's new value,
// or a refusal naming the box.
template <class Record>
void takeTypedNumber(RecordEdit<Record>& edit, FieldRef<Record> field, const QString& typed, const NumberField& rule) {
    const auto value = typedNumber(typed.toStdString(), rule);
    if (value) {
        edit.setNumber(field, value.value());
    } else {
        edit.refuse(field, value.message());
    }
}

// A check box editing a numeric field: ticked when the stored value is
// `checkedValue`; a click stores `checkedValue` or `uncheckedValue`.
template <class Record>
void bindCheckBox(QAbstractButton* box, RecordEdit<Record>& edit, FieldRef<Record> field, std::int64_t checkedValue = 1,
                  std::int64_t uncheckedValue = 0);

// A drop-down list editing a numeric field: entry i (`captions[i]`) stands
// for `values[i]`; both lists have the same length.
// A stored value that no entry stands for gets an entry of its own at the
// end ("12 (inconnu)") standing for it, selected, so that the list shows it
// and keeps it unless the user picks another entry.
template <class Record>
void bindChoice(QComboBox* list, RecordEdit<Record>& edit, FieldRef<Record> field, const QStringList& captions,
                const std::vector<std::int64_t>& values);

// The same with entries (UTF-8 captions and their values).
template <class Record>
void bindChoice(QComboBox* list, RecordEdit<Record>& edit, FieldRef<Record> field,
                const std::vector<ListEntry>& entries);

// Non-template parts of the bindings above.
namespace detail {
void fillTextBox(QLineEdit* box, const QString& text, int maxLength = 32767);
// Says at the box, each time it cuts what the user typed or pasted, that the
// field keeps no more than its length.
void sayWhenCut(QLineEdit* box, std::string_view fieldLabel);
void fillCheckBox(QAbstractButton* box, bool checked);
// Fills the list and selects the entry of `stored`, adding one when needed;
// returns the values the entries stand for.
std::vector<std::int64_t> fillChoice(QComboBox* list, const QStringList& captions, std::vector<std::int64_t> values,
                                     std::int64_t stored);
}  // namespace detail

template <class Record>
void bindTextBox(QLineEdit* box, RecordEdit<Record>& edit, FieldRef<Record> field, std::string_view fieldLabel) {
    const auto stored = field.text(edit.stored());
    detail::fillTextBox(box, ui::toQString(editableBytes(stored)), static_cast<int>(stored.size()));
    detail::sayWhenCut(box, fieldLabel);
    onUserChange(box, [&edit, field, label = std::string(fieldLabel)](const QString& text) {
        auto bytes = typedBytes(text.toStdString(), label);
        if (bytes) {
            edit.setText(field, bytes.value());
        } else {
            edit.refuse(field, bytes.message());
        }
    });
}

template <class Record>
void bindNumberBox(QLineEdit* box, RecordEdit<Record>& edit, FieldRef<Record> field, const NumberField& rule) {
    bindNumberBox(box, edit, field, std::function<NumberField()>([rule] { return rule; }));
}

template <class Record>
void bindNumberBox(QLineEdit* box, RecordEdit<Record>& edit, FieldRef<Record> field,
                   std::function<NumberField()> rule) {
    detail::fillTextBox(box, decimalText(field.number(edit.stored())));
    onUserChange(box, [&edit, field, rule = std::move(rule)](const QString& text) {
        takeTypedNumber(edit, field, text, rule());
    });
}

template <class Record>
void bindCheckBox(QAbstractButton* box, RecordEdit<Record>& edit, FieldRef<Record> field, std::int64_t checkedValue,
                  std::int64_t uncheckedValue) {
    detail::fillCheckBox(box, field.number(edit.stored()) == checkedValue);
    onUserChange(box, [&edit, field, checkedValue, uncheckedValue](bool checked) {
        edit.setNumber(field, checked ? checkedValue : uncheckedValue);
    });
}

template <class Record>
void bindChoice(QComboBox* list, RecordEdit<Record>& edit, FieldRef<Record> field, const QStringList& captions,
                const std::vector<std::int64_t>& values) {
    auto entries = detail::fillChoice(list, captions, values, field.number(edit.stored()));
    onUserChange(list, [&edit, field, entries = std::move(entries)](int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
        edit.setNumber(field, entries[static_cast<std::size_t>(index)]);
    });
}

template <class Record>
void bindChoice(QComboBox* list, RecordEdit<Record>& edit, FieldRef<Record> field,
                const std::vector<ListEntry>& entries) {
    QStringList captions;
    std::vector<std::int64_t> values;
    for (const auto& entry : entries) {
        captions.append(ui::fromUtf8(entry.caption));
        values.push_back(entry.value);
    }
    bindChoice(list, edit, field, captions, values);
}

}  // namespace vorkan::offline
