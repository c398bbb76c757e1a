/*
 * Holds the store, the data, a program-end callable and four sprite sheets shared by the offline
 * windows. The request methods only emit signals, so the windows never call one another;
 * loadSheets fills the sheets array by each check's sheet index.
 */
#include "offline/data/windows/offline_context.h"

#include "store/server_store.h"
#include "ui/message_service.h"
#include "ui/pictures.h"
#include "ui/text.h"

namespace vorkan::offline {

OfflineContext::OfflineContext(ServerStore& store, OfflineData& data, ProgramEnd endProgram)
    : store_(store), data_(data), endProgram_(std::move(endProgram)) {}

bool OfflineContext::loadSheets(SheetUser window) {
    for (const auto& check : sheetChecksOf(window)) {
        auto image = ui::loadSheet(store_, check.file);
        if (image.isNull()) {
            // A file that exists but will not load gets the unreadable message; a missing file
            // gets the plain warning.
            const auto& warning = store_.fileExists(check.file) ? check.unreadable : check.warning;
            ui::showError(nullptr, ui::fromUtf8(warning), ui::fromUtf8(kSheetWarningTitle));
            // The program is ended before returning false, so the caller should stop building its
            // window.
            endProgram();
            return false;
        }
        // Sheets loaded before a failing check stay stored.
        sheets_[static_cast<std::size_t>(check.sheet)] = std::move(image);
    }
    return true;
}

const QImage& OfflineContext::sheet(SheetFile file) const {
    return sheets_[static_cast<std::size_t>(file)];
}

void OfflineContext::releaseSheets() {
    // Each slot becomes a null image, the same state sheet() returns before any load.
    for (auto& sheet : sheets_) sheet = QImage();
}

void OfflineContext::showStatus(const QString& text) {
    emit statusShown(text);
}

void OfflineContext::showMainWindow() {
    emit mainWindowRequested();
}

void OfflineContext::showSpellBrowser(std::int64_t spell) {
    emit spellBrowserRequested(spell);
}

void OfflineContext::reload(RecordKind kind) {
    emit reloadRequested(kind);
}

void OfflineContext::endProgram() const {
    endProgram_();
}

}  // namespace vorkan::offline
