/*
 * Tests the data check rules on `CheckFixture`'s in-memory records and server facts. Each rule is
 * found by its French name, run on the fixture's data and facts, and its problems become lines
 * starting `Erreur :` or `Attention :`. Those lines are compared whole, so their order and wording
 * are part of what is checked. The fixture's counts give `MAX_ITEMS` 5, `MAX_NPCS` 12,
 * `MAX_SPELLS` 5 and `MAX_SHOPS` 2, with `MaxClasses` 2. The last test runs `checkData` over all
 * rules and also checks the summary and report text.
 */
#include <gtest/gtest.h>

#include "check_fixture.h"
#include "offline/items/item_details.h"

namespace vorkan::offline::check::test {
namespace {

using records::ItemRecord;
using records::NpcRecord;
using records::ShopRecord;
using records::SpellRecord;
using Lines = std::vector<std::string>;

// `ruleNamed` must return the address of the listed rule itself, not a copy. An unknown name gives
// null.
TEST(CheckRules, EveryRuleSaysWhatItChecksAndIsFoundByItsName) {
    ASSERT_FALSE(checkRules().empty());
    for (const auto& rule : checkRules()) {
        EXPECT_FALSE(rule.checks.empty()) << rule.name;
        EXPECT_EQ(ruleNamed(rule.name), &rule);
    }
    EXPECT_EQ(ruleNamed("Règle inconnue"), nullptr);
}

// The fixture lists items 1 to 5 at their full 243 bytes. Consecutive numbers beyond the count
// merge into one line naming a first and last file, as 7 and 8 do. A lone number such as 10 keeps
// the singular wording.
TEST(CheckRules, RecordFilesMissingBeyondTheCountUnreadableOrShort) {
    CheckFixture f;
    f.named<ItemRecord>(2, "Épée");
    f.named<ItemRecord>(4, "Arc");
    // Listed but with no bytes read is an error, since the record was not loaded.
    f.setFile<ItemRecord>(2, 0);  // listed, could not be read
    f.setFile<ItemRecord>(3, 0, false);
    // 100 of 243 bytes is only a warning.
    f.setFile<ItemRecord>(4, 100);  // short
    f.setFile<ItemRecord>(5, 0, false);
    // Item 6 stays unlisted, so 7 and 8 form one run while 10 stands alone.
    f.setFile<ItemRecord>(7, 243);
    f.setFile<ItemRecord>(8, 243);
    f.setFile<ItemRecord>(10, 243);
    // A missing or non-folder record folder gives one error for the kind. There are no lines for
    // its numbers even though the fixture lists them.
    f.facts.filesOf(RecordKind::Npcs).folder = FolderState::Missing;
    f.facts.filesOf(RecordKind::Spells).folder = FolderState::NotAFolder;
    // No shop file at all: one line for the run, however long.
    f.facts.filesOf(RecordKind::Shops).numbers.clear();
    EXPECT_EQ(
        f.linesOf("Fichiers des enregistrements"),
        (Lines{"Erreur : Objet 2 « Épée » : le fichier « Items\\Item2.dat » n'a pas été chargé (illisible, ou "
               "ajouté depuis le chargement)",
               "Attention : Objet 4 « Arc » : le fichier « Items\\Item4.dat » est incomplet (100 octets sur 243)",
               "Attention : Objet 3 : le fichier « Items\\Item3.dat » est absent (MAX_ITEMS = 5)",
               "Attention : Objet 5 : le fichier « Items\\Item5.dat » est absent (MAX_ITEMS = 5)",
               "Attention : Objet 7 : les fichiers « Items\\Item7.dat » à « Items\\Item8.dat » dépassent "
               "MAX_ITEMS = 5 : jamais chargés",
               "Attention : Objet 10 : le fichier « Items\\Item10.dat » dépasse MAX_ITEMS = 5 : jamais chargé",
               "Erreur : NPC : le dossier « npcs » est absent : aucun enregistrement n'est chargé (MAX_NPCS = 12)",
               "Erreur : Sorts : « spells » n'est pas un dossier : aucun enregistrement n'est chargé "
               "(MAX_SPELLS = 5)",
               "Attention : Magasin 1 : les fichiers « shops\\shop1.dat » à « shops\\shop2.dat » sont absents "
               "(MAX_SHOPS = 2)"}));
}

// A name taken by a folder, a pipe or a link leading nowhere is there and
// unusable: an error, not an absent file; what names that record says so.
TEST(CheckRules, RecordNamesTakenByWhatIsNoFileAreErrors) {
    // Spell 2 is not listed, but a non-file holds its name, so it is an error rather than absent.
    // Item 4's file exists on disk in other letter case, and the message quotes that spelling.
    CheckFixture f;
    f.setFile<SpellRecord>(2, 0, false);
    f.facts.filesOf(RecordKind::Spells).nonFiles = {{2, "spells\\spells2.dat"}};
    f.setFile<SpellRecord>(3, 0);  // listed, could not be read
    f.setFile<SpellRecord>(4, 0, false);
    f.setFile<ItemRecord>(4, 100);
    f.facts.filesOf(RecordKind::Items).spelled = {{4, "Items\\ITEM4.DAT"}};
    f.named<ItemRecord>(4, "Arc");
    EXPECT_EQ(f.linesOf("Fichiers des enregistrements"),
              (Lines{"Attention : Objet 4 « Arc » : le fichier « Items\\ITEM4.DAT » est incomplet (100 octets sur 243)",
                     "Erreur : Sort 2 : « spells\\spells2.dat » n'est pas un fichier (un dossier, un tube ou un lien "
                     "sans cible) : l'enregistrement n'est pas chargé",
                     "Erreur : Sort 3 : le fichier « spells\\spells3.dat » n'a pas été chargé (illisible, ou ajouté "
                     "depuis le chargement)",
                     "Attention : Sort 4 : le fichier « spells\\spells4.dat » est absent (MAX_SPELLS = 5)"}));

    // Type 14 makes `Data1` the spell taught. Each reason the spell is not loaded carries through
    // into the scroll's own line.
    auto& scroll = f.named<ItemRecord>(1, "Parchemin");
    scroll.Type = 14;
    const std::pair<std::int32_t, const char*> cases[] = {
        {2,
         "Erreur : Objet 1 « Parchemin » : le sort appris (2) n'est pas chargé : « spells\\spells2.dat » n'est pas "
         "un fichier"},
        {3,
         "Erreur : Objet 1 « Parchemin » : le sort appris (3) n'est pas chargé : le fichier "
         "« spells\\spells3.dat » n'a pas pu être lu"},
        {4,
         "Erreur : Objet 1 « Parchemin » : le sort appris (4) n'existe pas : pas de fichier "
         "« spells\\spells4.dat »"},
    };
    for (const auto& [spell, expected] : cases) {
        scroll.Data1 = spell;
        EXPECT_EQ(f.linesOf("Objet → sort"), Lines{expected}) << spell;
    }
}

// "Items" as a file loads no item: one line says so, not one per number naming an item.
TEST(CheckRules, ARecordFolderThatCannotBeReadIsSaidOnce) {
    // With `Items` unreadable, references to items within the count stay silent: the shop's first
    // aisle, the golem's weapon 2 and the wolf's drop 3.
    CheckFixture f;
    auto& items = f.facts.filesOf(RecordKind::Items);
    items.folder = FolderState::NotAFolder;
    items.numbers.clear();
    for (std::int32_t n = 1; n <= 5; ++n) f.setFile<ItemRecord>(n, 0, false);
    auto& shop = f.named<ShopRecord>(1, "Bazar");
    // Every slot of the first aisle names item 1, within the count, so no line comes from it.
    for (auto& slot : shop.Rayons[0].Slots) slot = {1, 1, 2, 1};
    f.named<NpcRecord>(1, "Golem").ArmeRequise = 2;
    f.named<NpcRecord>(2, "Loup").Objets[0] = {3, 1, 1};
    shop.Rayons[1].Slots[0] = {9, 1, 0, 0};
    EXPECT_EQ(f.linesOf("Fichiers des enregistrements"),
              Lines{"Erreur : Objets : « Items » n'est pas un dossier : aucun enregistrement n'est chargé "
                    "(MAX_ITEMS = 5)"});
    EXPECT_EQ(f.linesOf("NPC → arme requise"), Lines{});
    EXPECT_EQ(f.linesOf("NPC → objets lâchés"), Lines{});
    // A number beyond the count is wrong whatever the folder holds.
    EXPECT_EQ(f.linesOf("Magasin → objets"),
              Lines{"Erreur : Magasin 1 « Bazar » : l'objet donné du rayon « Boucliers », case 1 (9) n'existe pas "
                    "(MAX_ITEMS = 5)"});
}

// Without counts, one error explains that nothing loads. A `dataIniProblem`, when set, replaces
// that generic sentence.
TEST(CheckRules, ADataIniThatGivesNoCountIsAnError) {
    CheckFixture f;
    f.data.settings.countsGiven = false;
    EXPECT_EQ(f.linesOf("Nombres de Data.ini"),
              Lines{"Erreur : Dossier du serveur : « Data.ini » ne donne aucun nombre d'enregistrements (MAX_ITEMS, "
                    "MAX_NPCS, MAX_SPELLS, MAX_SHOPS de la section [MAX]) : aucun enregistrement n'est chargé"});
    f.data.settings.dataIniProblem = "Impossible de lire « /srv/Data.ini »";
    EXPECT_EQ(f.linesOf("Nombres de Data.ini"),
              Lines{"Erreur : Dossier du serveur : Impossible de lire « /srv/Data.ini » : aucun enregistrement n'est "
                    "chargé"});
}

// MaxClasses unknown or missing is named once, not behind every class it hides.
TEST(CheckRules, AClassInfoNotReadOrWithoutMaxClassesIsNamedOnce) {
    // Sword class 2 lies within `MaxClasses` 2. While `info.ini` cannot be read, only the
    // `Classes` rule speaks and `Objet → classe` stays silent.
    CheckFixture f;
    auto& sword = f.named<ItemRecord>(1, "Épée");
    sword.Type = 1;
    sword.ClassReq = 2;
    f.data.settings.classInfoProblem = "Impossible de lire « /srv/Classes/info.ini »";
    EXPECT_EQ(f.linesOf("Classes"),
              Lines{"Erreur : Dossier du serveur : Impossible de lire « /srv/Classes/info.ini » : les classes requises "
                    "ne sont pas vérifiées"});
    EXPECT_EQ(f.linesOf("Objet → classe"), Lines{});

    f.data.settings.classInfoProblem.clear();
    f.data.settings.maxClassesGiven = false;
    f.data.settings.maxClasses = 0;
    // With no `MaxClasses`, the count falls to 0, so class 2 is now reported by `Objet → classe`.
    // The `Classes` warning's wording depends on whether `info.ini` exists.
    f.facts.classInfoPresent = false;
    EXPECT_EQ(f.linesOf("Classes"),
              Lines{"Attention : Dossier du serveur : le fichier « Classes\\info.ini » est absent : MaxClasses compte "
                    "pour 0, seule la classe 0 existe"});
    EXPECT_EQ(f.linesOf("Objet → classe").size(), 1u);
    f.facts.classInfoPresent = true;
    EXPECT_EQ(f.linesOf("Classes"),
              Lines{"Attention : Dossier du serveur : « Classes\\info.ini » ne donne pas MaxClasses (section [INFO]) : "
                    "MaxClasses compte pour 0, seule la classe 0 existe"});
    // No class beyond 0 named: nothing to say.
    sword.ClassReq = 0;
    EXPECT_EQ(f.linesOf("Classes"), Lines{});
}

// The check and the item editor agree on the fields a type uses: a class or
// an access level is checked only where the editor shows its box.
TEST(CheckRules, AnItemIsCheckedOnlyForTheFieldsItsTypeUses) {
    // `ClassReq` 7 exceeds `MaxClasses` and `AccessReq` 9 is out of range. For each type 0 to 20,
    // both are flagged exactly when `itemGroupsOf` shows the requirements group for that type.
    CheckFixture f;
    for (std::int32_t type = 0; type <= 20; ++type) {
        auto& item = f.named<ItemRecord>(1, "Objet");
        item.Type = static_cast<std::uint8_t>(type);
        item.ClassReq = 7;
        item.AccessReq = 9;
        const bool shown = itemGroupsOf(type)[static_cast<std::size_t>(ItemGroup::Requirements)];
        EXPECT_EQ(f.linesOf("Objet → classe").size(), shown ? 1u : 0u) << type;
        bool accessFlagged = false;
        for (const auto& line : f.linesOf("Valeurs hors plage")) accessFlagged |= line.find("AccessReq") != line.npos;
        EXPECT_EQ(accessFlagged, shown) << type;
    }
}

// Three bows point to projectile 4, which has no section, yet the unreadable `Arrows.ini` gives a
// single line.
TEST(CheckRules, AnArrowsIniThatCannotBeReadIsSaidOnce) {
    CheckFixture f;
    f.facts.arrowsFile.problem = "Impossible de lire « /srv/Arrows.ini »";
    for (std::int32_t n = 1; n <= 3; ++n) {
        auto& bow = f.named<ItemRecord>(n, "Arc");
        bow.Type = 1;
        bow.Data3 = 4;
    }
    EXPECT_EQ(
        f.linesOf("Objet → projectile"),
        Lines{"Erreur : Dossier du serveur : Impossible de lire « /srv/Arrows.ini » : les projectiles ne sont pas "
              "vérifiés"});
}

// A count of 0 expects no file, so a missing folder is fine.
TEST(CheckRules, AMissingFolderWithNothingToLoadIsNoProblem) {
    CheckFixture f;
    f.data.settings.counts[RecordKind::Shops] = 0;
    f.facts.filesOf(RecordKind::Shops).folder = FolderState::Missing;
    f.facts.filesOf(RecordKind::Shops).numbers.clear();
    EXPECT_EQ(f.linesOf("Fichiers des enregistrements"), Lines{});
}

// Notices gathered while the counts were read come back as warnings, text unchanged.
TEST(CheckRules, CountsCutAtStartUpAreReported) {
    CheckFixture f;
    f.data.settings.notices = {"MAX_ITEMS = 99999 ramené à 32767"};
    EXPECT_EQ(f.linesOf("Nombres de Data.ini"),
              Lines{"Attention : Dossier du serveur : MAX_ITEMS = 99999 ramené à 32767"});
}

// The fixture lists and sizes every spell 1 to 5, so spell 3 has a file but no name. 0 and 6 fall
// outside 1 to 5, and 2 has no file.
TEST(CheckRules, AScrollNamesASpellThatExists) {
    CheckFixture f;
    f.named<SpellRecord>(1, "Soin");
    f.setFile<SpellRecord>(2, 0, false);  // "Sort inexistant"
    // Spell 3 has a file but a blank name.
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, nullptr},
        {0, "Erreur : Objet 1 « Parchemin » : le sort appris (0) n'existe pas (MAX_SPELLS = 5)"},
        {6, "Erreur : Objet 1 « Parchemin » : le sort appris (6) n'existe pas (MAX_SPELLS = 5)"},
        {2,
         "Erreur : Objet 1 « Parchemin » : le sort appris (2) n'existe pas : pas de fichier « spells\\spells2.dat »"},
        {3, "Attention : Objet 1 « Parchemin » : le sort appris (3) est un enregistrement vide"},
    };
    for (const auto& [spell, expected] : cases) {
        auto& scroll = f.named<ItemRecord>(1, "Parchemin");
        scroll.Type = 14;
        scroll.Data1 = spell;
        EXPECT_EQ(f.linesOf("Objet → sort"), expected ? Lines{expected} : Lines{}) << spell;
    }
    // Data1 of another type is no spell.
    f.named<ItemRecord>(1, "Épée").Type = 1;
    // Type 1 does not teach a spell, so `Data1` is not checked.
    EXPECT_EQ(f.linesOf("Objet → sort"), Lines{});
}

