#pragma once
// An editor's save: the record file is written first, and the record held
// in memory is replaced only when the file was, so that memory never shows
// what the server's file does not hold.
#include <cstdint>
#include <string>
#include <vector>

#include "offline/records/record_file.h"
#include "store/status.h"

namespace vorkan::offline {

template <class Record>
Status saveEditedRecord(ServerStore& store, std::vector<Record>& records, std::int32_t number, const Record& record) {
    if (number < 1 || static_cast<std::size_t>(number) >= records.size()) {
        return Status::failure("L'enregistrement n° " + std::to_string(number) + " n'existe pas dans la liste.");
    }
    if (auto saved = records::saveRecord(store, number, record); !saved) return saved;
    records[static_cast<std::size_t>(number)] = record;
    return Status::success();
}

}  // namespace vorkan::offline
