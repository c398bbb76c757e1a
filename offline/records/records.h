/*
 * Pairs each record struct with a Layout specialization that gives its stored byte size and, for
 * every field, its server name and byte offset. These offsets describe the stored bytes, not the
 * C++ structs, which the compiler may pad. Stored fields follow one another with no gaps, so a
 * one-byte field such as the item's Type at 174 puts the next int32 at 175. Nested arrays, the NPC
 * drop table and the shop shelves of trade slots, get their own Layout. The static_asserts at the
 * end check the tables at compile time.
 */
#pragma once
// The four kinds of game records, one per file, as the game server stores
// them: items, NPCs, spells and shops. Field names are the server's own.
// A default record is the fallback entry 0: numbers 0, texts of NUL bytes.
#include <array>
#include <cstdint>

#include "offline/records/fixed_text.h"
#include "offline/records/record_layout.h"

namespace vorkan::records {

struct ItemRecord {
    FixedText<20> Nom;
    FixedText<150> Description;
    std::int32_t Pic = 0;
    std::uint8_t Type = 0;
    std::int32_t Data1 = 0;
    std::int32_t Data2 = 0;
    std::int32_t Data3 = 0;
    std::int32_t ForceReq = 0;
    std::int32_t DefReq = 0;
    std::int32_t VitReq = 0;
    std::int32_t ClassReq = 0;  // -1: any class
    std::uint8_t AccessReq = 0;
    std::int32_t AddHP = 0;
    std::int32_t AddMP = 0;
    std::int32_t AddSP = 0;
    std::int32_t AddForce = 0;
    std::int32_t AddDef = 0;
    std::int32_t AddMagie = 0;
    std::int32_t AddVitesse = 0;
    std::int32_t AddExp = 0;
    std::int32_t VitesseAttaque = 0;
    std::int16_t LevelReq = 0;
    std::uint8_t Rarete = 0;

    // Defaulted, so a field added to the struct joins the comparison with no further code.
    bool operator==(const ItemRecord&) const = default;
};

struct DropSlot {
    std::int32_t Numero = 0;  // item dropped; 0: none
    std::int32_t Nombre = 0;
    std::int32_t Chance = 0;  // one in Chance

    bool operator==(const DropSlot&) const = default;
};

// Sizes the drop table below and the end-of-table check at the bottom of the file.
inline constexpr std::size_t kDropSlots = 10;

struct NpcRecord {
    FixedText<20> Nom;
    FixedText<100> Dire;
    std::int32_t Sprite = 0;
    std::int32_t Apparition = 0;
    std::uint8_t Comportement = 0;
    std::uint8_t Vision = 0;
    std::int32_t Force = 0;
    std::int32_t Defense = 0;
    std::int32_t Vitesse = 0;
    std::int32_t Magie = 0;
    std::int32_t Big = 0;
    std::int32_t Vie = 0;
    std::int32_t ExpDonne = 0;
    std::int32_t JourNuit = 0;
    std::array<DropSlot, kDropSlots> Objets{};  // slots 1 to 10 at indexes 0 to 9
    std::int32_t Script = 0;
    std::int32_t ArmeRequise = 0;

    bool operator==(const NpcRecord&) const = default;
};

struct SpellRecord {
    FixedText<20> Nom;
    std::int32_t ClassReq = 0;
    std::int32_t NivReq = 0;
    std::int32_t CoutMP = 0;
    std::int32_t Son = 0;
    std::int32_t Type = 0;
    std::int32_t Nombre = 0;
    std::int32_t Reserve1 = 0;
    std::int32_t Reserve2 = 0;
    std::uint8_t Portee = 0;
    std::int32_t Anim = 0;
    std::int32_t Temps = 0;
    std::int32_t Cycle = 0;
    std::int32_t Zone = 0;

    bool operator==(const SpellRecord&) const = default;
};

struct TradeSlot {
    std::int32_t ObjetDonne = 0;
    std::int32_t QuantiteDonnee = 0;
    std::int32_t ObjetRecu = 0;
    std::int32_t QuantiteRecue = 0;

    bool operator==(const TradeSlot&) const = default;
};

inline constexpr std::size_t kShelves = 6;
// At 16 bytes per slot, 66 slots give the 1056-byte shelf.
inline constexpr std::size_t kTradeSlots = 66;

struct ShopShelf {
    std::array<TradeSlot, kTradeSlots> Slots{};  // slots 1 to 66 at indexes 0 to 65

