/*
 * Holds the script library's routines. Eight fixed packages are built once, on first use, and
 * looked up by their menu entry name; a ninth is built from the transformation panel's values. A
 * fixed package is copied on load, so the site placeholder in its companion text can be replaced
 * with a centred banner line. Include routines write their Sub to a file of their own and add an
 * include line to main.txt. Command routines insert code after a marker in Commandes.txt and write
 * a notice file.
 */
#include "launcher/scripts/routine_library.h"

#include "launcher/scripts/routine_texts.h"
#include "launcher/scripts/script_text.h"

namespace vorkan::scripts {
namespace {

// The quest routine inserts after CREATION in CreationDuPersonnage.txt. The command routines and
// the transformation insert after LCASE or TEXTSAY in Commandes.txt.
constexpr std::string_view kLcaseMarker = "'##########BALISE LCASE########";
constexpr std::string_view kTextsayMarker = "'##########BALISE TEXTSAY########";
constexpr std::string_view kCreationMarker = "'##########BALISE CREATION########";
// Include routines use their Sub's last line as the marker, so the comment goes after the first
// End Sub of the file just planned.
constexpr std::string_view kEndSub = "End Sub";
// Each command routine and the transformation replace this one file's content with their own
// notice line.
constexpr std::string_view kNoticeFile = "\\Scripts\\Aide\\Vorkan-Editeur.txt";
// Stands in the routine texts for the banner's web site line.
constexpr std::string_view kSiteLinePlaceholder = "'* @SITE@ *";
// Text between a banner line's "'*" and its closing "*".
constexpr std::size_t kBannerWidth = 27;

// One framed line of a routine's banner, its text centred; a text too long
// for the frame widens the line.
std::string bannerLine(std::string_view text) {
    // A text of 26 bytes or more gets a single space on each side and no padding, so the line
    // grows past the frame.
    if (text.size() + 2 > kBannerWidth) return "'* " + std::string(text) + " *";
    // Padding worked through: "Moteur Tessar" has 13 bytes, so left is (27-13)/2 = 7 and right is
    // 7. A 12-byte text gets 7 on the left and 8 on the right, the odd space going right.
    const std::size_t left = (kBannerWidth - text.size()) / 2;
    const std::size_t right = kBannerWidth - text.size() - left;
    return "'*" + std::string(left, ' ') + std::string(text) + std::string(right, ' ') + "*";
}

void fillSiteLine(std::string& text, std::string_view siteAddress) {
    // Only the first placeholder is replaced; a text without one is left unchanged.
    const auto place = text.find(kSiteLinePlaceholder);
    if (place == std::string::npos) return;
    text.replace(place, kSiteLinePlaceholder.size(), bannerLine(siteAddress.empty() ? "Moteur Tessar" : siteAddress));
}

// A routine that installs its Sub in an include file of its own; its block is
// one comment line that lands right after the Sub's "End Sub".
Routine includeRoutine(std::string_view entry, std::string_view nom, std::string_view file, std::string_view sub,
                       std::string_view comment, std::string_view com) {
    // The one name serves as target, include line and companion path. The Sub is planned first,
    // then the comment is inserted after its End Sub in that same planned content.
    const std::string name(file);
    return {entry,
            true,
            {ansi(nom), name, std::string(kEndSub), std::string(kCrLf) + ansi(comment), ansi(com), std::string(sub),
             "#include <" + name + ".txt>", "\\Scripts\\" + name + ".txt"}};
}

// A routine that adds code to Scripts\Commandes.txt and leaves a one-line
// notice in the notice file.
Routine commandRoutine(std::string_view entry, std::string_view nom, std::string_view marker, std::string_view block,
                       std::string_view mainLine, std::string_view notice, std::string_view com) {
    // The target is always Commandes. The notice becomes the companion file's content, and the
    // main line is what gets appended to main.txt.
    return {entry,
            false,
            {ansi(nom), "Commandes", std::string(marker), std::string(block), ansi(com), ansi(notice), ansi(mainLine),
             std::string(kNoticeFile)}};
}

std::vector<Routine> buildRoutines() {
    // The order here is the menu order fixedRoutines promises. Questsub is written out because its
    // companion Quete.txt differs from its target CreationDuPersonnage. Like the include routines,
    // it hides the target box.
    return {
        {"Questsub",
         true,
         {"Quetes", "CreationDuPersonnage", std::string(kCreationMarker), std::string(texts::quete_creation),
          ansi("Veuillez lancer l'editeur de quetes pour ensuite creer vos cases aprés avoir ajouté le script"),
          std::string(texts::quete_sub), "#include <Quete.txt>", "\\Scripts\\Quete.txt"}},
        commandRoutine("spatio", "Spatio-Temporel", kLcaseMarker, texts::spatio_commandes,
                       "'Script Spatio-Temporel actif", "Vous avez ajouté le script Spatio-Temporel",
                       "Lorsque vous etes a un endroit dans le jeu vous tapez /creerportail  ensuite vous avez "
                       "ouvert un portail automatiquement ensuite vous mourrez ou vous allez plus loin dans le jeu "
                       "mais vous voulez revenir a l'endroit ou vous avez creer le portail alors vous tapez "
                       "/portail"),
        includeRoutine("blkguildlvl", "Block level + guildes", "Block", texts::block_sub, "'Script de blocks",
                       "Veuillez lancer l'editeur de blocks pour ensuite creer vos cases aprés avoir ajouté le "
                       "script"),
        includeRoutine("probjet", "Prendre un objet", "PrendreObjet", texts::prendre_objet_sub,
                       "'Script prende un item",
                       "Ensuite vous pouvez utiliser cette fonction pour enlever un item:   "
                       "Call PrendreObjet(index, item)"),
        includeRoutine("dnitem", "Donner un Objet", "DonnerObjet", texts::donner_objet_sub,
                       "'Script pour donner un item",
                       "Ensuite vous pouvez utiliser cette fonction pour enlever un item:   "
                       "Call DonnerObjet(index, item, valeur)"),
        commandRoutine("rprbug", "Rapports de bugs", kTextsayMarker, texts::rapport_bugs_commandes,
                       "'Script de rapports de bugs", "Vous avez ajouté le script de rapport de bugs",
                       "lorsque vous etes a un endroit dans le jeu et que vous voyez un bug , tapez /bugs suivi du "
                       "bug relaté"),
        includeRoutine("st", "Saut", "Saut", texts::saut_sub, "'script de saut",
                       "Ensuite vous pouvez utiliser cette fonction pour sauter:   "
                       "Call PlayerJump(index, nombredecasesautée)"),
        includeRoutine("désgam", "jeu de dés", "Des", texts::des_sub, "'Script de hasard",
                       "Vous pouvez utiliser cette commande Call Hasard(index) dans une commande. Vous pouvez aussi "
                       "ajouter des conditions d'argent a ce script , mais cela c'est a vous de le faire!"),
    };
}

}  // namespace

const std::vector<Routine>& fixedRoutines() {
    // Built on the first call and kept until exit, so returned references and findRoutine's
    // pointers stay valid.
    static const std::vector<Routine> routines = buildRoutines();
    return routines;
}

const Routine* findRoutine(std::string_view entry) {
    // Exact byte comparison against the UTF-8 entry names, accents included, as in "désgam"; the
    // first match wins.
    for (const auto& routine : fixedRoutines()) {
        if (routine.entry == entry) return &routine;
    }
    return nullptr;
}

ScriptPackage packageOf(const Routine& routine, std::string_view siteAddress) {
    // Works on a copy, so the shared stored package keeps its placeholder for later loads with
    // another address.
    ScriptPackage package = routine.package;
    fillSiteLine(package.text1, siteAddress);
    return package;
}

// Every transformation is a Commandes package inserted after the LCASE marker. For example,
// commande transfo1 gives Case "/transfo1". The stat values are added to the current stats, and
// class and sprite are replaced only when class, sprite and level all match.
ScriptPackage transformationPackage(const TransformationValues& v) {
    const std::string crlf(kCrLf);
    // The block starts with two CR LF pairs, so it lands on fresh lines below the marker's own
    // line.
    std::string block = crlf + crlf;
    // Every element must be a std::string for the braced list to deduce one type, hence the
    // wrapped literals.
    for (const std::string& line : {
             "Case \"/" + v.commande + "\"",
             "If GetPlayerClass(index) = " + v.classe + " Then",
             "If GetPlayerSprite(Index) = " + v.sprite + " Then",
             "If GetPlayerLevel(index) => " + v.niveau + " then",
             "Call SetPlayerSTR(Index, GetPlayerSTR(Index) + " + v.force + ")",
             "Call SetPlayerDEF(Index, GetPlayerDEF(Index) + " + v.defence + ")",
             "Call SetPlayerMAGI(Index, GetPlayerMAGI(Index) + " + v.magie + ")",
             "Call SetPlayerSPEED(Index, GetPlayerSPEED(Index) + " + v.vitesse + ")",
             "Call SetPlayerClass(index, " + v.classe2 + ")",
             "Call SetPlayerSprite(index, " + v.sprite2 + ")",
             std::string("Call SendPlayerData(index)"),
             std::string("Call PlayerMsg(Index, \"Transformation!\", 0)"),
             std::string("End If"),
             std::string("End If"),
             std::string("End If"),
         }) {
        // Each of the fifteen lines ends with CR LF, including the last End If.
        block += line + crlf;
    }
    // The fields follow ScriptPackage order: nom, fichier, balise, commandes, com, text1 as the
    // notice, text2 as the main.txt line, text3 as the notice file. The command name is appended
    // unconverted.
    return {
        "Transformation",
        "Commandes",
        std::string(kLcaseMarker),
        std::move(block),
        ansi("lorsque vous etes a un endroit dans le jeu et que vous voulez vous transformez , tapez /") + v.commande,
        ansi("Vous avez ajouté le script de transformations"),
        "'Script de trasnformation",
        std::string(kNoticeFile)};
}

}  // namespace vorkan::scripts
