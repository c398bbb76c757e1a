#pragma once
// The one description of each record kind: where its files live, how many
// there are, what a missing record is called, the status texts that go with
// it and where it is held in memory. Loaders, lists, the record chooser and
// the browsers read these traits instead of restating them per kind.
#include <optional>
#include <string_view>
#include <vector>

#include "offline/data/offline_data.h"
#include "offline/data/record_rows.h"
#include "offline/data/sheet_checks.h"
#include "offline/records/record_file.h"

namespace vorkan::offline {

enum class RecordKind { Items, Npcs, Spells, Shops };

// Status texts (UTF-8) of one kind.
struct KindTexts {
    std::string_view reading;   // before loading at start-up
    std::string_view loaded;    // after loading at start-up
    std::string_view progress;  // followed by N, "/" and the count
    std::string_view updated;   // after a reload
    std::string_view listing;   // the lister's progress, followed by N, "/" and the count
};

// Specialised for each record type below. Folder and file name come from
// the record layouts (`File`).
template <class Record>
struct KindTraits;

template <>
struct KindTraits<records::ItemRecord> {
    using Record = records::ItemRecord;
    using File = records::RecordFile<Record>;
    static constexpr RecordKind kind = RecordKind::Items;
    static constexpr std::string_view countKey = "MAX_ITEMS";
    static constexpr std::optional<std::string_view> missingName = "Item inexistant";
    static constexpr KindTexts texts{"Lecture du nombre d'objet", "Objets chargés",
                                     "Chargement des objets : ", "Liste des objets mise à jour", "Liste des objets : "};
    // Caption of the record chooser when it lists this kind.
    static constexpr std::string_view chooserCaption = "Editeur d'objets - Tessar";
    static constexpr SheetUser browserSheets = SheetUser::ItemBrowser;
    static constexpr auto records = &OfflineData::items;
    static constexpr auto onDisk = &OfflineData::itemsOnDisk;
    static constexpr auto count = &RecordCounts::items;
};

template <>
struct KindTraits<records::NpcRecord> {
    using Record = records::NpcRecord;
    using File = records::RecordFile<Record>;
    static constexpr RecordKind kind = RecordKind::Npcs;
    static constexpr std::string_view countKey = "MAX_NPCS";
    static constexpr std::optional<std::string_view> missingName = "NPC inexistant";
    static constexpr KindTexts texts{"Lecture du nombre de Npc", "Npc chargés",
                                     "Chargement des NPC : ", "Liste des NPC mise à jour", "Liste des npc : "};
    static constexpr std::string_view chooserCaption = "Editeur NPC - Tessar";
    static constexpr SheetUser browserSheets = SheetUser::NpcBrowser;
    static constexpr auto records = &OfflineData::npcs;
    static constexpr auto onDisk = &OfflineData::npcsOnDisk;
    static constexpr auto count = &RecordCounts::npcs;
};

template <>
struct KindTraits<records::SpellRecord> {
    using Record = records::SpellRecord;
    using File = records::RecordFile<Record>;
    static constexpr RecordKind kind = RecordKind::Spells;
    static constexpr std::string_view countKey = "MAX_SPELLS";
    static constexpr std::optional<std::string_view> missingName = "Sort inexistant";
    static constexpr KindTexts texts{"Lecture du nombre de sorts", "Sorts chargés",
                                     "Chargement des sorts : ", "Liste des sorts mise à jour", "Liste des sorts : "};
    static constexpr std::string_view chooserCaption = "Editeur de sorts - Tessar";
    static constexpr SheetUser browserSheets = SheetUser::SpellBrowser;
    static constexpr auto records = &OfflineData::spells;
    static constexpr auto onDisk = &OfflineData::spellsOnDisk;
    static constexpr auto count = &RecordCounts::spells;
};

template <>
struct KindTraits<records::ShopRecord> {
    using Record = records::ShopRecord;
    using File = records::RecordFile<Record>;
    static constexpr RecordKind kind = RecordKind::Shops;
    static constexpr std::string_view countKey = "MAX_SHOPS";
    // A missing shop file leaves its entry as it is.
    static constexpr std::optional<std::string_view> missingName = std::nullopt;
    static constexpr KindTexts texts{"Lecture du nombre de magasins", "Magasins chargés",
                                     "Chargement des magasins : ", "Liste des magasins mise à jour",
                                     "Liste des magasins : "};
    static constexpr std::string_view chooserCaption = "Editeur de magasins - Tessar";
    static constexpr SheetUser browserSheets = SheetUser::ShopBrowser;
    static constexpr auto records = &OfflineData::shops;
    static constexpr auto onDisk = &OfflineData::shopsOnDisk;
    static constexpr auto count = &RecordCounts::shops;
};

// Every kind, in the order of loading at start-up.
inline constexpr RecordKind kAllKinds[] = {RecordKind::Items, RecordKind::Npcs, RecordKind::Spells, RecordKind::Shops};

// Calls `visit` with the traits of `kind` (an empty object whose type
// carries them): the one place where a kind known at run time becomes a type.
template <class Visit>
decltype(auto) withKind(RecordKind kind, Visit&& visit) {
    switch (kind) {
    case RecordKind::Items: return visit(KindTraits<records::ItemRecord>{});
    case RecordKind::Npcs: return visit(KindTraits<records::NpcRecord>{});
    case RecordKind::Spells: return visit(KindTraits<records::SpellRecord>{});
    case RecordKind::Shops: break;
    }
    return visit(KindTraits<records::ShopRecord>{});
}

const KindTexts& textsOf(RecordKind kind);
SheetUser browserSheetsOf(RecordKind kind);

// The records of a kind in memory (entry 0 is the fallback) and their count.
template <class Record>
std::vector<Record>& recordsOf(OfflineData& data) {
    return data.*KindTraits<Record>::records;
}
template <class Record>
const std::vector<Record>& recordsOf(const OfflineData& data) {
    return data.*KindTraits<Record>::records;
}
// What the kind's record files held when last read or written.
template <class Record>
std::vector<records::RecordFingerprint>& fingerprintsOf(OfflineData& data) {
    return data.*KindTraits<Record>::onDisk;
}
template <class Record>
std::int32_t countOf(const OfflineData& data) {
    return data.settings.counts.*KindTraits<Record>::count;
}
std::int32_t countOf(const OfflineData& data, RecordKind kind);

// The list rows of records 1 to the kind's count, those the filter keeps.
RecordRows recordRowsOf(const OfflineData& data, RecordKind kind, std::string_view filter = {});

}  // namespace vorkan::offline
