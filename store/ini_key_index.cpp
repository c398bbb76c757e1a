#include "ini_key_index.h"

#include "cp1252.h"

namespace vorkan {
namespace {

// FNV-1a over the folded bytes, so names equal without regard to case hash alike.
std::uint32_t hashOf(std::string_view key) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : key) {
        hash ^= static_cast<unsigned char>(foldCase(byte));
        hash *= 1099511628211ull;
    }
    // FNV leaves its low bits weak for names that differ in their last
    // digits: mixed, as MurmurHash3 ends, every bit counts.
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ull;
    hash ^= hash >> 33;
    return static_cast<std::uint32_t>(hash);
}

std::size_t startOf(std::uint32_t hash, std::size_t mask) {
    return hash & mask;
}

}  // namespace

void IniKeyIndex::build(std::size_t lines, const KeyAt& keyAt) {
    slots_.clear();
    used_ = keys_ = 0;
    duplicates_ = false;
    resize(lines);
    for (std::size_t position = 0; position < lines; ++position) {
        const auto key = keyAt(position);
        if (!key) continue;
        const auto hash = hashOf(*key);
        if (slotOf(*key, hash, keyAt)) {
            duplicates_ = true;
        } else {
            place(hash, static_cast<std::uint32_t>(position));
        }
    }
}

std::optional<std::size_t> IniKeyIndex::find(std::string_view key, const KeyAt& keyAt) const {
    const auto slot = slotOf(key, hashOf(key), keyAt);
    if (!slot) return std::nullopt;
    return slots_[*slot].position;
}

// Grown from its own slots, the table reads no line to grow.
void IniKeyIndex::add(std::string_view key, std::size_t position) {
    if (4 * (used_ + 1) > 3 * slots_.size()) resize(keys_ + 1);
    place(hashOf(key), static_cast<std::uint32_t>(position));
}

void IniKeyIndex::erase(std::string_view key, const KeyAt& keyAt) {
    const auto slot = slotOf(key, hashOf(key), keyAt);
    if (!slot) return;
    slots_[*slot].position = kFreed;  // later names of the same probe stay reachable
    --keys_;
}

std::optional<std::size_t> IniKeyIndex::slotOf(std::string_view key, std::uint32_t hash, const KeyAt& keyAt) const {
    if (slots_.empty()) return std::nullopt;
    const auto mask = slots_.size() - 1;
    for (auto i = startOf(hash, mask);; i = (i + 1) & mask) {
        const auto& slot = slots_[i];
        if (slot.position == kEmpty) return std::nullopt;
        if (slot.position != kFreed && slot.hash == hash) {
            const auto name = keyAt(slot.position);
            if (name && equalsIgnoringCase(*name, key)) return i;
        }
    }
}

// At most three quarters full, freed slots counted, so every probe ends at an empty slot.
void IniKeyIndex::resize(std::size_t keys) {
    std::size_t size = 16;
    while (3 * size < 4 * keys + 4) size *= 2;
    auto old = std::move(slots_);
    slots_.assign(size, Slot{});
    used_ = keys_ = 0;
    for (const auto& slot : old) {
        if (slot.position != kEmpty && slot.position != kFreed) place(slot.hash, slot.position);
    }
}

void IniKeyIndex::place(std::uint32_t hash, std::uint32_t position) {
    const auto mask = slots_.size() - 1;
    auto i = startOf(hash, mask);
    while (slots_[i].position != kEmpty && slots_[i].position != kFreed) i = (i + 1) & mask;
    if (slots_[i].position == kEmpty) ++used_;
    slots_[i] = {hash, position};
    ++keys_;
}

}  // namespace vorkan
