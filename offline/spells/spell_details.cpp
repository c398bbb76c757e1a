#include "offline/spells/spell_details.h"

#include <array>

#include "offline/data/record_names.h"
#include "offline/spells/spell_values.h"

namespace vorkan::offline {
namespace {

using records::SpellRecord;

// The labels that show a field as it is stored.
constexpr std::array kSpellLabels{
    bind<&SpellRecord::Nom>("lblNom"),         bind<&SpellRecord::NivReq>("lblNivReq"),
    bind<&SpellRecord::CoutMP>("lblCoutMP"),   bind<&SpellRecord::Portee>("lblPortee"),
    bind<&SpellRecord::Nombre>("lblEffetVal"), bind<&SpellRecord::Anim>("lblNumAnim"),
    bind<&SpellRecord::Temps>("lblDureeAnim"), bind<&SpellRecord::Cycle>("lblCycleAnim"),
};

// The labels that name or word a value rather than show a field.
constexpr std::array kSpellTextLabels{"lblClassReq", "lblArene", "lblType", "lblEffet", "lblFichierSon"};

RecordDetails blankSpellDetails() {
    RecordDetails details;
    for (const auto& binding : kSpellLabels) details.set(binding.control, binding.field.isText() ? "" : "0");
    for (const auto* label : kSpellTextLabels) details.set(label, "");
    details.set("lblEffetVal", "");
    return details;
}

}  // namespace

RecordDetails spellDetails(const SpellRecord& spell, const std::function<std::string(std::int32_t)>& classRequirement) {
    if (spell.Nom.isBlank()) return blankSpellDetails();
    RecordDetails details;
    details.setFields(kSpellLabels, spell);
    details.set("lblClassReq", classRequirement(spell.ClassReq));
    details.setUtf8("lblArene", zoneText(spell.Zone));
    details.setUtf8("lblType", records::spellTypeName(spell.Type));
    // Types 0 and below keep the caption of the spell shown before.
    if (const auto caption = effectCaption(spell.Type)) details.setUtf8("lblEffet", *caption);
    details.setUtf8("lblFichierSon", soundFileName(spell.Son));
    return details;
}

}  // namespace vorkan::offline
