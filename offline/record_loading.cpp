/*
 * Loads every record of one kind from the server folder into memory, reporting progress to an
 * observer after each record and gathering warnings instead of stopping. Per-kind traits give the
 * kind for the progress text and the name put in a slot whose file is absent. The folder is listed
 * once, before the loop, and the explicit instantiations at the end build the loader for the four
 * kinds.
 */
#include "record_loading.h"

#include <optional>

#include "offline/records/record_file.h"
#include "store/server_store.h"

namespace vorkan::offline {
namespace {

template <class Record>
struct LoadingOf;
template <>
struct LoadingOf<records::ItemRecord> {
    static constexpr RecordKind kind = RecordKind::Items;
    static constexpr std::optional<std::string_view> missingName = "Item inexistant";
};
template <>
struct LoadingOf<records::NpcRecord> {
    static constexpr RecordKind kind = RecordKind::Npcs;
    static constexpr std::optional<std::string_view> missingName = "NPC inexistant";
};
template <>
struct LoadingOf<records::SpellRecord> {
    static constexpr RecordKind kind = RecordKind::Spells;
    static constexpr std::optional<std::string_view> missingName = "Sort inexistant";
};
template <>
struct LoadingOf<records::ShopRecord> {
    static constexpr RecordKind kind = RecordKind::Shops;
    // No name for shops: a shop whose file is missing keeps the entry it already had.
    static constexpr std::optional<std::string_view> missingName = std::nullopt;
};

}  // namespace

const KindTexts& textsOf(RecordKind kind) {
    static const KindTexts items{"Lecture du nombre d'objet", "Objets chargés", "Chargement des objets : ",
                                 "Liste des objets mise à jour", "Liste des objets : "};
    static const KindTexts npcs{"Lecture du nombre de Npc", "Npc chargés", "Chargement des NPC : ",
                                "Liste des NPC mise à jour", "Liste des npc : "};
    static const KindTexts spells{"Lecture du nombre de sorts", "Sorts chargés", "Chargement des sorts : ",
                                  "Liste des sorts mise à jour", "Liste des sorts : "};
    static const KindTexts shops{"Lecture du nombre de magasins", "Magasins chargés", "Chargement des magasins : ",
                                 "Liste des magasins mise à jour", "Liste des magasins : "};
    switch (kind) {
        case RecordKind::Items: return items;
        case RecordKind::Npcs: return npcs;
        case RecordKind::Spells: return spells;
        // Shops, and any value outside the four, get the shop texts after the switch.
        case RecordKind::Shops: break;
    }
    return shops;
}

std::string progressText(std::string_view text, std::int32_t done, std::int32_t count) {
    // With the NPC progress text, 3 and 10 give "Chargement des NPC : 3/10".
    return std::string(text) + std::to_string(done) + "/" + std::to_string(count);
}

std::string withNotices(std::string_view text, const std::vector<std::string>& notices) {
    std::string result(text);
    if (notices.empty()) return result;
    // One notice adds " - " and the first notice; 2 notices add "(et 1 autre avertissement)", 5
    // add "(et 4 autres avertissements)".
    result += " - " + notices.front();
    if (notices.size() == 2) result += " (et 1 autre avertissement)";
    if (notices.size() > 2) result += " (et " + std::to_string(notices.size() - 1) + " autres avertissements)";
    return result;
}

template <class Record>
LoadReport loadRecords(const ServerStore& store, std::vector<Record>& records, std::int32_t count,
                       LoadObserver& observer) {
    using Loading = LoadingOf<Record>;
    LoadReport report;
    // Nothing to load: the report is empty and the vector untouched.
    if (count <= 0) return report;
    // Grows the vector to count + 1 entries when needed (count 10 with 6 entries gives 11) and
    // never shrinks it, so each n from 1 to count indexes it.
    if (records.size() <= static_cast<std::size_t>(count)) records.resize(static_cast<std::size_t>(count) + 1);
    const auto progress = textsOf(Loading::kind).progress;
    const auto folder = records::RecordFolder::list<Record>(store);
    for (std::int32_t n = 1; n <= count; ++n) {
        observer.status(progressText(progress, n, count));
        auto& entry = records[static_cast<std::size_t>(n)];
        if (const auto file = folder.fileName(n)) {
            auto loaded = records::loadRecordFile<Record>(store, *file);
            // An unreadable file adds its message and leaves the entry as it was; loading goes on
            // with the next number.
            if (!loaded) {
                report.notices.push_back(loaded.message());
            } else {
                entry = loaded.value().record;
                // A short file is still taken, with its missing bytes read as zeros, and its note
                // is added.
                if (loaded.value().fileWasShort()) report.notices.push_back(loaded.value().shortFileNote);
            }
        } else if constexpr (Loading::missingName.has_value()) {
            // FixedText assign pads the name with spaces to the field's size.
            entry.Nom.assign(*Loading::missingName);
        }
        // Called after every number, whether the record was loaded or not.
        observer.pause(n, count);
    }
    return report;
}

template LoadReport loadRecords(const ServerStore&, std::vector<records::ItemRecord>&, std::int32_t, LoadObserver&);
template LoadReport loadRecords(const ServerStore&, std::vector<records::NpcRecord>&, std::int32_t, LoadObserver&);
template LoadReport loadRecords(const ServerStore&, std::vector<records::SpellRecord>&, std::int32_t,
                                LoadObserver&);
template LoadReport loadRecords(const ServerStore&, std::vector<records::ShopRecord>&, std::int32_t, LoadObserver&);

}  // namespace vorkan::offline
