/*
 * Turns a kind known at run time into its traits' static status texts and browser sheet user,
 * through withKind.
 */
#include "offline/data/record_kinds.h"

namespace vorkan::offline {

const KindTexts& textsOf(RecordKind kind) {
    // The reference points at a static member, so it stays valid after the call.
    return withKind(kind, [](auto traits) -> const KindTexts& { return decltype(traits)::texts; });
}

SheetUser browserSheetsOf(RecordKind kind) {
    return withKind(kind, [](auto traits) { return decltype(traits)::browserSheets; });
}

}  // namespace vorkan::offline
