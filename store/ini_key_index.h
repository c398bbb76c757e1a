#pragma once
// Where the keys of one INI section are, by name without regard to case: a
// table of line positions and name hashes. The names stay in the lines and
// are read back through `KeyAt`, so a section of millions of keys costs a
// few bytes a key and no copy of its names.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace vorkan {

class IniKeyIndex {
public:
    // The trimmed key name of the section's line at a position, or nothing
    // for a line that holds no key.
    using KeyAt = std::function<std::optional<std::string_view>(std::size_t)>;

    // Lines past this many positions are not indexed; callers search them.
    static constexpr std::size_t kMaxLines = UINT32_MAX - 1;

    bool built() const { return !slots_.empty(); }
    // Indexes lines [0, lines): the first line of each name wins.
    void build(std::size_t lines, const KeyAt& keyAt);
    std::optional<std::size_t> find(std::string_view key, const KeyAt& keyAt) const;
    // `key` must not be indexed yet.
    void add(std::string_view key, std::size_t position);
    void erase(std::string_view key, const KeyAt& keyAt);
    // Whether a name was seen on more than one line when the index was built:
    // removing its first line then uncovers the next.
    bool holdsDuplicates() const { return duplicates_; }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = kEmpty;  // of the line, or one of the two marks
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    static constexpr std::uint32_t kFreed = UINT32_MAX - 1;

    std::optional<std::size_t> slotOf(std::string_view key, std::uint32_t hash, const KeyAt& keyAt) const;
    void resize(std::size_t keys);
    void place(std::uint32_t hash, std::uint32_t position);

    std::vector<Slot> slots_;
    std::size_t used_ = 0;  // slots holding a line or freed
    std::size_t keys_ = 0;
    bool duplicates_ = false;
};

}  // namespace vorkan
