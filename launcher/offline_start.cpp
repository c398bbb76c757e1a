/*
 * Decides whether the offline editor may start. The item sheet is checked before the program file,
 * so when both are missing the verdict names the sheet. Only a Ready verdict carries the resolved
 * program path.
 */
#include "offline_start.h"

#include "store/server_store.h"

namespace vorkan::launcher {

OfflineStartPlan planOfflineStart(const ServerStore& store) {
    if (!store.fileExists(kItemSheet)) return {OfflineStart::MissingItemSheet, {}};
    if (!store.fileExists(kOfflineEditorProgram)) return {OfflineStart::MissingProgram, {}};
    return {OfflineStart::Ready, store.resolve(kOfflineEditorProgram)};
}

}  // namespace vorkan::launcher