    bool operator==(const ShopShelf&) const = default;
};

struct ShopRecord {
    FixedText<20> Nom;
    FixedText<100> Bienvenue;
    FixedText<100> Sortie;
    std::uint8_t Reserve = 0;
    std::array<ShopShelf, kShelves> Rayons{};  // shelves 1 to 6 at indexes 0 to 5

    bool operator==(const ShopRecord&) const = default;
};

template <>
struct Layout<ItemRecord> {
    // The two texts take 170 bytes, then come 17 int32 (68), three single bytes (Type, AccessReq,
    // Rarete) and the int16 LevelReq: 170 + 68 + 3 + 2 = 243.
    static constexpr std::size_t size = 243;
    // Each entry binds a member to its server name and its byte offset in the stored record,
    // listed in declaration order.
    static constexpr std::array fields{
        field<&ItemRecord::Nom>("Nom", 0),
        field<&ItemRecord::Description>("Description", 20),
        field<&ItemRecord::Pic>("Pic", 170),
        field<&ItemRecord::Type>("Type", 174),
        field<&ItemRecord::Data1>("Data1", 175),
        field<&ItemRecord::Data2>("Data2", 179),
        field<&ItemRecord::Data3>("Data3", 183),
        field<&ItemRecord::ForceReq>("ForceReq", 187),
        field<&ItemRecord::DefReq>("DefReq", 191),
        field<&ItemRecord::VitReq>("VitReq", 195),
        field<&ItemRecord::ClassReq>("ClassReq", 199),
        field<&ItemRecord::AccessReq>("AccessReq", 203),
        field<&ItemRecord::AddHP>("AddHP", 204),
        field<&ItemRecord::AddMP>("AddMP", 208),
        field<&ItemRecord::AddSP>("AddSP", 212),
        field<&ItemRecord::AddForce>("AddForce", 216),
        field<&ItemRecord::AddDef>("AddDef", 220),
        field<&ItemRecord::AddMagie>("AddMagie", 224),
        field<&ItemRecord::AddVitesse>("AddVitesse", 228),
        field<&ItemRecord::AddExp>("AddExp", 232),
        field<&ItemRecord::VitesseAttaque>("VitesseAttaque", 236),
        field<&ItemRecord::LevelReq>("LevelReq", 240),
        field<&ItemRecord::Rarete>("Rarete", 242),
    };
};

template <>
struct Layout<DropSlot> {
    static constexpr std::size_t size = 12;
    static constexpr std::array fields{
        field<&DropSlot::Numero>("Numero", 0),
        field<&DropSlot::Nombre>("Nombre", 4),
        field<&DropSlot::Chance>("Chance", 8),
    };
};

template <>
struct Layout<NpcRecord> {
    // 120 text bytes, two int32 to 128, the two single bytes to 130, eight int32 to 162, ten
    // 12-byte drop slots to 282, and two int32 to 290.
    static constexpr std::size_t size = 290;
    static constexpr std::array fields{
        field<&NpcRecord::Nom>("Nom", 0),
        field<&NpcRecord::Dire>("Dire", 20),
        field<&NpcRecord::Sprite>("Sprite", 120),
        field<&NpcRecord::Apparition>("Apparition", 124),
        field<&NpcRecord::Comportement>("Comportement", 128),
        field<&NpcRecord::Vision>("Vision", 129),
        field<&NpcRecord::Force>("Force", 130),
        field<&NpcRecord::Defense>("Defense", 134),
        field<&NpcRecord::Vitesse>("Vitesse", 138),
        field<&NpcRecord::Magie>("Magie", 142),
        field<&NpcRecord::Big>("Big", 146),
        field<&NpcRecord::Vie>("Vie", 150),
        field<&NpcRecord::ExpDonne>("ExpDonne", 154),
        field<&NpcRecord::JourNuit>("JourNuit", 158),
        field<&NpcRecord::Objets>("Objets", 162),
        field<&NpcRecord::Script>("Script", 282),
        field<&NpcRecord::ArmeRequise>("ArmeRequise", 286),
    };
};

template <>
struct Layout<SpellRecord> {
    // 20 name bytes, eight int32 to 52, then the one-byte Portee, so Anim starts at the unaligned
    // offset 53; four more int32 end at 69.
    static constexpr std::size_t size = 69;
    static constexpr std::array fields{
        field<&SpellRecord::Nom>("Nom", 0),
        field<&SpellRecord::ClassReq>("ClassReq", 20),
        field<&SpellRecord::NivReq>("NivReq", 24),
        field<&SpellRecord::CoutMP>("CoutMP", 28),
        field<&SpellRecord::Son>("Son", 32),
        field<&SpellRecord::Type>("Type", 36),
        field<&SpellRecord::Nombre>("Nombre", 40),
        field<&SpellRecord::Reserve1>("Reserve1", 44),
        field<&SpellRecord::Reserve2>("Reserve2", 48),
        field<&SpellRecord::Portee>("Portee", 52),
        field<&SpellRecord::Anim>("Anim", 53),
        field<&SpellRecord::Temps>("Temps", 57),
        field<&SpellRecord::Cycle>("Cycle", 61),
        field<&SpellRecord::Zone>("Zone", 65),
    };
};

template <>
struct Layout<TradeSlot> {
    static constexpr std::size_t size = 16;
    static constexpr std::array fields{
        field<&TradeSlot::ObjetDonne>("ObjetDonne", 0),
        field<&TradeSlot::QuantiteDonnee>("QuantiteDonnee", 4),
        field<&TradeSlot::ObjetRecu>("ObjetRecu", 8),
        field<&TradeSlot::QuantiteRecue>("QuantiteRecue", 12),
    };
};

template <>
struct Layout<ShopShelf> {
    // kTradeSlots × Layout<TradeSlot>::size, that is 66 × 16.
    static constexpr std::size_t size = 1056;
    static constexpr std::array fields{
        field<&ShopShelf::Slots>("Slots", 0),
    };
};

template <>
struct Layout<ShopRecord> {
    // The three texts (20 + 100 + 100) and the Reserve byte bring Rayons to 221, and six 1056-byte
    // shelves add 6336, giving 6557.
    static constexpr std::size_t size = 6557;
    static constexpr std::array fields{
        field<&ShopRecord::Nom>("Nom", 0),         field<&ShopRecord::Bienvenue>("Bienvenue", 20),
        field<&ShopRecord::Sortie>("Sortie", 120), field<&ShopRecord::Reserve>("Reserve", 220),
        field<&ShopRecord::Rayons>("Rayons", 221),
    };
};

// An edit to any offset or size that fails these checks stops the build, so a table cannot drift
// silently from its struct.
static_assert(fieldsTileRecord<ItemRecord>());
static_assert(fieldsTileRecord<DropSlot>());
static_assert(fieldsTileRecord<NpcRecord>());
static_assert(fieldsTileRecord<SpellRecord>());
static_assert(fieldsTileRecord<TradeSlot>());
static_assert(fieldsTileRecord<ShopShelf>());
static_assert(fieldsTileRecord<ShopRecord>());

// These pin offsets that come right after the short fields, where a miscount would show first:
// ClassReq after three int32 from 187, and Rarete two bytes after the int16 LevelReq.
static_assert(offsetOf<ItemRecord>("ClassReq") == 199 && offsetOf<ItemRecord>("LevelReq") == 240 &&
              offsetOf<ItemRecord>("Rarete") == 242);
static_assert(offsetOf<NpcRecord>("Objets") == 162 && offsetOf<NpcRecord>("Script") == 282);
static_assert(offsetOf<SpellRecord>("Portee") == 52 && offsetOf<SpellRecord>("Zone") == 65);
static_assert(offsetOf<ShopRecord>("Rayons") == 221);
// Drop slot 10 ends the drop table at 281; trade slot 66 of shelf 6 ends the shop at 6556.
static_assert(offsetOf<NpcRecord>("Objets") + (kDropSlots - 1) * Layout<DropSlot>::size == 270);
// 221 + 5 × 1056 + 65 × 16 = 6541 is where the last trade slot starts, and its 16 bytes end at the
// record size of 6557.
static_assert(offsetOf<ShopRecord>("Rayons") + (kShelves - 1) * Layout<ShopShelf>::size +
                  (kTradeSlots - 1) * Layout<TradeSlot>::size ==
              6541);

}  // namespace vorkan::records
