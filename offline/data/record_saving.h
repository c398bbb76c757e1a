#pragma once
// An editor's "Modifier": the edited record goes to its file first and into
// memory only once the file is written, so a refused save leaves both as
// they were. A file that changed on disk since this program last read or
// wrote it (another editor, the server) is not overwritten without asking.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "offline/data/offline_data.h"
#include "offline/data/record_kinds.h"
#include "offline/records/record_file.h"
#include "store/server_store.h"

namespace vorkan::offline {

// The question before overwriting a record file that changed on disk, or
// nothing when it holds what was loaded. `now` is the file as it is; the
// question (UTF-8) names the file and says what happened to it.
std::string questionBeforeOverwrite(const records::RecordFingerprint& loaded,
                                    const Result<records::RecordFingerprint>& now, std::string_view fileName);

// Asks the user a question before overwriting; true to go on.
using OverwriteQuestion = std::function<bool(const std::string& question)>;

enum class Commit { Written, Declined };

// Writes `edited` as record `number` and then puts it in the data's records
// as written (a record first saved has its unread texts padded), with the
// fingerprint of what was written. When the file changed on disk
// since it was loaded, `mayOverwrite` is asked first; a no writes nothing
// (Declined). On failure the message names the file and the reason and the
// data is left untouched. `number` must index the kind's records.
template <class Record>
Result<Commit> commitRecord(ServerStore& store, OfflineData& data, std::int32_t number, const Record& edited,
                            const OverwriteQuestion& mayOverwrite) {
    auto& records = recordsOf<Record>(data);
    if (number <= 0 || static_cast<std::size_t>(number) >= records.size()) {
        return Result<Commit>::failure("Enregistrement n°" + std::to_string(number) +
                                       " introuvable : rien n'a été écrit.");
    }
    const auto index = static_cast<std::size_t>(number);
    // Entries never loaded saw no file.
    auto& onDisk = fingerprintsOf<Record>(data);
    if (onDisk.size() < records.size()) onDisk.resize(records.size());
    const auto question = questionBeforeOverwrite(onDisk[index], records::readFingerprint<Record>(store, number),
                                                  records::recordFileName<Record>(number));
    if (!question.empty() && !mayOverwrite(question)) return Commit::Declined;
    // What the file will hold, in memory too: a record first saved is padded.
    auto written = edited;
    if (!store.fileExists(records::recordFileName<Record>(number))) records::padUnreadTexts(written);
    if (auto saved = records::saveRecord(store, number, written); !saved) {
        return Result<Commit>::failure(saved.message());
    }
    records.edit(index) = written;
    onDisk[index] = records::fingerprintOf(records::encodeRecord(written));
    return Commit::Written;
}

}  // namespace vorkan::offline