// Class 1 has no file. For items, -1 and 0 pass as values that name no class. 3 lies above
// `MaxClasses` 2 and -2 below the range.
TEST(CheckRules, ClassRequirementsOfItemsAndSpells) {
    CheckFixture f;
    f.facts.classFiles = {0, 2};
    const std::pair<std::int32_t, const char*> itemCases[] = {
        {-1, nullptr},
        {0, nullptr},
        {2, nullptr},
        {3, "Erreur : Objet 1 « Arc » : la classe requise (3) n'existe pas (MaxClasses = 2)"},
        {-2, "Erreur : Objet 1 « Arc » : la classe requise (-2) n'existe pas (MaxClasses = 2)"},
        {1, "Erreur : Objet 1 « Arc » : la classe requise (1) n'a pas de fichier « Classes\\class1.ini »"},
    };
    for (const auto& [classReq, expected] : itemCases) {
        auto& bow = f.named<ItemRecord>(1, "Arc");
        bow.Type = 1;
        bow.ClassReq = classReq;
        EXPECT_EQ(f.linesOf("Objet → classe"), expected ? Lines{expected} : Lines{}) << classReq;
    }
    // A spell counts from 1: 0 is no class, k is class k - 1.
    const std::pair<std::int32_t, const char*> spellCases[] = {
        {0, nullptr},
        {3, nullptr},
        {4, "Erreur : Sort 1 « Feu » : la classe requise (4, la classe 3) n'existe pas (MaxClasses = 2)"},
        {-1, "Erreur : Sort 1 « Feu » : la classe requise (-1, la classe -2) n'existe pas (MaxClasses = 2)"},
        {2, "Erreur : Sort 1 « Feu » : la classe requise (2, la classe 1) n'a pas de fichier « Classes\\class1.ini »"},
    };
    // For example, spell value 4 means class 3, above 2, and value 2 means class 1, which has no
    // file.
    for (const auto& [classReq, expected] : spellCases) {
        f.named<SpellRecord>(1, "Feu").ClassReq = classReq;
        EXPECT_EQ(f.linesOf("Sort → classe"), expected ? Lines{expected} : Lines{}) << classReq;
    }
}

