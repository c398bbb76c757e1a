#pragma once
#include <memory>

#include "record_browser.h"

namespace Ui {
class frmMainShop;
}

namespace vorkan::offline {

// The shop browser; the details of the selected shop come with its panels.
class frmMainShop final : public RecordBrowser {
    Q_OBJECT

public:
    explicit frmMainShop(OfflineContext& context, QWidget* parent = nullptr);
    ~frmMainShop() override;

protected:
    void showRecord(std::int32_t number) override;

private:
    std::unique_ptr<Ui::frmMainShop> ui_;
};

}  // namespace vorkan::offline
