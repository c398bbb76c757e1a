#pragma once
// What the offline editor holds from start-up to its end: the counts read
// from the INI files, the sprite cell size and every record in memory.
#include <cstdint>
#include <string_view>
#include <vector>

#include "offline/data/startup_settings.h"
#include "offline/records/record_file.h"
#include "offline/records/records.h"

namespace vorkan::offline {

// The one checked lookup for a record number read from another record (an
// item's spell, a shop slot's item, an NPC's drop): the entry, or nothing
// when the number lies outside 0 to the count. Entry 0 is the fallback entry.
template <class Record>
const Record* recordAt(const std::vector<Record>& records, std::int64_t number) {
    if (number < 0 || static_cast<std::uint64_t>(number) >= records.size()) return nullptr;
    return &records[static_cast<std::size_t>(number)];
}

// The record to show for `number`: the entry, or a default record (numbers
// 0, texts of NUL bytes, like entry 0) when the number lies outside.
template <class Record>
const Record& recordOrBlank(const std::vector<Record>& records, std::int64_t number) {
    static const Record blank{};
    const auto* record = recordAt(records, number);
    return record ? *record : blank;
}

// The entry's name as stored (Windows-1252, padding included), or an empty
// text when the number lies outside 0 to the count.
template <class Record>
std::string_view nameAt(const std::vector<Record>& records, std::int64_t number) {
    const auto* record = recordAt(records, number);
    return record ? record->Nom.view() : std::string_view();
}

struct OfflineData {
    Settings settings;
    std::int32_t spriteWidth = kSpriteWidth;
    std::int32_t spriteHeight = 0;  // no character sprite is drawn until set

    // Indexes 0 to the kind's count; entry 0 is never read from a file and
    // stands for "no row selected".
    std::vector<records::ItemRecord> items;
    std::vector<records::NpcRecord> npcs;
    std::vector<records::SpellRecord> spells;
    std::vector<records::ShopRecord> shops;
    // What each record file held when this program last read or wrote it,
    // indexed like the records, so that a save sees a file changed meanwhile.
    std::vector<records::RecordFingerprint> itemsOnDisk, npcsOnDisk, spellsOnDisk, shopsOnDisk;

    // The record open in an editor (0 when none) and which kind the record
    // chooser works for.
    std::int32_t currentRecord = 0;
    bool editNpc = false;
    bool editSort = false;
    bool editItem = false;
    bool editShop = false;

    // Every entry back to numbers 0 and texts of NUL bytes, sized to the
    // counts, and no file seen.
    void resetRecords();

    // Checked lookups (see recordAt): nothing, or an empty name, for a
    // number outside 0 to the kind's count.
    const records::ItemRecord* itemAt(std::int64_t number) const { return recordAt(items, number); }
    const records::NpcRecord* npcAt(std::int64_t number) const { return recordAt(npcs, number); }
    const records::SpellRecord* spellAt(std::int64_t number) const { return recordAt(spells, number); }
    const records::ShopRecord* shopAt(std::int64_t number) const { return recordAt(shops, number); }
    std::string_view itemName(std::int64_t number) const { return nameAt(items, number); }
    std::string_view npcName(std::int64_t number) const { return nameAt(npcs, number); }
    std::string_view spellName(std::int64_t number) const { return nameAt(spells, number); }
};

}  // namespace vorkan::offline
