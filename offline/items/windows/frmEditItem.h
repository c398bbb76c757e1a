#pragma once
// The item editor: every field of one item, in the groups the item browser
// shows for the item's type. "Modifier" writes the record file and then the
// memory; only the fields the user changed are written, so values that the
// controls cannot show, and the fields the chosen type does not use, stay
// as stored.
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "offline/data/field_binding.h"
#include "offline/data/typed_number.h"
#include "offline/data/windows/editor_closing.h"
#include "offline/items/item_details.h"
#include "offline/records/records.h"

class QGroupBox;
class QLineEdit;

namespace Ui {
class frmEditItem;
}

namespace vorkan::offline {

class OfflineContext;

class frmEditItem final : public QWidget {
    Q_OBJECT

public:
    // Opens on item `number`; the window deletes itself when it closes.
    frmEditItem(OfflineContext& context, std::int32_t number, QWidget* parent = nullptr);
    ~frmEditItem() override;

protected:
    // The close box or Alt+F4: "Annuler", asked first when something changed.
    void closeEvent(QCloseEvent* event) override;

private:
    // The item as stored, or a new item for a number without a file: what
    // the controls show first and what a save changes.
    records::ItemRecord startingItem() const;
    void bindInformation();
    void bindNumbers();
    void bindLists();
    void bindData1();
    // The groups and captions of the type chosen.
    void showType();
    void showIcon();
    void showSpellName();
    // The user typed in one of the boxes of `Data1`.
    void userSetData1(QLineEdit* typedIn, const QString& text);

    void save();

    // The boxes that edit `Data1`, one per group that uses it, with their rules.
    struct Data1Box {
        QLineEdit* box;
        ItemGroup group;
        NumberField rule;
    };

    OfflineContext& context_;
    std::int32_t number_;
    std::unique_ptr<Ui::frmEditItem> ui_;
    bool startsNew_;
    RecordEdit<records::ItemRecord> edit_;
    std::array<QGroupBox*, kItemGroupCount> groups_{};
    std::vector<Data1Box> data1Boxes_;
    bool data1Typed_ = false;
    bool bonusTyped_ = false;
    EditorClosing closing_;
};

}  // namespace vorkan::offline
