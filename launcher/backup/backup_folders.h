#pragma once
// The server's data folders and the backup folder beside each one, in the
// order "TOUT" copies them. Names are matched without regard to letter case;
// a backup folder made for the first time takes the spelling given here.
#include <array>
#include <string_view>

#include "launcher/offline_start.h"

namespace vorkan::backup {

struct BackupFolder {
    std::string_view button;    // object name of its button in the window
    std::string_view caption;   // the button's text, naming the folder in messages
    std::string_view source;    // folder copied; empty for the server folder itself
    std::string_view backup;    // folder receiving the copy
    std::string_view message;   // UTF-8, shown after a copy of this folder alone
    bool ownFilesOnly = false;  // only the folder's own files, without its subfolders
};

inline constexpr std::array<BackupFolder, 9> kBackupFolders{{
    {"bkupAccounts", "Comptes", "accounts", "SaveComptes", "Comptes bien sauvegardés!"},
    {"bkupClasses", "Classes", "Classes", "SaveClasses", "Les Classes ont bien été sauvegardées!"},
    {"bkupItems", "Items", "Items", "SaveItems", "Les items ont bien été sauvegardés!"},
    {"bkupMaps", "Maps", "maps", "SaveMaps", "Les Maps ont bien été sauvegardées!"},
    {"bkupNPC", "NPCs", "Npcs", "SaveNpc", "Les NPC's ont bien été sauvegardés!"},
    {"bkupScripts", "Scripts", "Scripts", "SaveScripts", "Les scripts ont bien été sauvegardés!"},
    {"bkupShops", "Shops", "Shops", "SaveShops", "Les Shops ont bien été sauvegardés!"},
    {"bkupSpells", "Spells", "Spells", "SaveSpell", "Les sorts ont bien été sauvegardés!"},
    // Data.ini, Messages.ini, Stats.ini, Arrows.ini and the server's other files.
    {"bkupConfig", "Config", "", "SaveConfig", "La configuration a bien été sauvegardée!", true},
}};

// The suite's own files lie in the server folder but are no configuration:
// its programs and, on Windows, the libraries unpacked beside them (the
// package's top level; its plugin folders are subfolders, which "Config"
// leaves alone).
inline constexpr std::array<std::string_view, 10> kSuiteFiles = {
    "VorkanEditeur.exe",  "VorkanEditeur",   launcher::kOfflineEditorProgram,
    "Qt6Core.dll",        "Qt6Gui.dll",      "Qt6Widgets.dll",
    "Qt6Network.dll",     "libstdc++-6.dll", "libgcc_s_seh-1.dll",
    "libwinpthread-1.dll"};

inline constexpr std::string_view kAllSavedMessage = "Tout a bien été sauvegardé";
inline constexpr std::string_view kAllSavedTitle = "Succés!";

}  // namespace vorkan::backup
