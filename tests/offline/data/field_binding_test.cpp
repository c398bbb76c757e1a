/*
 * Tests the member-pointer field handles and the RecordEdit that tracks a user's changes to a
 * record. fieldRef<&Member>() gives a handle that reads and writes a number or text field, carries
 * the field's layout name and compares equal by member; bind pairs a handle with a control name
 * for binding tables. RecordEdit starts from a stored record and notes each field that is set or
 * refused. applyTo then writes only the touched fields onto whatever record it is given.
 */
#include <gtest/gtest.h>

#include <array>

#include "offline/data/field_binding.h"
#include "offline/records/records.h"

namespace vorkan::offline {
namespace {

using records::NpcRecord;
using records::SpellRecord;

// Values outside the ranges of the editing controls, used to check that opening and saving leaves
// them exactly as stored.
NpcRecord storedNpc() {
    NpcRecord npc;
    npc.Nom.assign("Garde");
    npc.Sprite = 900;      // beyond a 0..500 scroll bar
    npc.Vision = 200;      // beyond 0..30
    npc.Comportement = 9;  // no entry in the behaviour list
    npc.Vie = -5;
    npc.Objets[2].Numero = 7;
    return npc;
}

TEST(FieldRef, ReadsAndWritesNumbersAndTexts) {
    auto npc = storedNpc();
    const auto sprite = fieldRef<&NpcRecord::Sprite>();
    const auto vision = fieldRef<&NpcRecord::Vision>();
    const auto name = fieldRef<&NpcRecord::Nom>();
    EXPECT_FALSE(sprite.isText());
    EXPECT_TRUE(name.isText());
    EXPECT_EQ(sprite.number(npc), 900);
    EXPECT_EQ(vision.number(npc), 200);
    // Text fields have a fixed width: a five-letter name reads back padded with spaces to twenty.
    EXPECT_EQ(name.text(npc), "Garde               ");
    sprite.setNumber(npc, 12);
    // setText cuts the text to the field: of these 31 characters only the first 20 are kept.
    name.setText(npc, "Un nom bien plus long que vingt");
    EXPECT_EQ(npc.Sprite, 12);
    EXPECT_EQ(npc.Nom.view(), "Un nom bien plus lon");
    // fieldText gives numbers in decimal, sign included, and texts as their stored bytes.
    EXPECT_EQ(fieldText(fieldRef<&NpcRecord::Vie>(), npc), "-5");
    EXPECT_EQ(fieldText(name, npc), "Un nom bien plus lon");
}

// Export headings and refusals name a field as the server does, from its layout.
TEST(FieldRef, IsNamedByTheRecordsLayout) {
    EXPECT_EQ(fieldRef<&NpcRecord::Nom>().name, "Nom");
    EXPECT_EQ(fieldRef<&NpcRecord::ExpDonne>().name, "ExpDonne");
    EXPECT_EQ(fieldRef<&records::DropSlot::Chance>().name, "Chance");
    EXPECT_EQ(fieldRef<&SpellRecord::Reserve2>().name, "Reserve2");
}

TEST(FieldRef, TwoReferencesToOneMemberAreEqual) {
    EXPECT_EQ(fieldRef<&NpcRecord::Sprite>(), fieldRef<&NpcRecord::Sprite>());
    EXPECT_FALSE(fieldRef<&NpcRecord::Sprite>() == fieldRef<&NpcRecord::Vie>());
}

TEST(FieldBinding, TablesNameTheControlOfEachField) {
    // The array is constexpr, so the bindings are built at compile time.
    static constexpr std::array table{bind<&SpellRecord::Nom>("lblNom"), bind<&SpellRecord::CoutMP>("lblCoutMP")};
    SpellRecord spell;
    spell.Nom.assign("Soin");
    spell.CoutMP = 12;
    std::vector<std::string> shown;
    for (const auto& binding : table)
        shown.push_back(std::string(binding.control) + "=" + fieldText(binding.field, spell));
    // The name keeps its space padding, while the number has none.
    EXPECT_EQ(shown, (std::vector<std::string>{"lblNom=Soin                ", "lblCoutMP=12"}));
}

TEST(RecordEdit, OpenThenSaveKeepsEveryStoredValue) {
    const auto stored = storedNpc();
    const RecordEdit edit(stored);
    EXPECT_FALSE(edit.anyTouched());
    // An untouched edit gives the record back unchanged, out-of-range values included.
    EXPECT_EQ(edit.applyTo(stored), stored);
}

TEST(RecordEdit, OnlyTheFieldsTheUserChangedAreWritten) {
    const auto stored = storedNpc();
    RecordEdit edit(stored);
    edit.set<&NpcRecord::Force>(40);
    edit.setText(fieldRef<&NpcRecord::Nom>(), "Capitaine");
    // The second set of Force overrides the first; only the last value reaches the save.
    edit.setNumber(fieldRef<&NpcRecord::Force>(), 41);  // changed twice: the last value counts

    // Meanwhile the drop table changed in memory: the save keeps it.
    auto current = stored;
    // applyTo works on the record passed in rather than the one the edit opened, so fields changed
    // elsewhere in the meantime survive.
    current.Objets[2].Numero = 8;
    const auto saved = edit.applyTo(current);

    EXPECT_EQ(saved.Force, 41);
    EXPECT_EQ(saved.Nom.view(), "Capitaine           ");
    EXPECT_EQ(saved.Sprite, 900);
    EXPECT_EQ(saved.Vision, 200);
    EXPECT_EQ(saved.Comportement, 9);
    EXPECT_EQ(saved.Vie, -5);
    EXPECT_EQ(saved.Objets[2].Numero, 8);
    EXPECT_TRUE(edit.touched(fieldRef<&NpcRecord::Force>()));
    EXPECT_FALSE(edit.touched(fieldRef<&NpcRecord::Sprite>()));
    // stored() still returns the record the edit opened; edited() returns it with the user's
    // changes applied.
    EXPECT_EQ(edit.stored(), stored);
    EXPECT_EQ(edit.edited().Force, 41);
}

TEST(RecordEdit, ARefusedValueBlocksUntilTheFieldGetsAValue) {
    const auto stored = storedNpc();
    RecordEdit edit(stored);
    // While any field stays refused, refusal() names one of the pending refusals; here the
    // Apparition refusal is reported first.
    edit.refuse(fieldRef<&NpcRecord::Apparition>(), "pas un nombre");
    edit.refuse(fieldRef<&NpcRecord::Nom>(), "caractère");
    ASSERT_NE(edit.refusal(), nullptr);
    EXPECT_EQ(*edit.refusal(), "pas un nombre");
    EXPECT_EQ(edit.applyTo(stored), stored);

    // Giving the field a value clears its refusal, which leaves only the one on Nom.
    edit.set<&NpcRecord::Apparition>(12);
    ASSERT_NE(edit.refusal(), nullptr);
    EXPECT_EQ(*edit.refusal(), "caractère");
    edit.setText(fieldRef<&NpcRecord::Nom>(), "Garde");
    EXPECT_EQ(edit.refusal(), nullptr);
}

TEST(RecordEdit, WorksOnNestedSlotsToo) {
    records::DropSlot slot{5, 1, 20};
    // RecordEdit is not tied to whole records: a DropSlot can be edited the same way.
    RecordEdit edit(slot);
    edit.set<&records::DropSlot::Chance>(50);
    EXPECT_EQ(edit.applyTo(slot), (records::DropSlot{5, 1, 50}));
}

}  // namespace
}  // namespace vorkan::offline
