#pragma once
// What the offline editor holds from start-up to its end: the counts read
// from the INI files, the sprite cell size and every record in memory.
#include <cstdint>
#include <vector>

#include "offline/records/records.h"
#include "settings.h"

namespace vorkan::offline {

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

    // The record open in an editor (0 when none) and which kind the record
    // chooser works for.
    std::int32_t currentRecord = 0;
    bool editNpc = false;
    bool editSort = false;

    // Every entry back to numbers 0 and texts of NUL bytes, sized to the counts.
    void resetRecords();
};

}  // namespace vorkan::offline