// The fixture's `Arrows.ini` names only `Arrow1`, and 0 is not checked. Types 1 and 19 use
// `Data3`, and -1 is looked up as section `Arrow-1`.
TEST(CheckRules, ProjectilesOfWeaponsAndArmourAreNamedInArrowsIni) {
    CheckFixture f;
    const std::tuple<std::uint8_t, std::int32_t, const char*> cases[] = {
        {1, 1, nullptr},
        {1, 0, nullptr},
        {6, 2, nullptr},  // a potion's Data3 is not used
        {1, 2,
         "Erreur : Objet 1 « Arc » : le projectile (2) n'existe pas : pas de nom dans la section « Arrow2 » de "
         "« Arrows.ini »"},
        {19, -1,
         "Erreur : Objet 1 « Arc » : le projectile (-1) n'existe pas : pas de nom dans la section « Arrow-1 » de "
         "« Arrows.ini »"},
    };
    for (const auto& [type, projectile, expected] : cases) {
        auto& bow = f.named<ItemRecord>(1, "Arc");
        bow.Type = type;
        bow.Data3 = projectile;
        EXPECT_EQ(f.linesOf("Objet → projectile"), expected ? Lines{expected} : Lines{}) << projectile;
    }
}

// Each drop is item, quantity, chance as 1 in N, and lines number drops from 1. NPC 12 equals
// `MAX_NPCS`, the last valid number. Drop 6 breaks two rules and gets two lines.
TEST(CheckRules, NpcDropsNameItemsInQuantitiesTheEditorOffers) {
    CheckFixture f;
    f.named<ItemRecord>(1, "Or");
    auto& hermit = f.named<NpcRecord>(12, "Ermite");
    hermit.Objets[0] = {1, 5, 2};
    hermit.Objets[2] = {900, 1, 10};
    hermit.Objets[4] = {1, 0, 1};
    hermit.Objets[5] = {1, 1001, 0};
    hermit.Objets[6] = {0, -4, 0};  // no drop: its other numbers do not count
    EXPECT_EQ(f.linesOf("NPC → objets lâchés"),
              (Lines{"Erreur : NPC 12 « Ermite » : l'objet lâché n°3 (900) n'existe pas (MAX_ITEMS = 5)",
                     "Attention : NPC 12 « Ermite » : la quantité de l'objet lâché n°5 (0) est hors de la plage de "
                     "l'éditeur (1 à 1000)",
                     "Attention : NPC 12 « Ermite » : la quantité de l'objet lâché n°6 (1001) est hors de la plage de "
                     "l'éditeur (1 à 1000)",
                     "Attention : NPC 12 « Ermite » : la chance de l'objet lâché n°6 (1 sur 0) est impossible"}));
}

