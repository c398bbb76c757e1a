#include "offline/data/record_kinds.h"

#include "offline/data/list_lines.h"

namespace vorkan::offline {

const KindTexts& textsOf(RecordKind kind) {
    return withKind(kind, [](auto traits) -> const KindTexts& { return decltype(traits)::texts; });
}

SheetUser browserSheetsOf(RecordKind kind) {
    return withKind(kind, [](auto traits) { return decltype(traits)::browserSheets; });
}

std::int32_t countOf(const OfflineData& data, RecordKind kind) {
    return withKind(kind, [&](auto traits) { return countOf<typename decltype(traits)::Record>(data); });
}

RecordRows recordRowsOf(const OfflineData& data, RecordKind kind, std::string_view filter) {
    return withKind(kind, [&](auto traits) {
        using Record = typename decltype(traits)::Record;
        const auto& records = recordsOf<Record>(data);
        const auto count = countOf<Record>(data);
        std::vector<std::string_view> names;
        for (std::int32_t n = 1; n <= count && static_cast<std::size_t>(n) < records.size(); ++n) {
            names.push_back(records[static_cast<std::size_t>(n)].Nom.view());
        }
        return RecordRows(listLines(records, count), names, filter);
    });
}

}  // namespace vorkan::offline
