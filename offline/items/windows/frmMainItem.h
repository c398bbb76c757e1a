#pragma once
#include <array>
#include <memory>

#include "offline/data/windows/detail_labels.h"
#include "offline/data/windows/record_browser.h"
#include "offline/items/item_details.h"

class QGroupBox;

namespace Ui {
class frmMainItem;
}

namespace vorkan::offline {

// The item browser: the selected item's information, icon and the groups of
// values that belong to its type. "Voir" opens the spell browser on the
// item's spell.
class frmMainItem final : public RecordBrowser {
    Q_OBJECT

public:
    explicit frmMainItem(OfflineContext& context, QWidget* parent = nullptr);
    ~frmMainItem() override;

protected:
    void showRecord(std::int32_t number) override;

private:
    void lookAtSpell();

    std::unique_ptr<Ui::frmMainItem> ui_;
    std::array<QGroupBox*, kItemGroupCount> groups_{};
    DetailLabels labels_;
    std::int32_t shown_ = 0;
};

}  // namespace vorkan::offline