TEST(CheckRules, TheRequiredWeaponExistsAndIsAWeapon) {
    CheckFixture f;
    f.named<ItemRecord>(1, "Hache").Type = 2;
    f.named<ItemRecord>(2, "Casque").Type = 4;
    // Type 2 counts as a weapon and type 4 does not. 0 requires no weapon.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, nullptr},
        {1, nullptr},
        {2, "Attention : NPC 1 « Golem » : l'arme requise (2) « Casque » n'est pas une arme"},
        {9, "Erreur : NPC 1 « Golem » : l'arme requise (9) n'existe pas (MAX_ITEMS = 5)"},
    };
    for (const auto& [weapon, expected] : cases) {
        f.named<NpcRecord>(1, "Golem").ArmeRequise = weapon;
        EXPECT_EQ(f.linesOf("NPC → arme requise"), expected ? Lines{expected} : Lines{}) << weapon;
    }
}

// A slot is given item, given quantity, received item, received quantity, and lines number aisles
// by name and slots from 1. An all-zero slot is empty and silent.
TEST(CheckRules, ShopSlotsTradeItemsThatExistInPositiveQuantities) {
    CheckFixture f;
    f.named<ItemRecord>(1, "Or");
    auto& shop = f.named<ShopRecord>(2, "Bazar");
    shop.Rayons[0].Slots[0] = {1, 10, 1, 1};
    shop.Rayons[0].Slots[4] = {9, 10, 1, 1};
    shop.Rayons[5].Slots[65] = {1, -3, 1, 0};
    shop.Rayons[2].Slots[1] = {0, 0, 0, 0};
    EXPECT_EQ(f.linesOf("Magasin → objets"),
              (Lines{"Erreur : Magasin 2 « Bazar » : l'objet donné du rayon « Armes », case 5 (9) n'existe pas "
                     "(MAX_ITEMS = 5)",
                     "Attention : Magasin 2 « Bazar » : la quantité donnée du rayon « Autres », case 66 (-3) est "
                     "négative",
                     "Attention : Magasin 2 « Bazar » : la quantité reçue du rayon « Autres », case 66 (0) est nulle "
                     "pour un objet"}));
}

