#pragma once
// A drop-down list whose entries stand for record values. A stored value
// that no entry stands for gets an entry of its own at the end, "12
// (inconnu)", so that the list shows it as it is and a save keeps it while
// the user leaves the list alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorkan::offline {

struct ValueChoice {
    std::int32_t value = 0;
    std::string label;  // UTF-8
};

class ValueChoices {
public:
    explicit ValueChoices(std::vector<ValueChoice> entries);

    // The entry that shows `value`; the first one when several do. An entry
    // for an unknown value is added when none does.
    std::size_t entryShowing(std::int32_t value);
    std::int32_t valueAt(std::size_t entry) const { return entries_.at(entry).value; }
    const std::vector<ValueChoice>& entries() const { return entries_; }

private:
    std::vector<ValueChoice> entries_;
};

// Label of the entry of a value that has none: "12 (inconnu)".
std::string unknownValueLabel(std::int32_t value);

}  // namespace vorkan::offline
