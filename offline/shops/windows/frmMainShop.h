#pragma once
#include <QHash>
#include <QPixmap>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "offline/data/windows/detail_labels.h"
#include "offline/data/windows/record_browser.h"
#include "offline/shops/shop_grid.h"

class QFrame;
class QLabel;

namespace Ui {
class frmMainShop;
}

namespace vorkan::offline {

// The shop browser: the selected shop's texts and one shelf at a time, per
// tab, as a grid of the items each slot obtains; a click on a cell shows
// what the customer gives for that slot.
class frmMainShop final : public RecordBrowser {
    Q_OBJECT

public:
    explicit frmMainShop(OfflineContext& context, QWidget* parent = nullptr);
    ~frmMainShop() override;

    // The slot whose cell was clicked on the current tab, 1 to 66; 0 when none.
    int selectedSlot() const { return selectedSlot_; }
    // The shelf's tab, with the slot selected as a click on its cell does.
    void showSlot(SlotAddress at);

protected:
    void showRecord(std::int32_t number) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const records::ShopShelf& shelf() const;
    // Draws the cells whose icon changed since they were last drawn.
    void redrawGrid();
    void changeTab(int tab);
    void clickCell(int cell);
    // Empties the given-item labels of every tab and the preview.
    void clearGiven();
    void drawIcon(QLabel* cell, std::optional<std::int32_t> icon);

    std::unique_ptr<Ui::frmMainShop> ui_;
    DetailLabels labels_;
    std::array<QLabel*, kShopCells + 1> cells_{};
    std::array<QLabel*, records::kShelves> givenNames_{};
    std::array<QLabel*, records::kShelves> givenQuantities_{};
    std::array<QFrame*, records::kShelves> selectionFrames_{};
    std::array<std::optional<std::int32_t>, kShopCells> drawn_{};
    std::array<std::string, kShopCells> tips_{};
    QHash<std::int32_t, QPixmap> icons_;
    QTimer tmrMajItemPic_;
    std::int32_t shop_ = 0;
    int tab_ = 0;
    int selectedSlot_ = 0;
};

}  // namespace vorkan::offline
