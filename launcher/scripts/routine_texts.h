#pragma once
// The long texts of the routine library, embedded from launcher/scripts/texts
// at build time: Windows-1252 bytes with CR LF line ends, exactly as written
// into the server's scripts.
#include <string_view>

namespace vorkan::scripts::texts {

extern const std::string_view quete_sub;               // Sub Quest, Scripts\Quete.txt
extern const std::string_view quete_creation;          // block after the CREATION marker
extern const std::string_view spatio_commandes;        // /creerportail and /portail cases
extern const std::string_view block_sub;               // Sub BlockPlayer, Scripts\Block.txt
extern const std::string_view prendre_objet_sub;       // Sub PrendreObjet
extern const std::string_view donner_objet_sub;        // Sub DonnerObjet
extern const std::string_view rapport_bugs_commandes;  // /bugs test after the TEXTSAY marker
extern const std::string_view saut_sub;                // Sub PlayerJump, Scripts\Saut.txt
extern const std::string_view des_sub;                 // Sub Hasard, Scripts\Des.txt

}  // namespace vorkan::scripts::texts
