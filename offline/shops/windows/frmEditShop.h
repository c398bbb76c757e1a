#pragma once
// The shop editor: the shop's title and texts, and for each of the six
// shelves its 66 trade slots in the browser's grid. A click on a cell shows
// the slot's four numbers for editing, with the names and icons of the two
// items. "Modifier" writes the record file and then the memory; only what
// the user changed is written.
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "offline/data/field_binding.h"
#include "offline/data/windows/editor_closing.h"
#include "offline/records/records.h"
#include "offline/shops/shop_editing.h"
#include "offline/shops/shop_grid.h"

class QLabel;
class QLineEdit;

namespace Ui {
class frmEditShop;
}

namespace vorkan::offline {

class OfflineContext;

class frmEditShop final : public QWidget {
    Q_OBJECT

public:
    // Opens on shop `number`; the window deletes itself when it closes.
    frmEditShop(OfflineContext& context, std::int32_t number, QWidget* parent = nullptr);
    ~frmEditShop() override;

    // The slot shown for editing on the current shelf, 1 to 66; 0 when none.
    int selectedSlot() const { return selected_ ? static_cast<int>(*selected_) + 1 : 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box or Alt+F4: "Annuler", asked first when something changed.
    void closeEvent(QCloseEvent* event) override;

private:
    // The shop as stored, or a new shop for a number without a file: what
    // the controls show first and what a save changes.
    const records::ShopRecord& storedShop() const;
    std::optional<SlotAddress> selectedAddress() const;
    void changeShelf(int tab);
    void selectCell(std::size_t cell);
    // The selected slot's numbers, names and icons; the boxes are disabled when none is selected.
    void showSlot();
    void showItem(QLabel* name, QLabel* icon, std::int32_t item);
    void userTyped(SlotField field, const QString& text);
    // The cells whose icon changed since they were last drawn.
    void redrawGrid();

    void save();
    // Shows the first slot whose number is refused and says why; false when none is.
    bool refusedSlotShown();

    OfflineContext& context_;
    std::int32_t number_;
    std::unique_ptr<Ui::frmEditShop> ui_;
    bool startsNew_;
    RecordEdit<records::ShopRecord> edit_;
    ShopSlotEdits slots_;
    std::array<QLabel*, kShopCells> cells_{};
    std::array<std::optional<std::int32_t>, kShopCells> drawn_{};
    std::array<QLineEdit*, 4> slotBoxes_{};
    std::size_t shelf_ = 0;
    std::optional<std::size_t> selected_;
    EditorClosing closing_;
};

}  // namespace vorkan::offline
