#pragma once
// What every window of the offline editor is handed: the server folder, the
// records in memory, the sprite sheets, the status line and the requests to
// the main window (show it, show the spell browser on a spell, reload a
// kind). Windows never reach into one another: they ask through here, and
// the main window answers.
#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

#include "offline/data/offline_data.h"
#include "offline/data/record_kinds.h"
#include "offline/data/sheet_checks.h"
#include "offline/data/window_support.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::offline {

struct OfflineData;

class OfflineContext final : public QObject {
    Q_OBJECT

public:
    OfflineContext(ServerStore& store, OfflineData& data, ProgramEnd endProgram);

    ServerStore& store() const { return store_; }
    OfflineData& data() const { return data_; }

    // Loads the sheets a window needs, again at each call (a window closed
    // for good checks them anew when it is created again). The first one
    // that is missing, or is there but cannot be read as a sheet, is
    // reported with its warning and the program ends; returns whether all
    // were loaded.
    bool loadSheets(SheetUser window);
    // The sheet as last loaded; a null image before.
    const QImage& sheet(SheetFile file) const;
    // Lets go of every sheet when the main window closes.
    void releaseSheets();

    // The main window's status line.
    void showStatus(const QString& text);

    // Requests answered by the main window.
    void showMainWindow();
    // The spell browser in place of the caller, its list filled, with spell
    // `spell` selected; a number that is no spell of the list selects none
    // and says so on the status line.
    void showSpellBrowser(std::int64_t spell);
    void reload(RecordKind kind);
    void endProgram() const;

signals:
    void statusShown(const QString& text);
    void mainWindowRequested();
    void spellBrowserRequested(qint64 spell);
    void reloadRequested(vorkan::offline::RecordKind kind);

private:
    ServerStore& store_;
    OfflineData& data_;
    ProgramEnd endProgram_;
    std::array<QImage, 4> sheets_;
};

}  // namespace vorkan::offline