// A 192 × 64 sheet of 32-pixel icons holds 6 × 2 cells, icons 0 to 11.
TEST(CheckRules, ItemIconsLieInTheItemSheet) {
    CheckFixture f;
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, nullptr},
        {11, nullptr},
        {12, "Erreur : Objet 1 « Anneau » : l'icône (12) est hors de la planche « GFX/Items.bmp » (192 × 64 pixels)"},
        {-1, "Erreur : Objet 1 « Anneau » : l'icône (-1) est hors de la planche « GFX/Items.bmp » (192 × 64 pixels)"},
    };
    for (const auto& [pic, expected] : cases) {
        f.named<ItemRecord>(1, "Anneau").Pic = pic;
        EXPECT_EQ(f.linesOf("Icônes des objets"), expected ? Lines{expected} : Lines{}) << pic;
    }
    // Without the sheet, one line says that no icon was checked.
    f.named<ItemRecord>(2, "Bague").Pic = 40;
    // With no sheet size, one folder-level error replaces every per-item check, so item 2's icon
    // 40 is not reported.
    f.facts.sheet(SheetFile::Items) = {"GFX/Items.bmp", std::nullopt, "la planche « GFX/Items.bmp » est absente"};
    EXPECT_EQ(f.linesOf("Icônes des objets"),
              Lines{"Erreur : Dossier du serveur : la planche « GFX/Items.bmp » est absente : les icônes des objets ne "
                    "sont pas vérifiées"});
}

