#pragma once
// The records of one kind, numbered 0 to the kind's count. Only the records
// read from a file or changed take memory: every other number reads as one
// shared record, so that a count of tens of thousands with few files costs
// what the files cost.
#include <cstddef>
#include <memory>
#include <vector>

namespace vorkan::offline {

template <class Record>
class RecordTable {
public:
    RecordTable() = default;
    // Numbers 0 to size - 1, none held: all read as a default record.
    explicit RecordTable(std::size_t size) : held_(size) {}

    RecordTable(const RecordTable& other) : held_(other.held_.size()), absent_(other.absent_) {
        for (std::size_t n = 0; n < held_.size(); ++n) {
            if (other.held_[n]) held_[n] = std::make_unique<Record>(*other.held_[n]);
        }
    }
    RecordTable& operator=(const RecordTable& other) {
        if (this != &other) *this = RecordTable(other);
        return *this;
    }
    RecordTable(RecordTable&&) noexcept = default;
    RecordTable& operator=(RecordTable&&) noexcept = default;

    std::size_t size() const { return held_.size(); }
    bool holds(std::size_t number) const { return held_[number] != nullptr; }

    // Entry 0, never read from a file, is always a default record.
    const Record& operator[](std::size_t number) const {
        if (held_[number]) return *held_[number];
        return number == 0 ? kDefault : absent_;
    }

    // The same numbers reading as the same records.
    bool operator==(const RecordTable& other) const {
        if (size() != other.size()) return false;
        for (std::size_t n = 0; n < size(); ++n) {
            if (!((*this)[n] == other[n])) return false;
        }
        return true;
    }

    // The entry to change, held from now on.
    Record& edit(std::size_t number) {
        auto& entry = held_[number];
        if (!entry) entry = std::make_unique<Record>((*this)[number]);
        return *entry;
    }

    // What the numbers 1 and up that hold nothing read as from now on (the
    // name a kind gives to its missing records).
    void setAbsent(const Record& absent) { absent_ = absent; }

    // More numbers, reading as the others that hold nothing.
    void grow(std::size_t size) {
        if (size > held_.size()) held_.resize(size);
    }

private:
    static inline const Record kDefault{};

    std::vector<std::unique_ptr<Record>> held_;
    Record absent_{};
};

}  // namespace vorkan::offline
