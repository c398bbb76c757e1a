#pragma once
// The spell editor: edits the spell it is opened for and saves it to its record
// file with "Modifier". Only the fields whose control the user changed are
// written (and the two reserves, always 0); a spell with a blank name opens
// with the values of a new spell. The preview plays the spell as stored.
#include <QWidget>

#include <cstdint>
#include <memory>

#include "offline/data/field_binding.h"
#include "offline/data/windows/editor_closing.h"
#include "offline/records/records.h"

namespace Ui {
class frmEditSort;
}

namespace vorkan::offline {

class OfflineContext;
class SpellPreview;

class frmEditSort final : public QWidget {
    Q_OBJECT

public:
    // Opens on the data's current record; the window deletes itself when it closes.
    frmEditSort(OfflineContext& context, std::int32_t number, QWidget* parent = nullptr);
    ~frmEditSort() override;

protected:
    // A close request (the window manager, a shortcut) acts as "Annuler".
    void closeEvent(QCloseEvent* event) override;

private:
    void bindControls();
    void save();

    OfflineContext& context_;
    std::int32_t number_;
    // A blank name, or no file: the controls show a new spell, saved whole.
    bool newSpell_;
    RecordEdit<records::SpellRecord> edit_;
    std::unique_ptr<Ui::frmEditSort> ui_;
    SpellPreview* preview_ = nullptr;
    EditorClosing closing_;
};

}  // namespace vorkan::offline
