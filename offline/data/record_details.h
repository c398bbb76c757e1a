#pragma once
// What a record browser shows of the selected record: the text, and for some
// numbers the colour, of each label it names by object name. A label the
// details do not name keeps what it shows, which is how a browser leaves a
// caption or a hidden group as it was.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "offline/data/field_binding.h"
#include "offline/data/record_text.h"

namespace vorkan::offline {

enum class ValueColour { Plain, Red, Green };

struct ShownValue {
    std::string text;  // Windows-1252, shown whole
    ValueColour colour = ValueColour::Plain;
    bool operator==(const ShownValue&) const = default;
};

struct RecordDetails {
    // The labels' values, by object name.
    std::map<std::string, ShownValue, std::less<>> values;

    void set(std::string_view label, std::string cp1252, ValueColour colour = ValueColour::Plain) {
        values.insert_or_assign(std::string(label), ShownValue{std::move(cp1252), colour});
    }
    // The suite's own texts are UTF-8; labels take Windows-1252 like the records.
    void setUtf8(std::string_view label, std::string_view utf8);
    // Each label of the table := its field, numbers in decimal, texts as
    // stored up to their first NUL.
    template <class Table, class Record>
    void setFields(const Table& table, const Record& record) {
        for (const FieldBinding<Record>& binding : table) {
            set(binding.control, std::string(shownBytes(fieldText(binding.field, record))));
        }
    }
};

}  // namespace vorkan::offline
