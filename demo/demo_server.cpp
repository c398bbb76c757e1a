/*
 * Builds a complete demo server folder and writes it through a ServerStore. Text files are held as
 * CR LF lines: fixed INI and script texts, plus class and account files generated from small
 * tables. Pictures and sounds come from the art helpers as finished file bytes. writeDemoServer
 * creates the folders first, then writes every file from demoFiles, then hands over to
 * writeDemoRecords, returning the first failing Status unchanged.
 */
#include "demo_server.h"

#include <string>
#include <vector>

#include "art/sheets.h"
#include "art/sounds.h"
#include "records_demo.h"

namespace vorkan::demo {
namespace {

// Sprite count of the character sheet; every sprite number used by the classes (0 to 5) and the
// characters stays below it.
constexpr int kCharacterSprites = 12;

// Lines joined with CR LF, as the server's Windows tools write them.
std::string windowsText(const std::vector<std::string>& lines) {
    std::string text;
    // Every line, the last included, gets its terminator; an empty string in the list yields a
    // bare CR LF, which separates INI sections.
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// Spelled in Windows-1252, as the server's files are.
const std::string kDataIni = windowsText({
    "[CONFIG]",
    "GameName=Royaume de Vorkan",
    "WebSite=http://www.royaume-vorkan.example",
    "Port=4000",
    "HPRegen=1",
    "MPRegen=1",
    "Scrolling=1",
    "Scripting=1",
    "",
    "[MAX]",
    "MAX_PLAYERS=50",
    "MAX_ITEMS=24",
    "MAX_NPCS=12",
    "MAX_SHOPS=6",
    "MAX_SPELLS=10",
    "MAX_MAPS=30",
    "MAX_MAP_ITEMS=20",
    "MAX_GUILDS=10",
    "MAX_GUILD_MEMBERS=15",
    "MAX_EMOTICONS=10",
    "MAX_LEVEL=100",
    "MAX_PARTY_MEMBERS=4",
    "",
    "[niveau]",
    "PK=10",
    "BEPKED=5",
    "",
    "[AJOUT]",
    "PARTYRANGELVL=10",
    "NiveauMineMAX=30",
    "TaillePersos=0",
});

// Accented letters are written as single-byte hex escapes, so the bytes stay in the server's code
// page whatever the encoding of this source file.
const std::string kMessagesIni = windowsText({
    "[Messages]",
    "soin=Vous vous sentez mieux.",
    "kick=a \xE9t\xE9 expuls\xE9 du jeu.",
    "kill=a \xE9t\xE9 tu\xE9.",
    "level=Vous avez gagn\xE9 un niveau !",
    "inv=Votre inventaire est plein.",
    "casesoin=Cette case vous soigne.",
    "mort=Cette case est mortelle.",
    "porte=La porte s'ouvre.",
    "udissoute=L'union est dissoute.",
    "mapoff=Cette carte n'est pas disponible.",
    "pasdejoueurs=Aucun joueur en ligne.",
    "langage=Surveillez votre langage !",
});

// The per-level gains (10, 5, 4) match the growth characterSection gives HP, MP and SP.
const std::string kStatsIni = windowsText({
    "[HP]",
    "AddPerLevel=10",
    "AddPerStr=2",
    "AddPerDef=1",
    "AddPerMagi=0",
    "AddPerSpeed=0",
    "[MP]",
    "AddPerLevel=5",
    "AddPerStr=0",
    "AddPerDef=0",
    "AddPerMagi=3",
    "AddPerSpeed=0",
    "[SP]",
    "AddPerLevel=4",
    "AddPerStr=1",
    "AddPerDef=0",
    "AddPerMagi=0",
    "AddPerSpeed=2",
});

// A hex escape swallows every following hex digit, so a literal is split right after an escape
// whose next letter is a, c or e. In "\xE8" "che" the c would otherwise join the escape; "\xE8te"
// needs no split since t is not a hex digit.
const std::string kArrowsIni = windowsText({
    "[Arrow1]",
    "ArrowName=Fl\xE8"
    "che de bois",
    "ArrowPic=0",
    "ArrowRange=5",
    "[Arrow2]",
    "ArrowName=Fl\xE8"
    "che de feu",
    "ArrowPic=1",
    "ArrowRange=6",
    "[Arrow3]",
    "ArrowName=Carreau d'arbal\xE8te",
    "ArrowPic=2",
    "ArrowRange=8",
});

// Sprite numbers index the character sheet drawn into Sprites.bmp.
struct DemoClass {
    const char* name;
    int maleSprite, femaleSprite;
};
// Three classes, written as class0.ini to class2.ini by their index; info.ini's MaxClasses is size
// minus one, the highest class number, here 2.
const std::vector<DemoClass> kClasses = {{"Guerrier", 0, 1}, {"Mage", 2, 3}, {"Archer", 4, 5}};

// Every class gets the same stats and starts on map 1 at 15, 15; only the name and the two sprites
// differ.
std::string classFile(const DemoClass& demoClass) {
    std::vector<std::string> lines = {
        "[CLASS]",
        std::string("Name=") + demoClass.name,
        "MaleSprite=" + std::to_string(demoClass.maleSprite),
        "FemaleSprite=" + std::to_string(demoClass.femaleSprite),
        "STR=8",
        "DEF=6",
        "SPEED=4",
        "MAGI=3",
        "MAP=1",
        "X=15",
        "Y=15",
        "Locked=0",
        "[STARTUP]",
        "Weapon=0",
        "Shield=0",
        "Armor=0",
        "Helmet=0",
        "[SKILLS]",
    };
    // Skill1 to Skill30, all zero.
    for (int i = 1; i <= 30; ++i) lines.push_back("Skill" + std::to_string(i) + "=0");
    return windowsText(lines);
}

// classNumber is an index into kClasses; access and guild are copied as they stand into the
// account file.
struct DemoCharacter {
    const char* name;
    int classNumber, sex, sprite, level, access;
    const char* guild;
};

// HP, MP and SP grow with level: at level 12 they come out as 100 + 120 = 220, 20 + 60 = 80 and 50
// + 48 = 98.
std::string characterSection(int slot, const DemoCharacter& c) {
    std::vector<std::string> lines = {
        "[CHAR" + std::to_string(slot) + "]",
        std::string("Name=") + c.name,
        "Class=" + std::to_string(c.classNumber),
        "Sex=" + std::to_string(c.sex),
        "Sprite=" + std::to_string(c.sprite),
        "Level=" + std::to_string(c.level),
        "Exp=0",
        "Access=" + std::to_string(c.access),
        "PK=0",
        std::string("Guild=") + c.guild,
        "Guildaccess=0",
        "HP=" + std::to_string(100 + 10 * c.level),
        "MP=" + std::to_string(20 + 5 * c.level),
        "SP=" + std::to_string(50 + 4 * c.level),
        "STR=8",
        "DEF=6",
        "SPEED=4",
        "MAGI=3",
        "POINTS=0",
        "ArmorSlot=0",
        "WeaponSlot=0",
        "HelmetSlot=0",
        "ShieldSlot=0",
        "Map=1",
        "X=15",
        "Y=15",
        "Dir=2",
    };
    // 24 inventory slots, each with its item number, value and durability keys, all zero.
    for (int i = 1; i <= 24; ++i) {
        const auto n = std::to_string(i);
        lines.push_back("InvItemNum" + n + "=0");
        lines.push_back("InvItemVal" + n + "=0");
        lines.push_back("InvItemDur" + n + "=0");
    }
    // Spell1 to Spell20, all zero.
    for (int i = 1; i <= 20; ++i) lines.push_back("Spell" + std::to_string(i) + "=0");
    return windowsText(lines);
}

// Every account gets exactly three CHAR sections: slots past the given characters are filled with
// an all-zero character with empty name and guild, and characters beyond the third are ignored. A
// one-character account thus has CHAR1 filled and CHAR2 and CHAR3 empty.
std::string accountFile(const char* login, const char* password, const std::vector<DemoCharacter>& characters) {
    std::string text = windowsText({"[GENERAL]", std::string("Login=") + login, std::string("Password=") + password});
    const DemoCharacter empty{"", 0, 0, 0, 0, 0, ""};
    for (int slot = 1; slot <= 3; ++slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        text += characterSection(slot, index < characters.size() ? characters[index] : empty);
    }
    return text;
}

// Marker lines where the script library inserts its code.
const std::string kCommandesTxt = windowsText({
    "' Commandes tap\xE9"
    "es par les joueurs",
    "Sub Commandes(Index)",
    "Dim TextSay",
    "TextSay = GetVar(\"Commandes.ini\", \"TEMP\", \"Text\" & Index)",
    "'##########BALISE TEXTSAY########",
    "Select Case LCase(Trim(TextSay))",
    "'##########BALISE LCASE########",
    "Case \"/aide\"",
    "Call PlayerMsg(Index, \"Commandes : /aide\", 15)",
    "End Select",
    "End Sub",
});

const std::string kCreationTxt = windowsText({
    "' Appel\xE9 \xE0 la cr\xE9"
    "ation d'un personnage",
    "Sub CreationDuPersonnage(Index)",
    "'##########BALISE CREATION########",
    "End Sub",
});

const std::string kMainTxt = windowsText({
    "' Script principal du serveur",
    "#include <Commandes.txt>",
    "#include <CreationDuPersonnage.txt>",
    "",
    "Sub JoinGame(index)",
    "Call GlobalMsg(GetPlayerName(index) & \" a rejoint le jeu !\", 7)",
    "End Sub",
});

// The engine's addresses for both programs' web buttons and the routines'
// banners; left empty, the buttons say where to set them.
const std::string kLinksIni = windowsText({
    "; Adresses du site et du forum du moteur (Site=https://..., Forum=https://...) : les boutons",
    "; des deux programmes les ouvrent, la routine de d\xE9s reprend le site dans son en-t\xEAte.",
    "[Liens]",
    "Site=",
    "Forum=",
});

// name is a path relative to the store's folder, with forward slashes; bytes are the file's exact
// content.
struct FileToWrite {
    std::string name;
    std::string bytes;
};

// The list is built anew on each call; the class files are appended after the fixed entries,
// numbered from 0.
std::vector<FileToWrite> demoFiles() {
    std::vector<FileToWrite> files = {
        {"Data.ini", kDataIni},
        {"VorkanEditeur.ini", kLinksIni},
        {"Messages.ini", kMessagesIni},
        {"Stats.ini", kStatsIni},
        {"Arrows.ini", kArrowsIni},
        {"Classes/info.ini", windowsText({"[INFO]", "MaxClasses=" + std::to_string(kClasses.size() - 1)})},
        {"accounts/Admin.ini", accountFile("Admin", "vorkan", {{"Gardien", 0, 0, 0, 90, 4, "Administration"}})},
        {"accounts/Lea.ini",
         accountFile("Lea", "soleil", {{"Lea", 1, 1, 3, 12, 0, "Les Veilleurs"}, {"Nox", 2, 0, 4, 5, 5, ""}})},
        {"accounts/tom.ini", accountFile("tom", "azerty", {{"Tomas", 2, 0, 5, 3, 0, ""}})},
        {"Scripts/main.txt", kMainTxt},
        {"Scripts/Commandes.txt", kCommandesTxt},
        {"Scripts/CreationDuPersonnage.txt", kCreationTxt},
        {"GFX/Sprites.bmp", art::drawCharacterSheet(kCharacterSprites, 32).bmpBytes()},
        {"GFX/BigSprites.bmp", art::drawBigSpriteSheet(6).bmpBytes()},
        {"GFX/Items.bmp", art::drawItemSheet(4).bmpBytes()},
        {"GFX/Spells.bmp", art::drawSpellSheet(6).bmpBytes()},
        {"GFX/Arrows.bmp", art::drawArrowSheet(6).bmpBytes()},
        {"maps/map1.dat", std::string(64, '\0')},
        // Sounds of spells 1 to 3, in a folder of their own and in any letter
        // case; the other spells' sounds are missing, as on many servers.
        {"Sons/Magic1.wav", art::toneWav(660, 250)},
        {"Sons/magic2.WAV", art::toneWav(440, 300)},
        {"Sons/Magic3.wav", art::toneWav(880, 200)},
    };
    for (std::size_t i = 0; i < kClasses.size(); ++i) {
        files.push_back({"Classes/class" + std::to_string(i) + ".ini", classFile(kClasses[i])});
    }
    return files;
}

// Created before any file so that every nested file's folder exists; the list also holds folders
// that no entry of demoFiles writes into.
const std::vector<const char*> kFolders = {"accounts", "Classes", "GFX",   "Items", "maps",
                                           "npcs",     "Scripts", "shops", "Sons",  "spells"};

}  // namespace

// The order matters: folders, then files, then records. Each step returns the first failing Status
// as it came, leaving whatever was written before it in place.
Status writeDemoServer(ServerStore& store) {
    for (const char* folder : kFolders) {
        if (auto created = store.createFolder(folder); !created) return created;
    }
    for (const auto& file : demoFiles()) {
        if (auto written = store.writeFile(file.name, file.bytes); !written) return written;
    }
    return writeDemoRecords(store);
}

}  // namespace vorkan::demo
