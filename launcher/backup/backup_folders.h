#pragma once
// The server's data folders and the backup folder beside each one, in the
// order "TOUT" copies them. Names are matched without regard to letter case;
// a backup folder made for the first time takes the spelling given here.
#include <array>
#include <string_view>

namespace vorkan::backup {

struct BackupFolder {
    std::string_view button;   // object name of its button in the window
    std::string_view source;   // folder copied
    std::string_view backup;   // folder receiving the copy
    std::string_view message;  // UTF-8, shown after a copy of this folder alone
};

inline constexpr std::array<BackupFolder, 8> kBackupFolders{{
    {"bkupAccounts", "accounts", "SaveComptes", "Comptes bien sauvegardés!"},
    {"bkupClasses", "Classes", "SaveClasses", "Les Classes ont bien été sauvegardées!"},
    {"bkupItems", "Items", "SaveItems", "Les items ont bien été sauvegardés!"},
    {"bkupMaps", "maps", "SaveMaps", "Les Maps ont bien été sauvegardées!"},
    {"bkupNPC", "Npcs", "SaveNpc", "Les NPC's ont bien été sauvegardés!"},
    {"bkupScripts", "Scripts", "SaveScripts", "Les scripts ont bien été sauvegardés!"},
    {"bkupShops", "Shops", "SaveShops", "Les Shops ont bien été sauvegardés!"},
    {"bkupSpells", "Spells", "SaveSpell", "Les sorts ont bien été sauvegardés!"},
}};

inline constexpr std::string_view kAllSavedMessage = "Tout a bien été sauvegardé";
inline constexpr std::string_view kAllSavedTitle = "Succés!";

}  // namespace vorkan::backup
