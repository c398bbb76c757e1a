#pragma once
#include <memory>

#include "record_browser.h"

namespace Ui {
class frmMainItem;
}

namespace vorkan::offline {

// The item browser; the details of the selected item come with its panels.
class frmMainItem final : public RecordBrowser {
    Q_OBJECT

public:
    explicit frmMainItem(OfflineContext& context, QWidget* parent = nullptr);
    ~frmMainItem() override;

protected:
    void showRecord(std::int32_t number) override;

private:
    std::unique_ptr<Ui::frmMainItem> ui_;
};

}  // namespace vorkan::offline