// `Big` 0 picks `Sprites.bmp` and 1 picks `BigSprites.bmp`. The fixture sizes allow sprites 0 to 4
// and big sprites 0 to 2.
TEST(CheckRules, NpcSpritesLieInTheSheetThatBigChooses) {
    CheckFixture f;
    const std::tuple<std::int32_t, std::int32_t, const char*> cases[] = {
        {0, 4, nullptr},
        {0, 5, "Erreur : NPC 1 « Loup » : le sprite (5) est hors de la planche « GFX/Sprites.bmp » (128 × 160 pixels)"},
        {1, 2, nullptr},
        {1, 3,
         "Erreur : NPC 1 « Loup » : le grand sprite (3) est hors de la planche « GFX/BigSprites.bmp » (256 × 192 "
         "pixels)"},
    };
    for (const auto& [big, sprite, expected] : cases) {
        auto& wolf = f.named<NpcRecord>(1, "Loup");
        wolf.Big = big;
        wolf.Sprite = sprite;
        EXPECT_EQ(f.linesOf("Sprites des NPC"), expected ? Lines{expected} : Lines{}) << big << " " << sprite;
    }
    // With 64-pixel cells sprite 0 starts above the sheet.
    auto& wolf = f.named<NpcRecord>(1, "Loup");
    wolf.Big = 0;
    wolf.Sprite = 0;
    f.data.spriteHeight = 64;
    EXPECT_EQ(f.linesOf("Sprites des NPC").size(), 1u);
    // A sprite size the editor does not know draws no character sprite: nothing to check.
    f.data.spriteHeight = 0;
    EXPECT_EQ(f.linesOf("Sprites des NPC"), Lines{});
}

