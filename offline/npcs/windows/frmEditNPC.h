#pragma once
// The NPC editor: one NPC of the records in memory, opened afresh by the
// record chooser for the record chosen there. The drop table is edited in
// memory at once; every other field waits for "Modifier", which writes the
// record file and only then the memory. Only the fields the user changed
// are written: a value that the controls cannot show survives a save.
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "offline/data/field_binding.h"
#include "offline/data/windows/editor_closing.h"
#include "offline/npcs/npc_sprite.h"
#include "offline/records/records.h"

namespace Ui {
class frmEditNPC;
}

namespace vorkan::offline {

class NpcSpritePreview;
class OfflineContext;

class frmEditNPC final : public QWidget {
    Q_OBJECT

public:
    frmEditNPC(OfflineContext& context, std::int32_t number, QWidget* parent = nullptr);
    ~frmEditNPC() override;

protected:
    // The window has no close box, but the window system may still ask:
    // that is "Annuler", asked first when something typed would be lost.
    void closeEvent(QCloseEvent* event) override;

private:
    void bindCharacteristics();
    void bindConfiguration();
    void bindDropSlot();

    // The record being edited, in memory; nullptr when the number is none.
    records::NpcRecord* npcInMemory() const;
    records::DropSlot* slotInMemory() const;
    std::size_t slotIndex() const;
    void showDropSlot();
    void userSetChance(const QString& text);
    // Shows the first slot whose chance is refused and says why; false when none is.
    bool refusedChanceShown();
    void showWeaponName(std::int64_t item);
    void userSetDayNight();
    NpcSpriteView wantedSprite() const;

    void save();

    OfflineContext& context_;
    std::int32_t number_;
    std::unique_ptr<Ui::frmEditNPC> ui_;
    bool startsNew_;  // no file: what the record's entry holds is no NPC's
    RecordEdit<records::NpcRecord> edit_;
    NpcSpritePreview* preview_ = nullptr;
    // What the user typed in a slot's chance box while it is refused: the
    // box shows it again with its slot, and "Modifier" waits until it is mended.
    std::array<std::optional<QString>, records::kDropSlots> refusedChances_;
    std::int32_t chanceBeforeTyping_ = 0;  // of the slot shown
    EditorClosing closing_;
};

}  // namespace vorkan::offline
