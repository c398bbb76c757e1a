#pragma once
// The one description of each record kind: where its files live, how many
// there are, what a missing record is called, the status texts that go with
// it. Loaders, lists, the record chooser and the browsers read these traits
// instead of restating them per kind; `AllKinds` lists every kind once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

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
    static constexpr std::string_view missingName = "Item inexistant";
    static constexpr KindTexts texts{"Lecture du nombre d'objet", "Objets chargés",
                                     "Chargement des objets : ", "Liste des objets mise à jour", "Liste des objets : "};
    // Caption of the record chooser when it lists this kind.
    static constexpr std::string_view chooserCaption = "Editeur d'objets - Tessar";
    static constexpr SheetUser browserSheets = SheetUser::ItemBrowser;
};

template <>
struct KindTraits<records::NpcRecord> {
    using Record = records::NpcRecord;
    using File = records::RecordFile<Record>;
    static constexpr RecordKind kind = RecordKind::Npcs;
    static constexpr std::string_view countKey = "MAX_NPCS";
    static constexpr std::string_view missingName = "NPC inexistant";
    static constexpr KindTexts texts{"Lecture du nombre de Npc", "Npc chargés",
                                     "Chargement des NPC : ", "Liste des NPC mise à jour", "Liste des npc : "};
    static constexpr std::string_view chooserCaption = "Editeur NPC - Tessar";
    static constexpr SheetUser browserSheets = SheetUser::NpcBrowser;
};

template <>
struct KindTraits<records::SpellRecord> {
    using Record = records::SpellRecord;
    using File = records::RecordFile<Record>;
    static constexpr RecordKind kind = RecordKind::Spells;
    static constexpr std::string_view countKey = "MAX_SPELLS";
    static constexpr std::string_view missingName = "Sort inexistant";
    static constexpr KindTexts texts{"Lecture du nombre de sorts", "Sorts chargés",
                                     "Chargement des sorts : ", "Liste des sorts mise à jour", "Liste des sorts : "};
    static constexpr std::string_view chooserCaption = "Editeur de sorts - Tessar";
    static constexpr SheetUser browserSheets = SheetUser::SpellBrowser;
};

template <>
struct KindTraits<records::ShopRecord> {
    using Record = records::ShopRecord;
    using File = records::RecordFile<Record>;
    static constexpr RecordKind kind = RecordKind::Shops;
    static constexpr std::string_view countKey = "MAX_SHOPS";
    static constexpr std::string_view missingName = "Magasin inexistant";
    static constexpr KindTexts texts{"Lecture du nombre de magasins", "Magasins chargés",
                                     "Chargement des magasins : ", "Liste des magasins mise à jour",
                                     "Liste des magasins : "};
    static constexpr std::string_view chooserCaption = "Editeur de magasins - Tessar";
    static constexpr SheetUser browserSheets = SheetUser::ShopBrowser;
};

// The kinds as types, in the order of loading at start-up.
template <class... Records>
struct KindList {
    static constexpr std::size_t size = sizeof...(Records);
    // Calls `visit` with the traits of each kind in turn.
    template <class Visit>
    static void forEach(Visit&& visit) {
        (visit(KindTraits<Records>{}), ...);
    }
};

using AllKinds = KindList<records::ItemRecord, records::NpcRecord, records::SpellRecord, records::ShopRecord>;

// Every kind, in the order of loading at start-up.
inline constexpr auto kAllKinds = []<class... Records>(KindList<Records...>) {
    return std::array<RecordKind, sizeof...(Records)>{KindTraits<Records>::kind...};
}(AllKinds{});
// Per-kind tables are indexed by the kind's value.
static_assert([] {
    for (std::size_t i = 0; i < kAllKinds.size(); ++i)
        if (static_cast<std::size_t>(kAllKinds[i]) != i) return false;
    return true;
}());

namespace detail {
template <class Visit, class First, class... Rest>
decltype(auto) withKindIn(RecordKind kind, Visit& visit, KindList<First, Rest...>) {
    if constexpr (sizeof...(Rest) == 0) {
        return visit(KindTraits<First>{});
    } else {
        if (kind == KindTraits<First>::kind) return visit(KindTraits<First>{});
        return withKindIn(kind, visit, KindList<Rest...>{});
    }
}
}  // namespace detail

// Calls `visit` with the traits of `kind` (an empty object whose type
// carries them): the one place where a kind known at run time becomes a type.
template <class Visit>
decltype(auto) withKind(RecordKind kind, Visit&& visit) {
    return detail::withKindIn(kind, visit, AllKinds{});
}

// A number per kind, such as the record counts of Data.ini; listed in the
// order of AllKinds when written out.
struct PerKind {
    std::array<std::int32_t, AllKinds::size> values{};
    std::int32_t& operator[](RecordKind kind) { return values[static_cast<std::size_t>(kind)]; }
    std::int32_t operator[](RecordKind kind) const { return values[static_cast<std::size_t>(kind)]; }
};

const KindTexts& textsOf(RecordKind kind);
SheetUser browserSheetsOf(RecordKind kind);

}  // namespace vorkan::offline
