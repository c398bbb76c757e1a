/*
 * Writes the export window's messages: why the selected rows make no page, and where a written
 * page went. The check asks the same recordExists question as recordsOnRows. A returned reason
 * therefore means a page would list no record, and nullopt means at least one row has one.
 */
#include "offline/data/page_export.h"

#include "offline/data/html_pages.h"
#include "store/cp1252.h"

namespace vorkan::offline {

std::optional<std::string> nothingToExport(const PageExport& kind, const OfflineData& data, const RecordRows& rows,
                                           const std::vector<int>& selectedRows) {
    // An empty selection is reported before any record is looked at.
    if (selectedRows.empty()) {
        return "Aucun fichier n'a été créé : sélectionnez d'abord dans la liste les " + std::string(kind.records) +
               " à exporter (Ctrl+clic ou Maj+clic pour en choisir plusieurs).";
    }
    const bool any = withKind(kind.kind, [&](auto traits) {
        using Record = typename decltype(traits)::Record;
        // Stops at the first selected row whose record the server has; rows for unseen files or
        // blank names don't count.
        return std::any_of(selectedRows.begin(), selectedRows.end(),
                           [&](int row) { return recordExists<Record>(data, rows.recordOf(row)); });
    });
    if (any) return std::nullopt;
    return "Aucun fichier n'a été créé : les lignes sélectionnées sont des emplacements vides, sans fichier ou sans "
           "nom, que la page ne listerait pas.";
}

std::string pageWrittenMessage(const PageExport& kind, const ServerStore& store, std::int32_t number) {
    // The store resolves the page path, which is then converted from Windows-1252 so the whole
    // message is UTF-8.
    return "Le fichier " + pageFileName(number, kind.series) + " a été créé dans le dossier HTML du serveur :\n" +
           cp1252ToUtf8(ServerStore::displayName(store.resolve(pagePath(number, kind.series))));
}

}  // namespace vorkan::offline
