#pragma once
// Which control shows or edits which record field, as tables keyed by member
// pointer, so that a browser's detail panel, an editor and the export walk
// the same tables; and the edit of one record, which writes back only the
// fields the user changed.
//
// Why "only what the user changed": controls clamp (a scroll bar of 0..500
// shows a stored 900 as 500) and lists have no entry for unknown values. An
// editor that wrote every control back would change fields the user never
// touched. So a control is filled from the stored value without touching the
// edit, its label shows the stored value itself, and only a change made by
// the user goes into the edit.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "offline/records/fixed_text.h"
#include "offline/records/record_layout.h"

namespace vorkan::offline {

// One field of a record type, taken from its row of the record's layout:
// its name, and how to read and write it, numbers as 64-bit integers and
// fixed texts as their bytes. Two references to the same member compare equal.
template <class Record>
struct FieldRef {
    const void* id = nullptr;
    std::string_view name;                                 // the layout's, as the server names the field
    std::int64_t (*number)(const Record&) = nullptr;       // numeric fields only
    void (*setNumber)(Record&, std::int64_t) = nullptr;    // the value cut to the field's type
    std::string_view (*text)(const Record&) = nullptr;     // fixed texts only, bytes as stored
    void (*setText)(Record&, std::string_view) = nullptr;  // cut or padded with spaces
    void (*copy)(Record& to, const Record& from) = nullptr;

    bool isText() const { return text != nullptr; }
    friend bool operator==(const FieldRef& a, const FieldRef& b) { return a.id == b.id; }
};

namespace detail {

template <class T>
inline constexpr bool isFixedText = false;
template <std::size_t N>
inline constexpr bool isFixedText<records::FixedText<N>> = true;

}  // namespace detail

template <auto Member>
using RecordOfMember = typename records::MemberOf<decltype(Member)>::Owner;

// The reference to `Member`, a pointer to a numeric or fixed-text member:
// `fieldRef<&records::NpcRecord::Sprite>()`.
template <auto Member>
constexpr FieldRef<RecordOfMember<Member>> fieldRef() {
    using Record = RecordOfMember<Member>;
    using Type = typename records::MemberOf<decltype(Member)>::Value;
    const auto& row = records::layoutRow<Member>();
    FieldRef<Record> ref;
    ref.id = row.member;
    ref.name = row.name;
    ref.copy = [](Record& to, const Record& from) { to.*Member = from.*Member; };
    if constexpr (detail::isFixedText<Type>) {
        ref.text = [](const Record& r) { return (r.*Member).view(); };
        ref.setText = [](Record& r, std::string_view bytes) { (r.*Member).assign(bytes); };
    } else {
        static_assert(std::is_integral_v<Type>, "a bound field is a number or a fixed text");
        ref.number = [](const Record& r) { return static_cast<std::int64_t>(r.*Member); };
        ref.setNumber = [](Record& r, std::int64_t value) { r.*Member = static_cast<Type>(value); };
    }
    return ref;
}

// One row of a window's table: the control's object name and the field it
// shows or edits.
template <class Record>
struct FieldBinding {
    std::string_view control;
    FieldRef<Record> field;
};

template <auto Member>
constexpr FieldBinding<RecordOfMember<Member>> bind(std::string_view control) {
    return {control, fieldRef<Member>()};
}

// The field as a label shows it: numbers in decimal with a minus sign when
// negative, texts as stored (Windows-1252, padding included).
template <class Record>
std::string fieldText(const FieldRef<Record>& field, const Record& record) {
    if (field.isText()) return std::string(field.text(record));
    return std::to_string(field.number(record));
}

// The edit of one record: the record as stored when the editor opened, and
// the fields the user changed since, with their new values.
template <class Record>
class RecordEdit {
public:
    explicit RecordEdit(const Record& stored) : stored_(stored), edited_(stored) {}

    const Record& stored() const { return stored_; }
    // The stored record with the user's changes.
    const Record& edited() const { return edited_; }

    // A change the user made: the field now holds `value`.
    void setNumber(const FieldRef<Record>& field, std::int64_t value) {
        field.setNumber(edited_, value);
        touch(field);
    }
    void setText(const FieldRef<Record>& field, std::string_view bytes) {
        field.setText(edited_, bytes);
        touch(field);
    }

    // The user typed something the field cannot take (a character the
    // server's files cannot hold, a number that is none): the field keeps
    // its last value and `message` (UTF-8) says why until a value is set.
    void refuse(const FieldRef<Record>& field, std::string message) {
        forgetRefusal(field);
        refused_.emplace_back(field, std::move(message));
    }
    // The message of the first field still refused, nullptr when none: a
    // save must not go on while there is one.
    const std::string* refusal() const { return refused_.empty() ? nullptr : &refused_.front().second; }
    template <auto Member>
    void set(std::int64_t value) {
        setNumber(fieldRef<Member>(), value);
    }

    bool touched(const FieldRef<Record>& field) const {
        return std::find(touched_.begin(), touched_.end(), field) != touched_.end();
    }
    bool anyTouched() const { return !touched_.empty(); }

    // `current` (the record as it is now in memory, which may have changed
    // since the opening) with the touched fields set to the user's values;
    // every other field keeps what `current` holds.
    Record applyTo(Record current) const {
        for (const auto& field : touched_) field.copy(current, edited_);
        return current;
    }

private:
    void touch(const FieldRef<Record>& field) {
        forgetRefusal(field);
        if (!touched(field)) touched_.push_back(field);
    }
    void forgetRefusal(const FieldRef<Record>& field) {
        std::erase_if(refused_, [&field](const auto& refused) { return refused.first == field; });
    }

    Record stored_;
    Record edited_;
    std::vector<FieldRef<Record>> touched_;
    std::vector<std::pair<FieldRef<Record>, std::string>> refused_;
};

}  // namespace vorkan::offline
