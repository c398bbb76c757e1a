#pragma once
#include <memory>

#include "record_browser.h"

namespace Ui {
class frmMainNPC;
}

namespace vorkan::offline {

// The NPC browser; the details of the selected NPC come with its panels.
class frmMainNPC final : public RecordBrowser {
    Q_OBJECT

public:
    explicit frmMainNPC(OfflineContext& context, QWidget* parent = nullptr);
    ~frmMainNPC() override;

protected:
    void showRecord(std::int32_t number) override;

private:
    std::unique_ptr<Ui::frmMainNPC> ui_;
};

}  // namespace vorkan::offline
