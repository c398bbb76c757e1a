#pragma once
// What a routine of the library loads and the add operation writes. Every
// field holds Windows-1252 bytes.
#include <string>

namespace vorkan::scripts {

struct ScriptPackage {
    std::string nom;        // display name, used in the confirmation message
    std::string fichier;    // base name of the target script: Scripts\<fichier>.txt
    std::string balise;     // the marker searched for in the target, letter case included
    std::string commandes;  // block inserted right after the marker
    std::string com;        // instructions shown to the user
    std::string text1;      // content of the companion file
    std::string text2;      // line appended to Scripts\main.txt; empty: none
    std::string text3;      // companion file, relative to the server folder ("\Scripts\Block.txt")

    bool operator==(const ScriptPackage&) const = default;
};

}  // namespace vorkan::scripts
