#pragma once
// An editor's "Modifier": the edited record goes to its file first and into
// memory only once the file is written, so a refused save leaves both as
// they were.
#include <cstdint>
#include <vector>

#include "offline/records/record_file.h"
#include "store/server_store.h"

namespace vorkan::offline {

// Writes `edited` as record `number` and then puts it in `records` as
// written (a record first saved has its unread texts padded); on
// failure the message names the file and the reason and `records` is left
// untouched. `number` must index `records`.
template <class Record>
Status commitRecord(ServerStore& store, std::vector<Record>& records, std::int32_t number, const Record& edited) {
    if (number <= 0 || static_cast<std::size_t>(number) >= records.size()) {
        return Status::failure("Enregistrement n°" + std::to_string(number) + " introuvable : rien n'a été écrit.");
    }
    // What the file will hold, in memory too: a record first saved is padded.
    auto written = edited;
    if (!store.fileExists(records::recordFileName<Record>(number))) records::padUnreadTexts(written);
    if (auto saved = records::saveRecord(store, number, written); !saved) return saved;
    records[static_cast<std::size_t>(number)] = written;
    return Status::success();
}

}  // namespace vorkan::offline
