// The demo folder with every record text as wide as its field lets it be,
// for the windows that must show any such text whole: this test program
// checks the layouts on it.
#include "demo_folder.h"
#include "demo_server.h"
#include "offline/records/record_file.h"
#include "store/cp1252.h"

namespace vorkan::test {
namespace {

using namespace records;

// The demo numbers its records below this.
constexpr std::int32_t kLastDemoNumber = 100;

// A name of the widest letter, no wider name can be stored.
const FixedText<20> kWidestName(std::string(20, 'W'));

// Ordinary words up to the field's full length (cut there).
template <std::size_t N>
FixedText<N> sentence() {
    static const std::string words = utf8ToCp1252(
        "Halte, voyageur ! Nul ne franchit ce pont sans payer le péage du roi : trois pièces d'or, ou ton "
        "épée, et je préfère de loin l'or à ton sang versé sur les pierres.");
    return FixedText<N>(words);
}

// Class 0 "Guerrier", access 4 "Administrateur" and projectile 3 "Carreau
// d'arbalète" have the demo's widest names.
constexpr std::int32_t kWidestClass = 0;
constexpr std::uint8_t kWidestAccess = 4;
constexpr std::int32_t kWidestProjectile = 3;
constexpr std::uint8_t kLastWeaponType = 2;

template <class Record, class Change>
bool rewriteEach(ServerStore& store, Change change) {
    const auto files = RecordFolder::list<Record>(store);
    for (std::int32_t number = 1; number <= kLastDemoNumber; ++number) {
        if (!files.contains(number)) continue;
        auto loaded = loadRecord<Record>(store, number);
        if (!loaded) return false;
        auto record = loaded.value().record;
        change(record);
        if (!saveRecord(store, number, record)) return false;
    }
    return true;
}

bool widenTexts(ServerStore& store) {
    return rewriteEach<ItemRecord>(store,
                                   [](ItemRecord& r) {
                                       r.Nom = kWidestName;
                                       r.Description = sentence<150>();
                                       if (r.ClassReq >= 0) r.ClassReq = kWidestClass;
                                       r.AccessReq = kWidestAccess;
                                       if (r.Type <= kLastWeaponType) r.Data3 = kWidestProjectile;
                                   }) &&
           rewriteEach<NpcRecord>(store,
                                  [](NpcRecord& r) {
                                      r.Nom = kWidestName;
                                      r.Dire = sentence<100>();
                                  }) &&
           rewriteEach<SpellRecord>(store,
                                    [](SpellRecord& r) {
                                        r.Nom = kWidestName;
                                        // The spell records count classes from 1.
                                        if (r.ClassReq > 0) r.ClassReq = kWidestClass + 1;
                                    }) &&
           rewriteEach<ShopRecord>(store, [](ShopRecord& r) {
               r.Nom = kWidestName;
               r.Bienvenue = sentence<100>();
               r.Sortie = sentence<100>();
           });
}

}  // namespace

TempServer& demoFolder() {
    static TempServer folder;
    static const bool written = demo::writeDemoServer(folder.store()).ok() && widenTexts(folder.store());
    EXPECT_TRUE(written);
    return folder;
}

}  // namespace vorkan::test
