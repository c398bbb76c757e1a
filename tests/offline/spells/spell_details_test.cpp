/*
 * Checks spellDetails, which maps a spell record to the text of each browser label, keyed by label
 * name, and asks a supplied function for the class name. A spell with a blank name gets empty or
 * zero texts for every label without that function being called.
 */
#include <gtest/gtest.h>

#include <string>

#include "offline/spells/spell_details.h"

namespace vorkan::offline {
namespace {

using records::SpellRecord;

// The class name holds an embedded NUL, so a test can see it passed on whole, at length 6 for
// class 3, not cut at the NUL.
std::string classOf(std::int32_t classReq) {
    return std::string("Mage\0", 5) + std::to_string(classReq);
}

// Every field shown is nonzero, so a blank spell's zeros cannot come from the record.
SpellRecord storedSpell() {
    SpellRecord spell;
    spell.NivReq = 12;
    spell.CoutMP = 30;
    spell.Nombre = -4;
    spell.Cycle = 2;
    spell.ClassReq = 3;
    spell.Zone = 1;
    spell.Type = 4;
    spell.Son = 7;
    return spell;
}

TEST(SpellDetails, ANamedSpellShowsItsFieldsAndTheirWords) {
    auto spell = storedSpell();
    spell.Nom.assign("Foudre");
    const auto details = spellDetails(spell, classOf);
    const auto textOf = [&details](const char* label) { return details.values.at(label).text; };
    EXPECT_EQ(textOf("lblNom"), "Foudre" + std::string(14, ' '));
    EXPECT_EQ(textOf("lblNivReq"), "12");
    EXPECT_EQ(textOf("lblEffetVal"), "-4");
    EXPECT_EQ(textOf("lblCycleAnim"), "2");
    EXPECT_EQ(textOf("lblClassReq"), std::string("Mage\0"
                                                 "3",
                                                 6));  // as the class list gives it
    // Zone 1 reads Oui, type 4 Blessure with effect caption Retrait, and sound 7 names Magic7.wav.
    EXPECT_EQ(textOf("lblArene"), "Oui");
    EXPECT_EQ(textOf("lblType"), "Blessure");
    EXPECT_EQ(textOf("lblEffet"), "Retrait : ");
    EXPECT_EQ(textOf("lblFichierSon"), "Magic7.wav");
}

TEST(SpellDetails, TypesZeroAndBelowLeaveTheEffectsCaptionAsItWas) {
    auto spell = storedSpell();
    spell.Nom.assign("Rien");
    for (const std::int32_t type : {0, -1}) {
        spell.Type = type;
        const auto details = spellDetails(spell, classOf);
        // With no lblEffet entry at all, the caption label keeps whatever it showed, while the
        // type text is cleared and the effect value is still shown.
        EXPECT_EQ(details.values.count("lblEffet"), 0u);
        EXPECT_EQ(details.values.at("lblType").text, "");
        EXPECT_EQ(details.values.at("lblEffetVal").text, "-4");
    }
}

TEST(SpellDetails, ABlankNameShowsNoneOfTheStoredValues) {
    auto spell = storedSpell();
    spell.Nom.assign("");
    const auto details = spellDetails(spell, [](std::int32_t) -> std::string {
        ADD_FAILURE() << "no class is named for a blank spell";
        return {};
    });
    for (const auto* empty :
         {"lblNom", "lblClassReq", "lblArene", "lblType", "lblEffet", "lblEffetVal", "lblFichierSon"}) {
        EXPECT_EQ(details.values.at(empty), ShownValue{""}) << empty;
    }
    for (const auto* zero : {"lblNivReq", "lblCoutMP", "lblPortee", "lblNumAnim", "lblDureeAnim", "lblCycleAnim"}) {
        EXPECT_EQ(details.values.at(zero), ShownValue{"0"}) << zero;
    }
    // Seven empty and six zero labels make up all 13 entries.
    EXPECT_EQ(details.values.size(), 13u);
}

}  // namespace
}  // namespace vorkan::offline
