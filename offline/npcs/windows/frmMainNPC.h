#pragma once
#include <memory>

#include "offline/data/windows/detail_labels.h"
#include "offline/data/windows/record_browser.h"
#include "offline/records/records.h"

namespace Ui {
class frmMainNPC;
}

namespace vorkan::offline {

class NpcSpritePreview;

// The NPC browser: the selected NPC's sprite, information, characteristics,
// timing and drop table, one drop slot at a time.
class frmMainNPC final : public RecordBrowser {
    Q_OBJECT

public:
    explicit frmMainNPC(OfflineContext& context, QWidget* parent = nullptr);
    ~frmMainNPC() override;

protected:
    void showRecord(std::int32_t number) override;

private:
    const records::NpcRecord& shownNpc() const;
    // Drop slot `slot` (1 to 10) of the NPC shown.
    void showDropSlot(int slot);

    std::unique_ptr<Ui::frmMainNPC> ui_;
    DetailLabels labels_;
    NpcSpritePreview* preview_ = nullptr;
};

}  // namespace vorkan::offline
