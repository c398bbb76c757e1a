/*
 * Builds the demo server's item, NPC, spell and shop records in memory and saves them into the
 * store through saveRecord. Each record kind has a factory that fills the shared defaults and
 * converts UTF-8 text into the records' Windows-1252 fields. A matching list builder pairs record
 * numbers with records and changes single fields after the factory call. saveAll writes one list
 * in order, and writeDemoRecords runs the four kinds with items first and shops last, stopping at
 * the first save that fails.
 */
#include "records_demo.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "offline/records/record_file.h"
#include "store/cp1252.h"

namespace vorkan::demo {
namespace {

using namespace vorkan::records;

// Record fields hold Windows-1252 bytes, so source text such as "Épée" is converted from UTF-8
// before it fills an N-byte FixedText; every name and message below goes through here.
template <std::size_t N>
FixedText<N> text(std::string_view utf8) {
    return FixedText<N>(utf8ToCp1252(utf8));
}

// Item types, as the server numbers them. Icons follow the demo item sheet's
// columns: swords, shields, potions, rings, helmets, coins.
enum : std::uint8_t {
    kWeapon = 1,
    kTwoHanded = 2,
    kArmour = 3,
    kHelmet = 4,
    kShield = 5,
    kPotionHp = 6,
    kPotionMp = 7,
    kPotionSp = 8,
    kPoison = 9,
    kKey = 12,
    kCurrency = 13,
    kSpellBook = 14,
    kCostume = 15,
    kScripted = 16,
    kInjectable = 17,
    kLegs = 18,
    kBoots = 19,
};
// kUnlimited and kAnyClass are both -1. kGold is not an item type but the number of the gold coin
// item record (13), which drops and shop slots use as currency.
constexpr std::int32_t kUnlimited = -1;
constexpr std::int32_t kAnyClass = -1;
constexpr std::int32_t kGold = 13;

// Fills only the fields every item shares, and callers set requirements and bonuses on the
// returned copy afterwards. Items default to any class (-1) and level 1. data2 defaults to 0 for
// potions, keys and other kinds that pass a single value.
ItemRecord item(std::string_view name, std::string_view description, std::uint8_t type, std::int32_t pic,
                std::int32_t data1, std::int32_t data2 = 0) {
    ItemRecord r;
    r.Nom = text<20>(name);
    r.Description = text<150>(description);
    r.Type = type;
    r.Pic = pic;
    r.Data1 = data1;
    r.Data2 = data2;
    r.ClassReq = kAnyClass;
    r.LevelReq = 1;
    return r;
}

std::vector<std::pair<std::int32_t, ItemRecord>> demoItems() {
    std::vector<std::pair<std::int32_t, ItemRecord>> items;
    // Returns a reference into the vector, and the next emplace_back may reallocate it. Every
    // change below therefore finishes with one record before the next add call, and that order
    // must hold when lines are added.
    auto add = [&](std::int32_t number, ItemRecord r) -> ItemRecord& { return items.emplace_back(number, r).second; };

    auto& sword = add(1, item("Épée courte", "Une lame simple mais fiable.", kWeapon, 0, 100, 5));
    sword.ForceReq = 3;
    sword.ClassReq = 0;
    auto& axe = add(2, item("Hache de guerre", "Lourde, à manier à deux mains.", kTwoHanded, 6, 150, 12));
    axe.ForceReq = 10;
    axe.ClassReq = 0;
    axe.LevelReq = 10;
    axe.Rarete = 1;
    axe.VitesseAttaque = 1200;
    axe.AddForce = 2;
    axe.AddVitesse = -3;  // heavy: slows its bearer
    auto& bow = add(3, item("Arc long", "Tire des flèches de bois à bonne distance.", kWeapon, 12, kUnlimited, 7));
    bow.Data3 = 1;
    bow.VitReq = 4;
    bow.ClassReq = 2;
    bow.LevelReq = 5;
    auto& leather = add(4, item("Armure de cuir", "Protège sans trop alourdir.", kArmour, 7, 200, 4));
    leather.DefReq = 2;
    leather.AddDef = 2;
    add(5, item("Casque de fer", "Un casque cabossé mais solide.", kHelmet, 4, 120, 3));
    add(6, item("Bouclier rond", "Bois cerclé de fer.", kShield, 1, 100, 5));
    add(7, item("Potion de vie", "Rend 50 points de vie.", kPotionHp, 2, 50));
    add(8, item("Potion de mana", "Rend 30 points de magie.", kPotionMp, 8, 30));
    // Deliberate: icon 40 lies beyond the sheet's 24 icons, for the data check to find.
    add(9, item("Élixir d'endurance", "Rend 40 points d'endurance.", kPotionSp, 40, 40));
    add(10, item("Fiole de poison", "À ne pas boire.", kPoison, 20, 25));
    add(11, item("", "", 0, 0, 0));  // blank record
    add(12, item("Clé du donjon", "Ouvre la porte du donjon oublié.", kKey, 3, 0));
    add(13, item("Pièce d'or", "La monnaie du royaume.", kCurrency, 5, 0));
    add(14, item("Parchemin de soin", "Apprend le sort Soin léger.", kSpellBook, 9, 1));
    add(15, item("Costume de fantôme", "Pour effrayer les villageois.", kCostume, 15, 9));
    add(16, item("Fiole mystérieuse", "Nul ne sait ce qu'elle contient.", kScripted, 21, 3)).Rarete = 2;
    auto& legs = add(18, item("Jambières de mailles", "Anneaux de fer entrelacés.", kLegs, 13, 180, 3));
    legs.DefReq = 5;
    legs.LevelReq = 8;
    legs.AddVitesse = -1;
    auto& boots = add(19, item("Bottes de cuir", "Légères et silencieuses.", kBoots, 19, 90, 1));
    boots.AddVitesse = 2;
    boots.ClassReq = 5;  // deliberate: the demo has classes 0 to 2 only
    auto& staff = add(20, item("Bâton de mage", "Taillé dans un chêne millénaire.", kWeapon, 18, kUnlimited, 4));
    staff.ClassReq = 1;
    staff.AddMagie = 5;
    staff.AddMP = 20;
    staff.LevelReq = 15;
    staff.Rarete = 2;
    auto& serum = add(21, item("Sérum de force", "Une piqûre et les muscles gonflent.", kInjectable, 11, 0));
    serum.AddForce = 1;
    serum.ClassReq = 5;  // an injectable has no requirements: the check leaves it alone
    auto& crown = add(22, item("Couronne du roi", "Réservée aux administrateurs.", kHelmet, 10, kUnlimited, 10));
    crown.AccessReq = 4;
    crown.Rarete = 3;
    return items;  // 17, 23 and 24 have no file
}

// Derives strength and defence from life by integer division: the wolf's 80 life gives Force 4 and
// Defense 2, the dragon's 5000 gives 250 and 166, and the blank record's 0 gives 0 and 0. Vision,
// Vitesse and Apparition start at 5, 4 and 60, and a few NPCs override them afterwards.
NpcRecord npc(std::string_view name, std::string_view says, std::uint8_t behaviour, std::int32_t sprite,
              std::int32_t life) {
    NpcRecord r;
    r.Nom = text<20>(name);
    r.Dire = text<100>(says);
    r.Comportement = behaviour;
    r.Sprite = sprite;
    r.Vie = life;
    r.Vision = 5;
    r.Force = life / 20;
    r.Defense = life / 30;
    r.Vitesse = 4;
    r.Apparition = 60;
    return r;
}

// Behaviours, as the server numbers them.
enum : std::uint8_t { kAttacksOnSight = 0, kAttacksWhenAttacked = 1, kFriend = 2, kTrader = 3, kGuard = 4 };
// Values for JourNuit. npc() does not set that field, so an NPC that is not changed here keeps
// NpcRecord's own initial value.
enum : std::int32_t { kDayAndNight = 0, kDayOnly = 1, kNightOnly = 2 };

std::vector<std::pair<std::int32_t, NpcRecord>> demoNpcs() {
    std::vector<std::pair<std::int32_t, NpcRecord>> npcs;
    auto add = [&](std::int32_t number, NpcRecord r) -> NpcRecord& { return npcs.emplace_back(number, r).second; };

    add(1, npc("Garde", "Circulez, rien à voir.", kGuard, 0, 300));
    add(2, npc("Marchand Pierre", "Jetez un œil à mes marchandises !", kTrader, 1, 100));
    auto& wolf = add(3, npc("Loup gris", "Grrr...", kAttacksOnSight, 6, 80));
    wolf.ExpDonne = 15;
    // The first value of a drop entry is an item number: kGold is the gold coin and 7 is the
    // health potion.
    wolf.Objets[0] = {kGold, 5, 2};
    wolf.Objets[1] = {7, 1, 10};
    auto& boar = add(4, npc("Sanglier", "", kAttacksWhenAttacked, 7, 120));
    boar.ExpDonne = 20;
    boar.Objets[0] = {4, 1, 20};
    add(5, npc("Villageoise", "Belle journée, n'est-ce pas ?", kFriend, 3, 60)).Apparition = 0;
    auto& dragon = add(6, npc("Dragon rouge", "Qui ose troubler mon sommeil ?", kAttacksOnSight, 2, 5000));
    dragon.Big = 1;
    dragon.Vision = 10;
    dragon.Magie = 80;
    dragon.ExpDonne = 1000;
    dragon.Apparition = 3600;
    dragon.JourNuit = kNightOnly;
    dragon.ArmeRequise = 2;
    dragon.Objets[0] = {22, 1, 100};
    dragon.Objets[1] = {kGold, 500, 1};
    add(7, npc("", "", kAttacksOnSight, 0, 0));  // blank record
    auto& bat = add(8, npc("Chauve-souris", "", kAttacksOnSight, 8, 30));
    bat.JourNuit = kNightOnly;
    bat.ExpDonne = 5;
    auto& ghost = add(9, npc("Fantôme", "Bouuuh...", kAttacksWhenAttacked, 9, 150));
    ghost.JourNuit = kNightOnly;
    ghost.Script = 4;
    ghost.Objets[0] = {15, 1, 50};
    auto& golem = add(10, npc("Golem de pierre", "Nul ne passe sans la masse du roi.", kGuard, 4, 2000));
    golem.Big = 1;
    golem.JourNuit = kDayOnly;
    golem.Apparition = 1;
    golem.ArmeRequise = 2;
    golem.ExpDonne = 400;
    golem.Objets[0] = {kGold, 50, 1};
    golem.Objets[2] = {5, 1, 25};
    // Drop entries need not be filled in order. The golem uses indices 0, 2 and 9 and leaves the
    // others as NpcRecord set them up.
    golem.Objets[9] = {16, 2, 1000};
    auto& hermit = add(12, npc("Ermite", "Les étoiles savent tout.", kFriend, 10, 90));
    hermit.JourNuit = kDayOnly;
    hermit.Script = 2;
    hermit.Objets[2] = {900, 1, 10};  // deliberate: there are 24 items
    return npcs;                      // 11 has no file
}

// Spell types and the class numbering of the spell records (0 = any class).
enum : std::int32_t { kHeal = 1, kMana = 2, kBoost = 3, kWound = 4, kPsycho = 5, kSlow = 6, kScript = 7 };
// Spells count classes from 1 and use 0 for any class. Item records use -1 for any class and
// number classes from 0, as the sword's ClassReq 0 shows.
enum : std::int32_t { kAnyClassForSpell = 0, kWarrior = 1, kMage = 2, kArcher = 3 };

// Son copies the animation number, so each spell's sound follows its animation. Temps 40, Cycle 1
// and Portee 3 are defaults that the heal, teleport, fireball, blank and arrow spells change
// afterwards.
SpellRecord spell(std::string_view name, std::int32_t type, std::int32_t amount, std::int32_t classReq,
                  std::int32_t level, std::int32_t cost, std::int32_t anim) {
    SpellRecord r;
    r.Nom = text<20>(name);
    r.Type = type;
    r.Nombre = amount;
    r.ClassReq = classReq;
    r.NivReq = level;
    r.CoutMP = cost;
    r.Anim = anim;
    r.Son = anim;
    r.Temps = 40;
    r.Cycle = 1;
    r.Portee = 3;
    return r;
}

std::vector<std::pair<std::int32_t, SpellRecord>> demoSpells() {
    std::vector<std::pair<std::int32_t, SpellRecord>> spells;
    auto add = [&](std::int32_t number, SpellRecord r) -> SpellRecord& {
        return spells.emplace_back(number, r).second;
    };

    add(1, spell("Soin léger", kHeal, 30, kAnyClassForSpell, 1, 10, 1)).Portee = 0;
    add(2, spell("Regain de mana", kMana, 20, kMage, 3, 0, 3));
    add(3, spell("Force du taureau", kBoost, 5, kWarrior, 5, 12, 3));
    auto& fire = add(4, spell("Boule de feu", kWound, 40, kMage, 5, 15, 2));
    fire.Temps = 50;
    fire.Cycle = 2;
    fire.Portee = 6;
    add(5, spell("Drain d'esprit", kPsycho, 15, kMage, 10, 20, 4));
    add(6, spell("Toile d'araignée", kSlow, 2, kArcher, 8, 8, 4));
    add(7, spell("Téléportation", kScript, 3, kAnyClassForSpell, 0, 0, 5)).Portee = 0;
    add(8, spell("", 0, 0, 0, 0, 0, 0)).Temps = 0;  // blank record
    auto& arrows = add(9, spell("Pluie de flèches", kWound, 25, kArcher, 12, 18, 5));
    arrows.Zone = 1;
    arrows.Cycle = 3;
    arrows.Portee = 8;
    return spells;  // 10 has no file
}

// Shelves of a shop, in the order of the shop browser's tabs.
enum : std::size_t { kWeapons = 0, kShields = 1, kArmours = 2, kHelmets = 3, kMagic = 4, kOthers = 5 };

// One shop slot before it is placed. shelf indexes Rayons and must be one of the shelf constants
// above, item is an item record number, and price is a count of gold coins.
struct Offer {
    std::size_t shelf;
    std::int32_t item;
    std::int32_t price;
};

// Each slot trades `price` gold pieces for one item.
ShopRecord shop(std::string_view name, std::string_view welcome, std::string_view farewell,
                const std::vector<Offer>& offers) {
    ShopRecord r;
    r.Nom = text<20>(name);
    r.Bienvenue = text<100>(welcome);
    r.Sortie = text<100>(farewell);
    // used counts the slots already filled on each shelf, so offers land on consecutive slots in
    // the order listed. In the forge, the four weapons fill weapon slots 0 to 3 and the three
    // armours fill armour slots 0 to 2. An empty offer list, as for shop 3, fills no slot.
    std::array<std::size_t, kShelves> used{};
    for (const auto& offer : offers) {
        // The slot gets kGold as currency, the offer's price, the item number and a count of 1, in
        // the order of the slot type's fields.
        r.Rayons[offer.shelf].Slots[used[offer.shelf]++] = {kGold, offer.price, offer.item, 1};
    }
    return r;
}

ShopRecord herbalist() {
    auto herbs = shop("Herboristerie", "Des plantes pour tous les maux.", "Prenez soin de vous !",
                      {{kMagic, 14, 80},
                       {kOthers, 7, 5},
                       {kOthers, 8, 5},
                       {kOthers, 9, 6},
                       {kOthers, 10, 3},
                       {kOthers, 17, 12}});              // deliberate: item 17 has no file
    // Slot 3 of the others shelf is the fourth kOthers offer listed above, item 10, because the
    // kOthers slots 0 to 4 hold items 7, 8, 9, 10 and 17. Reordering those offers would move this
    // change onto another item.
    herbs.Rayons[kOthers].Slots[3].QuantiteDonnee = -3;  // deliberate: the poison at a negative price
    return herbs;
}

std::vector<std::pair<std::int32_t, ShopRecord>> demoShops() {
    return {
        {1, shop("Forge de Brunor", "Bienvenue à la forge ! Tout est fait main.", "Revenez quand vous voulez.",
                 {{kWeapons, 1, 20},
                  {kWeapons, 2, 60},
                  {kWeapons, 3, 45},
                  {kWeapons, 20, 300},
                  {kShields, 6, 25},
                  {kArmours, 4, 30},
                  {kArmours, 18, 90},
                  {kArmours, 19, 15},
                  {kHelmets, 5, 20}})},
        {2, herbalist()},
        {3, shop("", "", "", {})},  // blank record
        {4, shop("Bazar du port", "Tout vient de l'autre côté de la mer.", "Bon vent, voyageur.",
                 {{kWeapons, 1, 25},
                  {kShields, 6, 30},
                  {kArmours, 4, 35},
                  {kHelmets, 22, 900},
                  {kMagic, 14, 90},
                  {kOthers, 12, 150},
                  {kOthers, 15, 40},
                  {kOthers, 16, 70},
                  {kOthers, 21, 120}})},
    };  // 5 and 6 have no file
}

// Saves records in vector order and returns the first failing status at once, so later records of
// that kind are not attempted. Nothing here undoes the saves already made.
template <class Record>
Status saveAll(ServerStore& store, const std::vector<std::pair<std::int32_t, Record>>& records) {
    for (const auto& [number, record] : records) {
        if (auto saved = saveRecord(store, number, record); !saved) return saved;
    }
    return Status::success();
}

}  // namespace

// Writes items, NPCs, spells and shops in that order, and a failure in one kind skips the kinds
// after it. The caller gets that failure's status, or the shops' status when every earlier kind
// succeeds.
Status writeDemoRecords(ServerStore& store) {
    if (auto saved = saveAll(store, demoItems()); !saved) return saved;
    if (auto saved = saveAll(store, demoNpcs()); !saved) return saved;
    if (auto saved = saveAll(store, demoSpells()); !saved) return saved;
    return saveAll(store, demoShops());
}

}  // namespace vorkan::demo