// A 384-pixel row holds 12 frames of 32 pixels and 96 pixels give rows 0 to 2. Values 0 and below
// are not checked.
TEST(CheckRules, SpellAnimationsHaveTheirTwelveFramesInTheSheet) {
    CheckFixture f;
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, nullptr},
        {-3, nullptr},
        {2, nullptr},
        {3,
         "Erreur : Sort 1 « Feu » : l'animation (3, 12 images) dépasse la planche « GFX/Spells.bmp » (384 × 96 "
         "pixels)"},
    };
    for (const auto& [anim, expected] : cases) {
        f.named<SpellRecord>(1, "Feu").Anim = anim;
        EXPECT_EQ(f.linesOf("Animations des sorts"), expected ? Lines{expected} : Lines{}) << anim;
    }
    f.named<SpellRecord>(1, "Feu").Anim = 1;
    // At 352 pixels wide only 11 frames fit, so even animation 1 fails.
    f.facts.sheet(SheetFile::Spells).size = SheetSize{352, 96};
    EXPECT_EQ(f.linesOf("Animations des sorts").size(), 1u);
}

// The fixture's sound folder holds `magic1.wav` in lower case, yet `Magic1.wav` is found. 0 means
// no sound.
TEST(CheckRules, SpellSoundsAreFoundInAnyLetterCase) {
    CheckFixture f;
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, nullptr},
        {1, nullptr},
        {2,
         "Attention : Sort 1 « Feu » : le son (2) « Magic2.wav » est introuvable dans le dossier du serveur et ses "
         "dossiers"},
    };
    for (const auto& [sound, expected] : cases) {
        f.named<SpellRecord>(1, "Feu").Son = sound;
        EXPECT_EQ(f.linesOf("Sons des sorts"), expected ? Lines{expected} : Lines{}) << sound;
    }
}

