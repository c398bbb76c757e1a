#pragma once
#include <memory>

#include "offline/data/windows/detail_labels.h"
#include "offline/data/windows/record_browser.h"
#include "offline/records/records.h"

namespace Ui {
class frmMainSort;
}

namespace vorkan::offline {

class SpellPreview;

// The spell browser: the selected spell's requirements, effect, animation
// (played in a preview) and sound, which "Ecouter" plays.
class frmMainSort final : public RecordBrowser {
    Q_OBJECT

public:
    explicit frmMainSort(OfflineContext& context, QWidget* parent = nullptr);
    ~frmMainSort() override;

protected:
    void showRecord(std::int32_t number) override;

private:
    const records::SpellRecord& selectedSpell() const;

    std::unique_ptr<Ui::frmMainSort> ui_;
    DetailLabels labels_;
    SpellPreview* preview_;
};

}  // namespace vorkan::offline
