#pragma once
// The routines offered under "Ajouter" in the script library: eight load a
// fixed package, the ninth (the transformation) builds its package from the
// ten values of its panel.
#include <string>
#include <string_view>
#include <vector>

#include "launcher/scripts/script_package.h"

namespace vorkan::scripts {

struct Routine {
    std::string_view entry;  // menu entry's name (UTF-8)
    bool hidesFichier;       // loading it hides the target file box
    ScriptPackage package;   // may hold the site line's placeholder: load it through packageOf
};

// The eight fixed routines, in menu order.
const std::vector<Routine>& fixedRoutines();
// The routine of that menu entry; nullptr for another name.
const Routine* findRoutine(std::string_view entry);

// The package that the routine loads, its banner naming the engine's web
// site (Windows-1252; empty when no address is set).
ScriptPackage packageOf(const Routine& routine, std::string_view siteAddress);

// The panel's values, Windows-1252, inserted as typed.
struct TransformationValues {
    std::string commande = "transfo1";
    std::string classe = "0";
    std::string sprite = "0";
    std::string niveau = "0";
    std::string force = "0";
    std::string defence = "0";
    std::string magie = "0";
    std::string vitesse = "0";
    std::string classe2 = "0";
    std::string sprite2 = "0";
};

ScriptPackage transformationPackage(const TransformationValues& values);

}  // namespace vorkan::scripts