// `Rarete` 3 and spell `Type` 7 sit inside their ranges and give no line. The `NivReq` bound comes
// from `maxLevel`.
TEST(CheckRules, ValuesOutsideTheEditorsRangesAreWarnings) {
    CheckFixture f;
    auto& item = f.named<ItemRecord>(1, "Anneau");
    item.Type = 20;
    item.Rarete = 3;
    auto& npc = f.named<NpcRecord>(1, "Loup");
    npc.Vision = 31;
    npc.Apparition = -1;
    auto& spell = f.named<SpellRecord>(1, "Feu");
    spell.Type = 7;
    spell.Cycle = 0;
    spell.NivReq = 51;  // MAX_LEVEL is 50
    EXPECT_EQ(f.linesOf("Valeurs hors plage"),
              (Lines{"Attention : Objet 1 « Anneau » : Type (20) est hors de la plage prévue (1 à 19)",
                     "Attention : NPC 1 « Loup » : Vision (31) est hors de la plage prévue (0 à 30)",
                     "Attention : NPC 1 « Loup » : Apparition (-1) est hors de la plage prévue (0 ou plus)",
                     "Attention : Sort 1 « Feu » : NivReq (51) est hors de la plage prévue (0 à 50)",
                     "Attention : Sort 1 « Feu » : Cycle (0) est hors de la plage prévue (1 à 10)"}));
}

// A name of NUL bytes or spaces, or a record without a file, is skipped, although drop item 900
// would otherwise be an error.
TEST(CheckRules, BlankRecordsAndRecordsWithoutAFileAreNotChecked) {
    CheckFixture f;
    recordsOf<NpcRecord>(f.data).edit(1).Objets[0] = {900, 1, 1};  // name of NUL bytes
    f.named<NpcRecord>(2, "    ").Objets[0] = {900, 1, 1};
    f.named<NpcRecord>(3, "NPC inexistant").Objets[0] = {900, 1, 1};
    f.setFile<NpcRecord>(3, 0, false);
    EXPECT_EQ(f.linesOf("NPC → objets lâchés"), Lines{});
}

// Folder-level problems come first, then records kind by kind. The scroll's `ClassReq` -1 and
// spell 1 give nothing. Spell 1's `Type` and `Cycle`, left at 0, add two warnings.
TEST(DataCheck, ReportsTheServerFolderFirstThenEachKindByRecord) {
    CheckFixture f;
    f.named<SpellRecord>(1, "Feu").Son = 2;
    auto& scroll = f.named<ItemRecord>(3, "Parchemin");
    scroll.Type = 14;
    scroll.Data1 = 1;
    scroll.ClassReq = -1;
    f.named<ItemRecord>(1, "Épée").Type = 1;
    f.named<ItemRecord>(1, "Épée").ClassReq = 7;
    f.facts.sheet(SheetFile::Items) = {"GFX/Items.bmp", std::nullopt, "la planche « GFX/Items.bmp » est absente"};
    const auto problems = checkData(f.data, f.facts);
    EXPECT_EQ(CheckFixture::linesIn(problems),
              (Lines{"Erreur : Dossier du serveur : la planche « GFX/Items.bmp » est absente : les icônes des objets "
                     "ne sont pas vérifiées",
                     "Erreur : Objet 1 « Épée » : la classe requise (7) n'existe pas (MaxClasses = 2)",
                     "Attention : Sort 1 « Feu » : le son (2) « Magic2.wav » est introuvable dans le dossier du "
                     "serveur et ses dossiers",
                     "Attention : Sort 1 « Feu » : Type (0) est hors de la plage prévue (1 à 7)",
                     "Attention : Sort 1 « Feu » : Cycle (0) est hors de la plage prévue (1 à 10)"}));
    EXPECT_EQ(summaryText(problems), "5 problèmes : 2 erreurs, 3 avertissements");
    // `reportText` writes one line per problem, then the summary line, each ending in a newline.
    EXPECT_EQ(reportText({problems[1]}),
              "Erreur : Objet 1 « Épée » : la classe requise (7) n'existe pas (MaxClasses = 2)\n"
              "1 problème : 1 erreur, 0 avertissement\n");
    EXPECT_EQ(reportText({}), std::string(kNoProblemText) + "\n");
}

}  // namespace
}  // namespace vorkan::offline::check::test
