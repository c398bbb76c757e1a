/*
 * Defines the offline data checks. Each rule in kRules reads the loaded records and facts gathered
 * from the server folder, and appends problems: kind, record number, shown name, severity, a
 * French text and an optional shop slot. Most rules visit only used records, those read from a
 * file and not blank. They test the numbers that name other records, classes, projectiles, sheet
 * pictures and sounds, or compare fields with the editors' ranges. A cause that blocks a whole
 * check is reported once, by one rule, and the other rules stay silent about it; such causes
 * include an unreadable folder, sheet, info.ini or arrows file. checkRules and ruleNamed give
 * access to the table.
 */
#include "offline/check/check_rules.h"

#include <limits>
#include <optional>
#include <utility>

#include "offline/data/sheet_cells.h"
#include "offline/npcs/npc_sprite.h"
#include "offline/shops/shop_grid.h"
#include "offline/spells/spell_values.h"
#include "server/access_levels.h"
#include "server/classes.h"
#include "server/item_types.h"
#include "server/projectiles.h"
#include "store/cp1252.h"
#include "store/server_store.h"

namespace vorkan::offline::check {
namespace {

using records::ItemRecord;
using records::NpcRecord;
using records::ShopRecord;
using records::SpellRecord;

// The preview plays frames 0 to 11 of an animation's row.
constexpr std::int64_t kAnimationFrames = 12;
// Side in pixels of one animation frame. A row of 12 frames is therefore 384 pixels wide and 32
// high.
constexpr std::int64_t kSpellCell = 32;
namespace item_type = server::item_type;

// A stored name without its padding, UTF-8; empty for a blank one, NUL
// bytes counting as padding.
std::string shownName(std::string_view stored) {
    // The explicit length 2 puts the NUL into the set; a plain literal would end before it. "
    // Sword \0\0" becomes "Sword", and a name made only of spaces and NULs gives npos and so an
    // empty result.
    constexpr std::string_view kPadding(" \0", 2);
    const auto end = stored.find_last_not_of(kPadding);
    if (end == std::string_view::npos) return {};
    const auto begin = stored.find_first_not_of(kPadding);
    // begin cannot be npos here, because end already found a character that is not padding.
    return cp1252ToUtf8(stored.substr(begin, end + 1 - begin));
}

std::string number(std::int64_t value) {
    return std::to_string(value);
}

template <class Record>
std::string countText() {
    // The count key of the record kind, used in texts such as "<key> = 500".
    return std::string(KindTraits<Record>::countKey);
}

template <class Record>
void addProblem(DataProblems& problems, std::int32_t n, const Record& record, Severity severity, std::string text,
                std::optional<SlotAddress> slot = std::nullopt) {
    // The shown name comes from Nom with its padding removed. A slot is passed only by the shop
    // checks.
    problems.push_back({KindTraits<Record>::kind, n, shownName(record.Nom.view()), severity, std::move(text), slot});
}

void addGeneral(DataProblems& problems, std::optional<RecordKind> kind, Severity severity, std::string text) {
    // Number 0 and an empty name mark a problem tied to no record. A null kind marks one tied to
    // no kind at all, such as Data.ini itself.
    problems.push_back({kind, 0, {}, severity, std::move(text), std::nullopt});
}

template <class Record>
bool loadedFromFile(const CheckInput& input, std::int64_t n) {
    const auto& onDisk = fingerprintsOf<Record>(input.data);
    return n >= 0 && static_cast<std::size_t>(n) < onDisk.size() && onDisk[static_cast<std::size_t>(n)].present;
}

// Records read from a file and not blank: those the server uses.
template <class Record, class Visit>
void forEachUsedRecord(const CheckInput& input, Visit visit) {
    // The loop stops at the first number with no record, so later numbers are not visited even
    // when the count is larger.
    const auto& records = recordsOf<Record>(input.data);
    const auto count = countOf<Record>(input.data);
    for (std::int32_t n = 1; n <= count; ++n) {
        const auto* record = recordAt(records, n);
        if (!record) break;
        // A record that is not loaded is skipped without a word here: checkRecordFiles reports its
        // file.
        if (!loadedFromFile<Record>(input, n) || shownName(record->Nom.view()).empty()) continue;
        visit(n, *record);
    }
}

// A severity with the end of a sentence. addVerdict puts the field name and its value in front of
// the text.
struct Verdict {
    Severity severity;
    std::string text;
};

// What is wrong with `n` as the number of a record of kind Target.
template <class Target>
std::optional<Verdict> referenceVerdict(const CheckInput& input, std::int64_t n) {
    // The checks run in order: range, folder state, file loaded, blank name. Record numbers start
    // at 1, so 0 and negative values fail the first test.
    const auto count = countOf<Target>(input.data);
    if (n < 1 || n > count)
        return Verdict{Severity::Error, "n'existe pas (" + countText<Target>() + " = " + number(count) + ")"};
    const auto& files = input.facts.filesOf(KindTraits<Target>::kind);
    // A record folder that cannot be read is said once, by the record files' rule.
    if (files.folder != FolderState::Folder) return std::nullopt;
    if (!loadedFromFile<Target>(input, n)) {
        // n lies within 1..count here, so the narrowing keeps its value.
        const auto record = static_cast<std::int32_t>(n);
        // There are three reasons a number in range is not loaded: something there is not a file,
        // a file exists but could not be read, or no file exists at all.
        if (const auto nonFile = files.nonFiles.find(record); nonFile != files.nonFiles.end())
            return Verdict{Severity::Error,
                           "n'est pas chargé : " + inQuotes(nonFile->second) + " n'est pas un fichier"};
        if (files.numbers.count(record))
            return Verdict{Severity::Error,
                           "n'est pas chargé : le fichier " + inQuotes(files.fileName(record)) + " n'a pas pu être lu"};
        return Verdict{Severity::Error, "n'existe pas : pas de fichier " + inQuotes(files.fileName(record))};
    }
    // A loaded record with a blank name exists but holds nothing, so this is only a Warning.
    const auto* target = recordAt(recordsOf<Target>(input.data), n);
    if (!target || shownName(target->Nom.view()).empty())
        return Verdict{Severity::Warning, "est un enregistrement vide"};
    return std::nullopt;
}

// Classes count from 0, unlike records: 0..maxClasses are valid. With maxClasses 3, class 3 passes
// the range test and class 4 is an Error.
std::optional<Verdict> classVerdict(const CheckInput& input, std::int64_t classNumber) {
    // Without info.ini read, MaxClasses is not known: the classes rule says so once.
    if (!input.data.settings.classInfoProblem.empty()) return std::nullopt;
    const auto maxClasses = input.data.settings.maxClasses;
    if (classNumber < 0 || classNumber > maxClasses) {
        return Verdict{Severity::Error, "n'existe pas (MaxClasses = " + number(maxClasses) + ")"};
    }
    // A class number within the range must also have its own file among the class files found.
    if (!input.facts.classFiles.count(static_cast<std::int32_t>(classNumber))) {
        return Verdict{Severity::Error,
                       "n'a pas de fichier " + inQuotes(server::classFileName(static_cast<std::int32_t>(classNumber)))};
    }
    return std::nullopt;
}

// "l'objet lâché n°3 (900) n'existe pas (MAX_ITEMS = 500)".
template <class Record>
void addVerdict(DataProblems& problems, std::int32_t n, const Record& record, std::string_view what, std::int64_t value,
                const std::optional<Verdict>& verdict, std::optional<SlotAddress> slot = std::nullopt) {
    // Nothing is added without a verdict. The text reads: what, the value in parentheses, then the
    // verdict's text.
    if (!verdict) return;
    addProblem(problems, n, record, verdict->severity, std::string(what) + " (" + number(value) + ") " + verdict->text,
               slot);
}

// --- Record files ---------------------------------------------------------

// Calls `visit(first, last)` for each run of consecutive numbers in `numbers`.
template <class Visit>
void forEachRun(const std::vector<std::int32_t>& numbers, Visit visit) {
    // Only neighbours in vector order are joined, so the numbers must be ascending to merge.
    // {3,4,5,9} gives visit(3,5) and visit(9,9).
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        visit(numbers[i], numbers[j]);
        i = j + 1;
    }
}

// Singular for one file and plural for a run; the caller adds the matching verb.
std::string filesText(const RecordFiles& files, std::int32_t first, std::int32_t last) {
    if (first == last) return "le fichier " + inQuotes(files.fileName(first));
    return "les fichiers " + inQuotes(files.fileName(first)) + " à " + inQuotes(files.fileName(last));
}

// For each number 1..count this reports, in order: an entry that is not a file, an absent file
// (collected), a file not loaded, or a file too short. It then reports runs of absent files and
// runs of files numbered beyond the count.
template <class Record>
void checkRecordFiles(const CheckInput& input, DataProblems& problems) {
    constexpr auto kind = KindTraits<Record>::kind;
    const auto& files = input.facts.filesOf(kind);
    const auto count = countOf<Record>(input.data);
    const auto countIs = " (" + countText<Record>() + " = " + number(count) + ")";
    if (files.folder != FolderState::Folder) {
        // A count of zero or less expects no records, so a missing folder is no problem then.
        if (count <= 0) return;
        const auto folder = inQuotes(files.folderName);
        addGeneral(problems, kind, Severity::Error,
                   (files.folder == FolderState::Missing ? "le dossier " + folder + " est absent"
                                                         : folder + " n'est pas un dossier") +
                       " : aucun enregistrement n'est chargé" + countIs);
        return;
    }
    const auto& records = recordsOf<Record>(input.data);
    std::vector<std::int32_t> missing;
    for (std::int32_t n = 1; n <= count; ++n) {
        // There, but no file the record can be read from: not an absent file.
        if (const auto nonFile = files.nonFiles.find(n); nonFile != files.nonFiles.end()) {
            problems.push_back(
                {kind,
                 n,
                 {},
                 Severity::Error,
                 inQuotes(nonFile->second) + " " + std::string(kNotAFile) + " : l'enregistrement n'est pas chargé",
                 std::nullopt});
            continue;
        }
        if (!files.numbers.count(n)) {
            missing.push_back(n);
            continue;
        }
        const auto* record = recordAt(records, n);
        // A file present on disk with no record behind it gets no problem of its own.
        if (!record) continue;
        const auto& onDisk = fingerprintsOf<Record>(input.data);
        const auto* print =
            static_cast<std::size_t>(n) < onDisk.size() ? &onDisk[static_cast<std::size_t>(n)] : nullptr;
        // The folder lists the file but no present fingerprint exists: it failed to read, or it
        // appeared after loading.
        if (!print || !print->present) {
            addProblem(problems, n, *record, Severity::Error,
                       "le fichier " + inQuotes(files.fileName(n)) +
                           " n'a pas été chargé (illisible, ou ajouté depuis le chargement)");
        } else if (print->size < records::Layout<Record>::size) {
            addProblem(problems, n, *record, Severity::Warning,
                       "le fichier " + inQuotes(files.fileName(n)) + " est incomplet (" + number(print->size) +
                           " octets sur " + number(records::Layout<Record>::size) + ")");
        }
    }
    // Absent numbers are reported as runs on the first number: 7, 8 and 9 give one warning on
    // record 7 with the plural verb.
    forEachRun(missing, [&](std::int32_t first, std::int32_t last) {
        problems.push_back({kind,
                            first,
                            {},
                            Severity::Warning,
                            filesText(files, first, last) + (first == last ? " est absent" : " sont absents") + countIs,
                            std::nullopt});
    });
    // These files are never loaded. With a count of 500, files 501 and 502 give one warning at 501
    // using the plural forms "dépassent" and "chargés".
    std::vector<std::int32_t> beyond;
    for (const auto n : files.numbers) {
        if (n > count) beyond.push_back(n);
    }
    forEachRun(beyond, [&](std::int32_t first, std::int32_t last) {
        problems.push_back({kind,
                            first,
                            {},
                            Severity::Warning,
                            filesText(files, first, last) + " dépasse" + (first == last ? "" : "nt") + " " +
                                countText<Record>() + " = " + number(count) + " : jamais chargé" +
                                (first == last ? "" : "s"),
                            std::nullopt});
    });
}

// The kinds are checked in a fixed order, which is also the order of their problems.
void checkAllRecordFiles(const CheckInput& input, DataProblems& problems) {
    checkRecordFiles<ItemRecord>(input, problems);
    checkRecordFiles<NpcRecord>(input, problems);
    checkRecordFiles<SpellRecord>(input, problems);
    checkRecordFiles<ShopRecord>(input, problems);
}

// An unreadable Data.ini is one Error. When it was read but gives no count, the Error lists every
// kind's count key. The notices from reading are added as warnings in every case.
void checkSettings(const CheckInput& input, DataProblems& problems) {
    const auto& settings = input.data.settings;
    if (!settings.dataIniProblem.empty()) {
        addGeneral(problems, std::nullopt, Severity::Error,
                   settings.dataIniProblem + " : aucun enregistrement n'est chargé");
    } else if (!settings.countsGiven) {
        std::string keys;
        // Joins the keys with ", " in AllKinds order, with no separator before the first.
        AllKinds::forEach(
            [&](auto traits) { keys += (keys.empty() ? "" : ", ") + std::string(decltype(traits)::countKey); });
        addGeneral(problems, std::nullopt, Severity::Error,
                   inQuotes(input.facts.dataIniFile) + " ne donne aucun nombre d'enregistrements (" + keys +
                       " de la section [MAX]) : aucun enregistrement n'est chargé");
    }
    for (const auto& notice : settings.notices) addGeneral(problems, std::nullopt, Severity::Warning, notice);
}

// MaxClasses unknown or missing is said once, not in every class named.
void checkClassInfo(const CheckInput& input, DataProblems& problems) {
    const auto& settings = input.data.settings;
    const auto file = inQuotes(input.facts.classInfoFile);
    if (!settings.classInfoProblem.empty()) {
        addGeneral(problems, std::nullopt, Severity::Error,
                   settings.classInfoProblem + " : les classes requises ne sont pas vérifiées");
        return;
    }
    // When MaxClasses is given, classVerdict judges each class. When it is not, a warning appears
    // only if some used record asks for a class above the maxClasses in use.
    if (settings.maxClassesGiven) return;
    bool classMissing = false;
    forEachUsedRecord<ItemRecord>(input, [&](std::int32_t, const ItemRecord& item) {
        // Only equipment has a class requirement. -1, meaning none, is never above maxClasses.
        classMissing |= item_type::isEquipment(item.Type) && item.ClassReq > settings.maxClasses;
    });
    forEachUsedRecord<SpellRecord>(input, [&](std::int32_t, const SpellRecord& spell) {
        // Widened to 64 bits before subtracting, since spell class k means class k - 1. ClassReq 0
        // gives -1, which is never above.
        classMissing |= std::int64_t{spell.ClassReq} - 1 > settings.maxClasses;
    });
    if (!classMissing) return;
    addGeneral(problems, std::nullopt, Severity::Warning,
               (input.facts.classInfoPresent ? file + " ne donne pas MaxClasses (section [INFO])"
                                             : "le fichier " + file + " est absent") +
                   " : MaxClasses compte pour 0, seule la classe 0 existe");
}

// --- Numbers naming other records -----------------------------------------

void checkItemSpells(const CheckInput& input, DataProblems& problems) {
    forEachUsedRecord<ItemRecord>(input, [&](std::int32_t n, const ItemRecord& item) {
        // Only spell scrolls name a spell, and they keep its number in Data1.
        if (item.Type != item_type::kSpellScroll) return;
        addVerdict(problems, n, item, "le sort appris", item.Data1, referenceVerdict<SpellRecord>(input, item.Data1));
    });
}

void checkItemClasses(const CheckInput& input, DataProblems& problems) {
    forEachUsedRecord<ItemRecord>(input, [&](std::int32_t n, const ItemRecord& item) {
        // Only what a character wears has requirements: the item editor shows no class for the others.
        if (!item_type::isEquipment(item.Type) || item.ClassReq == -1) return;  // -1: no class required
        // ClassReq is checked directly, since items number classes from 0.
        addVerdict(problems, n, item, "la classe requise", item.ClassReq, classVerdict(input, item.ClassReq));
    });
}

void checkItemProjectiles(const CheckInput& input, DataProblems& problems) {
    // When the arrows file cannot be used, one Error stands in for every item.
    if (const auto& arrows = input.facts.arrowsFile; !arrows.problem.empty()) {
        addGeneral(problems, std::nullopt, Severity::Error, arrows.problem + " : les projectiles ne sont pas vérifiés");
        return;
    }
    forEachUsedRecord<ItemRecord>(input, [&](std::int32_t n, const ItemRecord& item) {
        // Weapons and armour pieces name a projectile.
        if (item.Data3 == 0 || !item_type::isEquipment(item.Type)) return;
        // An empty name counts as a projectile that does not exist.
        if (!server::projectileName(input.facts.arrows, item.Data3, std::string::npos).empty()) return;
        addProblem(problems, n, item, Severity::Error,
                   "le projectile (" + number(item.Data3) + ") n'existe pas : pas de nom dans la section " +
                       inQuotes(server::projectileSection(item.Data3)) + " de " +
                       inQuotes(input.facts.arrowsFile.file));
    });
}

void checkNpcDrops(const CheckInput& input, DataProblems& problems) {
    forEachUsedRecord<NpcRecord>(input, [&](std::int32_t n, const NpcRecord& npc) {
        // Drop slots are numbered from 1 in messages, hence s + 1.
        for (std::size_t s = 0; s < npc.Objets.size(); ++s) {
            const auto& drop = npc.Objets[s];
            if (drop.Numero == 0) continue;  // no drop
            const auto what = "l'objet lâché n°" + number(static_cast<std::int64_t>(s) + 1);
            addVerdict(problems, n, npc, what, drop.Numero, referenceVerdict<ItemRecord>(input, drop.Numero));
            // Quantity and chance are checked even when the item verdict failed, so one slot can
            // give several problems.
            if (drop.Nombre < 1 || drop.Nombre > 1000) {
                addProblem(problems, n, npc, Severity::Warning,
                           "la quantité de " + what + " (" + number(drop.Nombre) +
                               ") est hors de la plage de l'éditeur (1 à 1000)");
            }
            // Chance is read as "1 in Chance", so values below 1 cannot happen.
            if (drop.Chance < 1) {
                addProblem(problems, n, npc, Severity::Warning,
                           "la chance de " + what + " (1 sur " + number(drop.Chance) + ") est impossible");
            }
        }
    });
}

void checkNpcWeapons(const CheckInput& input, DataProblems& problems) {
    forEachUsedRecord<NpcRecord>(input, [&](std::int32_t n, const NpcRecord& npc) {
        if (npc.ArmeRequise == 0) return;  // none
        const auto verdict = referenceVerdict<ItemRecord>(input, npc.ArmeRequise);
        addVerdict(problems, n, npc, "l'arme requise", npc.ArmeRequise, verdict);
        // A weapon not loaded has no type to check, whatever the reason.
        if (verdict || !loadedFromFile<ItemRecord>(input, npc.ArmeRequise)) return;
        // No verdict means referenceVerdict found a non-null record at this number, so the
        // dereference has a target.
        const auto& weapon = *recordAt(recordsOf<ItemRecord>(input.data), npc.ArmeRequise);
        if (item_type::isWeapon(weapon.Type)) return;
        addProblem(problems, n, npc, Severity::Warning,
                   "l'arme requise (" + number(npc.ArmeRequise) + ") " + utf8InQuotes(shownName(weapon.Nom.view())) +
                       " n'est pas une arme");
    });
}

void checkShopItems(const CheckInput& input, DataProblems& problems) {
    forEachUsedRecord<ShopRecord>(input, [&](std::int32_t n, const ShopRecord& shop) {
        // Each problem carries the shelf and slot, so it points at the exact cell.
        for (std::size_t k = 0; k < shop.Rayons.size(); ++k) {
            const auto& slots = shop.Rayons[k].Slots;
            for (std::size_t s = 0; s < slots.size(); ++s) {
                const auto where =
                    " du rayon " + utf8InQuotes(kShelfNames[k]) + ", case " + number(static_cast<std::int64_t>(s) + 1);
                const auto& slot = slots[s];
                const SlotAddress at{k, s};
                // The given and received sides of a slot are checked by the same rules.
                const std::pair<std::string, std::pair<std::int32_t, std::int32_t>> sides[] = {
                    {"donné", {slot.ObjetDonne, slot.QuantiteDonnee}}, {"reçu", {slot.ObjetRecu, slot.QuantiteRecue}}};
                for (const auto& [side, values] : sides) {
                    const auto [item, quantity] = values;
                    if (item != 0) {
                        addVerdict(problems, n, shop, "l'objet " + side + where, item,
                                   referenceVerdict<ItemRecord>(input, item), at);
                    }
                    // A negative quantity always gives a warning; zero does only when an item is
                    // set. Item 0 with quantity 0 is an empty side, while item 5 with quantity 0
                    // is warned about.
                    if (quantity < 0 || (item != 0 && quantity == 0)) {
                        addProblem(problems, n, shop, Severity::Warning,
                                   "la quantité " + (side == "donné" ? std::string("donnée") : std::string("reçue")) +
                                       where + " (" + number(quantity) + ") " +
                                       (quantity < 0 ? "est négative" : "est nulle pour un objet"),
                                   at);
                    }
                }
            }
        }
    });
}

void checkSpellClasses(const CheckInput& input, DataProblems& problems) {
    forEachUsedRecord<SpellRecord>(input, [&](std::int32_t n, const SpellRecord& spell) {
        if (spell.ClassReq == 0) return;  // no class required; k is class k - 1
        // Spell ClassReq 3 names class 2, which is checked against MaxClasses and the class files.
        const auto verdict = classVerdict(input, std::int64_t{spell.ClassReq} - 1);
        if (!verdict) return;
        addProblem(problems, n, spell, verdict->severity,
                   "la classe requise (" + number(spell.ClassReq) + ", la classe " +
                       number(std::int64_t{spell.ClassReq} - 1) + ") " + verdict->text);
    });
}

// --- Pictures and sounds --------------------------------------------------

bool inside(const SheetCell& cell, const SheetSize& sheet) {
    return cellOnSheet(cell, sheet.width, sheet.height);
}

std::string sheetText(const SheetFacts& sheet) {
    // size is read without a check: callers only pass sheets that usableSheet returned, and those
    // have a size.
    return inQuotes(sheet.file) + " (" + number(sheet.size->width) + " × " + number(sheet.size->height) + " pixels)";
}

// The sheet's size, or a problem saying why the pictures it holds are not
// checked: `notChecked` says which, "les icônes des objets ne sont pas vérifiées".
const SheetFacts* usableSheet(const CheckInput& input, SheetFile file, std::string_view notChecked,
                              DataProblems& problems, bool& reported) {
    // reported is shared by every record of one rule, so an unusable sheet gives one Error, not
    // one per record. Callers skip the record on nullptr.
    const auto& sheet = input.facts.sheet(file);
    if (sheet.size) return &sheet;
    if (!reported) {
        addGeneral(problems, std::nullopt, Severity::Error, sheet.problem + " : " + std::string(notChecked));
        reported = true;
    }
    return nullptr;
}

void checkItemIcons(const CheckInput& input, DataProblems& problems) {
    bool reported = false;
    forEachUsedRecord<ItemRecord>(input, [&](std::int32_t n, const ItemRecord& item) {
        const auto* sheet =
            usableSheet(input, SheetFile::Items, "les icônes des objets ne sont pas vérifiées", problems, reported);
        // itemIconCell turns the Pic number into a rectangle on the sheet.
        if (!sheet || inside(itemIconCell(item.Pic), *sheet->size)) return;
        addProblem(problems, n, item, Severity::Error,
                   "l'icône (" + number(item.Pic) + ") est hors de la planche " + sheetText(*sheet));
    });
}

void checkNpcSprites(const CheckInput& input, DataProblems& problems) {
    bool reportedSmall = false;
    bool reportedBig = false;
    forEachUsedRecord<NpcRecord>(input, [&](std::int32_t n, const NpcRecord& npc) {
        // A big NPC uses the big sheet, with its own reported flag, so each of the two sheets is
        // reported at most once.
        const bool big = usesBigSheet(npc.Big);
        // A sprite-size setting the editor does not know draws no character sprite.
        if (!big && input.data.spriteHeight == 0) return;
        const auto* sheet = big ? usableSheet(input, SheetFile::BigSprites,
                                              "les grands sprites des NPC ne sont pas vérifiés", problems, reportedBig)
                                : usableSheet(input, SheetFile::Sprites, "les sprites des NPC ne sont pas vérifiés",
                                              problems, reportedSmall);
        // The cell is computed before the null test, but it is only used when a sheet exists.
        const auto cell = npcSpriteCell(big, npc.Sprite, input.data.spriteWidth, input.data.spriteHeight);
        if (!sheet || inside(cell, *sheet->size)) return;
        addProblem(problems, n, npc, Severity::Error,
                   std::string(big ? "le grand sprite (" : "le sprite (") + number(npc.Sprite) +
                       ") est hors de la planche " + sheetText(*sheet));
    });
}

void checkSpellAnimations(const CheckInput& input, DataProblems& problems) {
    bool reported = false;
    forEachUsedRecord<SpellRecord>(input, [&](std::int32_t n, const SpellRecord& spell) {
        if (spell.Anim <= 0) return;  // no animation
        const auto* sheet =
            usableSheet(input, SheetFile::Spells, "les animations des sorts ne sont pas vérifiées", problems, reported);
        if (!sheet) return;
        // The row starts at x 0 and y = Anim × 32, and is 12 × 32 = 384 wide by 32 high. Anim 10
        // covers y 320 to 352.
        const SheetCell row{0, std::int64_t{spell.Anim} * kSpellCell, kAnimationFrames * kSpellCell, kSpellCell};
        if (inside(row, *sheet->size)) return;
        addProblem(problems, n, spell, Severity::Error,
                   "l'animation (" + number(spell.Anim) + ", " + number(kAnimationFrames) +
                       " images) dépasse la planche " + sheetText(*sheet));
    });
}

void checkSpellSounds(const CheckInput& input, DataProblems& problems) {
    forEachUsedRecord<SpellRecord>(input, [&](std::int32_t n, const SpellRecord& spell) {
        if (spell.Son == 0) return;  // no sound
        const auto file = soundFileName(spell.Son);
        // Names are compared case-folded, so names differing only in letter case match.
        if (input.facts.soundFolderFiles.count(caseFolded(file))) return;
        addProblem(problems, n, spell, Severity::Warning,
                   "le son (" + number(spell.Son) + ") " + utf8InQuotes(file) +
                       " est introuvable dans le dossier du serveur et ses dossiers");
    });
}

// --- Values the editors would not offer -----------------------------------

template <class Record>
struct Range {
    // Field name as it appears in the message.
    std::string_view field;
    // Reads the field widened to 64 bits, so signed and unsigned fields compare alike.
    std::int64_t (*value)(const Record&);
    std::int64_t min;
    std::int64_t max;
    // Whether the record uses the field; null when every record does.
    bool (*used)(const Record&) = nullptr;
};

// A max equal to this prints as "<min> ou plus" instead of a closed range.
constexpr std::int64_t kNoLimit = std::numeric_limits<std::int32_t>::max();
// Stands for the level bar's maximum, which MAX_LEVEL sets.
constexpr std::int64_t kLevelBarMaximum = -1;

// AccessReq is tested only for equipment, through the used filter.
constexpr Range<ItemRecord> kItemRanges[] = {
    {"Type", [](const ItemRecord& r) -> std::int64_t { return r.Type; }, item_type::kFirst, item_type::kLast},
    {"Rarete", [](const ItemRecord& r) -> std::int64_t { return r.Rarete; }, 0, 3},
    {"AccessReq", [](const ItemRecord& r) -> std::int64_t { return r.AccessReq; }, 0, server::kHighestAccessLevel,
     [](const ItemRecord& r) { return item_type::isEquipment(r.Type); }},
};

constexpr Range<NpcRecord> kNpcRanges[] = {
    {"Sprite", [](const NpcRecord& r) -> std::int64_t { return r.Sprite; }, 0, 500},
    {"Big", [](const NpcRecord& r) -> std::int64_t { return r.Big; }, 0, 1},
    {"Vision", [](const NpcRecord& r) -> std::int64_t { return r.Vision; }, 0, 30},
    {"Force", [](const NpcRecord& r) -> std::int64_t { return r.Force; }, 0, 1000},
    {"Defense", [](const NpcRecord& r) -> std::int64_t { return r.Defense; }, 0, 1000},
    {"Vitesse", [](const NpcRecord& r) -> std::int64_t { return r.Vitesse; }, 0, 1000},
    {"Magie", [](const NpcRecord& r) -> std::int64_t { return r.Magie; }, 0, 1000},
    {"Vie", [](const NpcRecord& r) -> std::int64_t { return r.Vie; }, 0, 32767},
    {"ExpDonne", [](const NpcRecord& r) -> std::int64_t { return r.ExpDonne; }, 0, 32767},
    {"Apparition", [](const NpcRecord& r) -> std::int64_t { return r.Apparition; }, 0, kNoLimit},
    {"Comportement", [](const NpcRecord& r) -> std::int64_t { return r.Comportement; }, 0, 4},
    {"JourNuit", [](const NpcRecord& r) -> std::int64_t { return r.JourNuit; }, 0, 2},
    {"Script", [](const NpcRecord& r) -> std::int64_t { return r.Script; }, 0, 32767},
};

constexpr Range<SpellRecord> kSpellRanges[] = {
    {"NivReq", [](const SpellRecord& r) -> std::int64_t { return r.NivReq; }, 0, kLevelBarMaximum},
    {"CoutMP", [](const SpellRecord& r) -> std::int64_t { return r.CoutMP; }, 0, 1000},
    {"Son", [](const SpellRecord& r) -> std::int64_t { return r.Son; }, 0, 100},
    {"Type", [](const SpellRecord& r) -> std::int64_t { return r.Type; }, 1, 7},
    {"Nombre", [](const SpellRecord& r) -> std::int64_t { return r.Nombre; }, 0, 1000},
    {"Portee", [](const SpellRecord& r) -> std::int64_t { return r.Portee; }, 0, 30},
    {"Anim", [](const SpellRecord& r) -> std::int64_t { return r.Anim; }, 0, 2000},
    {"Temps", [](const SpellRecord& r) -> std::int64_t { return r.Temps; }, 0, 500},
    {"Cycle", [](const SpellRecord& r) -> std::int64_t { return r.Cycle; }, 1, 10},
};

// Tests each used record against every range in the table. Each failure is a separate Warning
// naming the field, its value and the bounds.
template <class Record, std::size_t N>
void checkRanges(const CheckInput& input, const Range<Record> (&ranges)[N], DataProblems& problems) {
    forEachUsedRecord<Record>(input, [&](std::int32_t n, const Record& record) {
        for (const auto& range : ranges) {
            if (range.used && !range.used(record)) continue;
            // -1 cannot be a real maximum with a minimum of 0, so it serves as the sentinel. It is
            // replaced by levelBarMaximum(maxLevel) on every test.
            const auto max = range.max == kLevelBarMaximum ? levelBarMaximum(input.data.settings.maxLevel) : range.max;
            const auto value = range.value(record);
            if (value >= range.min && value <= max) continue;
            const auto bounds =
                max == kNoLimit ? number(range.min) + " ou plus" : number(range.min) + " à " + number(max);
            addProblem(
                problems, n, record, Severity::Warning,
                std::string(range.field) + " (" + number(value) + ") est hors de la plage prévue (" + bounds + ")");
        }
    });
}

void checkAllRanges(const CheckInput& input, DataProblems& problems) {
    checkRanges(input, kItemRanges, problems);
    checkRanges(input, kNpcRanges, problems);
    checkRanges(input, kSpellRanges, problems);
}

// Each entry holds a name, a French description and the check function. The table order is the
// order checkRules returns.
constexpr CheckRule kRules[] = {
    {"Fichiers des enregistrements",
     "dossiers absents, fichiers absents jusqu'au nombre de Data.ini, au-delà de ce nombre, illisibles ou incomplets",
     checkAllRecordFiles},
    {"Nombres de Data.ini",
     "Data.ini se lit et donne les nombres d'enregistrements ; nombres écrits autrement qu'un nombre, négatifs, ou "
     "trop grands et ramenés à la limite",
     checkSettings},
    {"Classes", "Classes\\info.ini se lit et donne MaxClasses quand une classe requise le dépasse", checkClassInfo},
    {"Objet → sort", "le sort appris par un parchemin (type 14) existe", checkItemSpells},
    {"Objet → classe",
     "la classe requise d'une arme ou d'une armure (-1 : aucune) existe jusqu'à MaxClasses et a son fichier",
     checkItemClasses},
    {"Objet → projectile", "le projectile d'une arme ou d'une armure (0 : aucun) a un nom dans Arrows.ini",
     checkItemProjectiles},
    {"NPC → objets lâchés", "chaque objet lâché existe, avec une quantité de 1 à 1000 et une chance d'au moins 1",
     checkNpcDrops},
    {"NPC → arme requise", "l'arme requise (0 : aucune) existe et est une arme", checkNpcWeapons},
    {"Magasin → objets", "les objets donnés et reçus existent, les quantités ne sont ni négatives ni nulles",
     checkShopItems},
    {"Sort → classe", "la classe requise (0 : aucune, k : la classe k - 1) existe et a son fichier", checkSpellClasses},
    {"Icônes des objets", "l'icône est dans GFX\\Items.bmp", checkItemIcons},
    {"Sprites des NPC", "le sprite est dans GFX\\Sprites.bmp, ou GFX\\BigSprites.bmp pour un grand NPC",
     checkNpcSprites},
    {"Animations des sorts", "les 12 images de l'animation sont dans GFX\\Spells.bmp", checkSpellAnimations},
    {"Sons des sorts", "Magic<N>.wav se trouve dans le dossier du serveur ou un de ses dossiers", checkSpellSounds},
    {"Valeurs hors plage",
     "valeurs que les éditeurs ne proposent pas, et types, raretés, accès inconnus, pour les champs que le type "
     "de l'enregistrement utilise",
     checkAllRanges},
};

}  // namespace

// A view of the static table, valid for the whole program.
std::span<const CheckRule> checkRules() {
    return kRules;
}

// Looks for an exact name match by linear search; returns nullptr when no rule has that name.
const CheckRule* ruleNamed(std::string_view name) {
    for (const auto& rule : kRules) {
        if (rule.name == name) return &rule;
    }
    return nullptr;
}

}  // namespace vorkan::offline::check
