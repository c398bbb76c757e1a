#pragma once
#include <memory>

#include "record_browser.h"

namespace Ui {
class frmMainSort;
}

namespace vorkan::offline {

// The spell browser; the details of the selected spell come with its panels.
class frmMainSort final : public RecordBrowser {
    Q_OBJECT

public:
    explicit frmMainSort(OfflineContext& context, QWidget* parent = nullptr);
    ~frmMainSort() override;

protected:
    void showRecord(std::int32_t number) override;

private:
    std::unique_ptr<Ui::frmMainSort> ui_;
};

}  // namespace vorkan::offline
