// Every field's place in the file, checked through a save and a raw read of
// the bytes written, against offsets taken from the server's formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "offline/records/record_file.h"
#include "support/temp_server.h"

namespace vorkan::records {
namespace {

// Little-endian bytes of the two's-complement value, lowest first: le32(-1) is four 0xFF bytes and
// le32(70000) is 70 11 01 00.
std::string le32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
            static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
}

// Two bytes, lowest first: le16(300) is 2C 01 and le16(-2) is FE FF.
std::string le16(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF)};
}

std::string byte(std::uint8_t value) {
    return std::string(1, static_cast<char>(value));
}

// One field's expected bytes at its offset; field names the SCOPED_TRACE so a mismatch says which
// field failed.
struct Expected {
    std::string field;
    std::size_t offset;
    std::string bytes;
};

// The expectations must cover the file byte for byte, so no field goes unchecked.
void expectFileHolds(const std::string& file, std::size_t size, std::vector<Expected> expected) {
    ASSERT_EQ(file.size(), size);
    // Sorted by offset so each field must start where the previous one ended: Nom at 0 with 20
    // bytes makes 20 the only accepted next offset.
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    std::size_t next = 0;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.field);
        EXPECT_EQ(e.offset, next) << "gap or overlap before this field";
        EXPECT_EQ(file.substr(e.offset, e.bytes.size()), e.bytes);
        next = e.offset + e.bytes.size();
    }
    // The last field must end at the file size, so no trailing bytes go unchecked.
    EXPECT_EQ(next, size);
}

template <class Record>
std::string savedBytes(const Record& record, std::int32_t number) {
    test::TempServer server;
    server.makeFolder(std::string(RecordFile<Record>::folder));
    const auto saved = saveRecord(server.store(), number, record);
    EXPECT_TRUE(saved.ok()) << saved.message();
    return server.read(std::string(RecordFile<Record>::folder) + "/" + std::string(RecordFile<Record>::prefix) +
                       std::to_string(number) + ".dat");
}

TEST(RecordLayout, ItemFieldsLieWhereTheServerReadsThem) {
    ItemRecord item;
    // An 11-byte name with bytes above 0x7F; the expected bytes show it stored byte for byte and
    // padded with 9 spaces to 20.
    item.Nom.assign(
        "\xC9p\xE9"
        "e de fer");
    item.Description.assign("Une lame solide");
    item.Pic = 17;
    item.Type = 2;
    item.Data1 = -1;
    item.Data2 = 12;
    item.Data3 = 3;
    item.ForceReq = 101;
    item.DefReq = 102;
    item.VitReq = 103;
    item.ClassReq = -1;
    item.AccessReq = 5;
    item.AddHP = 201;
    item.AddMP = 202;
    item.AddSP = 203;
    item.AddForce = 204;
    item.AddDef = 205;
    item.AddMagie = 206;
    item.AddVitesse = 207;
    item.AddExp = 70000;
    item.VitesseAttaque = 1000;
    item.LevelReq = 300;
    item.Rarete = 3;

    // Item records are 243 bytes with no alignment padding: one-byte Type at 174 is followed at
    // once by Data1 at 175, and AccessReq at 203 by AddHP at 204.
    expectFileHolds(savedBytes(item, 4), 243,
                    {{"Nom", 0,
                      "\xC9p\xE9"
                      "e de fer" +
                          std::string(9, ' ')},
                     {"Description", 20, "Une lame solide" + std::string(135, ' ')},
                     {"Pic", 170, le32(17)},
                     {"Type", 174, byte(2)},
                     {"Data1", 175, le32(-1)},
                     {"Data2", 179, le32(12)},
                     {"Data3", 183, le32(3)},
                     {"ForceReq", 187, le32(101)},
                     {"DefReq", 191, le32(102)},
                     {"VitReq", 195, le32(103)},
                     {"ClassReq", 199, "\xFF\xFF\xFF\xFF"},
                     {"AccessReq", 203, byte(5)},
                     {"AddHP", 204, le32(201)},
                     {"AddMP", 208, le32(202)},
                     {"AddSP", 212, le32(203)},
                     {"AddForce", 216, le32(204)},
                     {"AddDef", 220, le32(205)},
                     {"AddMagie", 224, le32(206)},
                     {"AddVitesse", 228, le32(207)},
                     {"AddExp", 232, le32(70000)},
                     {"VitesseAttaque", 236, le32(1000)},
                     {"LevelReq", 240, le16(300)},
                     {"Rarete", 242, byte(3)}});
}

TEST(RecordLayout, NpcFieldsLieWhereTheServerReadsThem) {
    NpcRecord npc;
    npc.Nom.assign("Garde");
    npc.Dire.assign("Halte !");
    npc.Sprite = 7;
    npc.Apparition = 30;
    npc.Comportement = 4;
    npc.Vision = 30;
    npc.Force = 11;
    npc.Defense = 12;
    npc.Vitesse = 13;
    npc.Magie = 14;
    npc.Big = 1;
    npc.Vie = 250;
    npc.ExpDonne = 40;
    npc.JourNuit = 2;
    // Slot s holds s, 10 s and 100 + s, so each of the ten slots has values of its own.
    for (std::int32_t s = 1; s <= 10; ++s) npc.Objets[s - 1] = {s, 10 * s, 100 + s};
    npc.Script = 9;
    npc.ArmeRequise = 21;

    std::vector<Expected> expected{{"Nom", 0, "Garde" + std::string(15, ' ')},
                                   {"Dire", 20, "Halte !" + std::string(93, ' ')},
                                   {"Sprite", 120, le32(7)},
                                   {"Apparition", 124, le32(30)},
                                   {"Comportement", 128, byte(4)},
                                   {"Vision", 129, byte(30)},
                                   {"Force", 130, le32(11)},
                                   {"Defense", 134, le32(12)},
                                   {"Vitesse", 138, le32(13)},
                                   {"Magie", 142, le32(14)},
                                   {"Big", 146, le32(1)},
                                   {"Vie", 150, le32(250)},
                                   {"ExpDonne", 154, le32(40)},
                                   {"JourNuit", 158, le32(2)},
                                   {"Script", 282, le32(9)},
                                   {"ArmeRequise", 286, le32(21)}};
    // Drop slots start at 162, 12 bytes apart, so the tenth is at 162 + 9 × 12 = 270 and Script
    // follows at 282.
    for (std::int32_t s = 1; s <= 10; ++s) {
        expected.push_back(
            {"drop slot " + std::to_string(s), 162 + (s - 1) * 12u, le32(s) + le32(10 * s) + le32(100 + s)});
    }
    const auto file = savedBytes(npc, 7);
    expectFileHolds(file, 290, expected);
    // The last drop slot checked directly: 10, 100 and 110 at 270.
    EXPECT_EQ(file.substr(270, 12), le32(10) + le32(100) + le32(110));
}

TEST(RecordLayout, SpellFieldsLieWhereTheServerReadsThem) {
    SpellRecord spell;
    spell.Nom.assign("Grande boule de feu ardue");  // 25 characters: cut to 20
    spell.ClassReq = 2;
    spell.NivReq = 15;
    spell.CoutMP = 20;
    spell.Son = 3;
    spell.Type = 4;
    spell.Nombre = 35;
    spell.Reserve1 = 0;
    spell.Reserve2 = 0;
    spell.Portee = 6;
    spell.Anim = 2;
    spell.Temps = 40;
    spell.Cycle = 3;
    spell.Zone = 1;

    // The name keeps its first 20 characters, the last a space; Portee is the only one-byte field,
    // putting Anim at 53 and the end at 69.
    expectFileHolds(savedBytes(spell, 3), 69,
                    {{"Nom", 0, "Grande boule de feu "},
                     {"ClassReq", 20, le32(2)},
                     {"NivReq", 24, le32(15)},
                     {"CoutMP", 28, le32(20)},
                     {"Son", 32, le32(3)},
                     {"Type", 36, le32(4)},
                     {"Nombre", 40, le32(35)},
                     {"Reserve1", 44, le32(0)},
                     {"Reserve2", 48, le32(0)},
                     {"Portee", 52, byte(6)},
                     {"Anim", 53, le32(2)},
                     {"Temps", 57, le32(40)},
                     {"Cycle", 61, le32(3)},
                     {"Zone", 65, le32(1)}});
}

TEST(RecordLayout, ShopShelvesAndSlotsLieWhereTheServerReadsThem) {
    ShopRecord shop;
    shop.Nom.assign("Forge de Brunor");
    shop.Bienvenue.assign("Bienvenue, voyageur.");
    shop.Sortie.assign("Revenez vite !");
    shop.Reserve = 0;
    // A distinct value for every shelf, slot and field: code(6, 66, 1) is 60000 + 660 + 1 = 60661.
    const auto code = [](std::int32_t shelf, std::int32_t slot, std::int32_t field) {
        return shelf * 10000 + slot * 10 + field;
    };
    for (std::int32_t k = 1; k <= 6; ++k) {
        for (std::int32_t s = 1; s <= 66; ++s) {
            shop.Rayons[k - 1].Slots[s - 1] = {code(k, s, 1), code(k, s, 2), code(k, s, 3), code(k, s, 4)};
        }
    }

    // The three texts take 20, 100 and 100 bytes, and the one-byte Reserve puts the shelves at
    // 221.
    std::vector<Expected> expected{{"Nom", 0, "Forge de Brunor" + std::string(5, ' ')},
                                   {"Bienvenue", 20, "Bienvenue, voyageur." + std::string(80, ' ')},
                                   {"Sortie", 120, "Revenez vite !" + std::string(86, ' ')},
                                   {"Reserve", 220, byte(0)}};
    for (std::int32_t k = 1; k <= 6; ++k) {
        for (std::int32_t s = 1; s <= 66; ++s) {
            // Each shelf is 66 slots of 16 bytes, 1056 bytes, so 221 + 6 × 1056 = 6557 is the
            // record size.
            expected.push_back({"shelf " + std::to_string(k) + " slot " + std::to_string(s),
                                221 + (k - 1) * 1056u + (s - 1) * 16u,
                                le32(code(k, s, 1)) + le32(code(k, s, 2)) + le32(code(k, s, 3)) + le32(code(k, s, 4))});
        }
    }
    const auto file = savedBytes(shop, 2);
    expectFileHolds(file, 6557, expected);
    // The last slot, shelf 6 slot 66, lies at 221 + 5 × 1056 + 65 × 16 = 6541.
    EXPECT_EQ(file.substr(6541, 16), le32(60661) + le32(60662) + le32(60663) + le32(60664));
}

TEST(RecordLayout, NegativeAndHighValuesReadBackWithTheirSign) {
    // A zeroed item record with a few fields set to bit patterns whose sign matters.
    std::string bytes(243, '\0');
    bytes.replace(174, 1, byte(200));                     // Type: bytes are unsigned
    bytes.replace(199, 4, "\xFF\xFF\xFF\xFF");            // ClassReq -1
    bytes.replace(240, 2, "\xFE\xFF");                    // LevelReq -2
    bytes.replace(232, 4, std::string("\0\0\0\x80", 4));  // AddExp, the lowest int32
    const auto item = decodeRecord<ItemRecord>(bytes);
    EXPECT_EQ(item.Type, 200);
    EXPECT_EQ(item.ClassReq, -1);
    EXPECT_EQ(item.LevelReq, -2);
    EXPECT_EQ(item.AddExp, INT32_MIN);
}

// A member finds its own row, also among rows of the same type and size, and
// in the tables of nested slots.
TEST(RecordLayout, EachMemberFindsItsOwnRow) {
    // Checked at compile time: Vie is row 11, after Nom, Dire and the nine fields Sprite to Big.
    static_assert(&layoutRow<&NpcRecord::Vie>() == &Layout<NpcRecord>::fields[11]);
    static_assert(layoutRow<&NpcRecord::Vie>().name == "Vie");
    static_assert(layoutRow<&NpcRecord::ExpDonne>().offset == 154);
    static_assert(layoutRow<&ShopRecord::Sortie>().offset == 120);
    static_assert(layoutRow<&DropSlot::Chance>().name == "Chance");
    // Reserve1 and Reserve2 are adjacent fields of the same type and size, so only the member
    // pointer tells their rows apart.
    EXPECT_NE(layoutRow<&SpellRecord::Reserve1>().member, layoutRow<&SpellRecord::Reserve2>().member);
    EXPECT_EQ(layoutRow<&SpellRecord::Reserve2>().offset, 48u);
}

template <class Record>
class RecordRoundTrip : public testing::Test {};
using RecordKinds = testing::Types<ItemRecord, NpcRecord, SpellRecord, ShopRecord>;
TYPED_TEST_SUITE(RecordRoundTrip, RecordKinds);

TYPED_TEST(RecordRoundTrip, LoadThenSaveGivesBackTheSameBytes) {
    // A fixed seed gives the same random bytes on every run, filling every field, texts included,
    // with arbitrary values.
    std::mt19937 random(1234);
    std::string bytes(Layout<TypeParam>::size, '\0');
    for (auto& b : bytes) b = static_cast<char>(random() & 0xFF);

    test::TempServer server;
    const std::string folder(RecordFile<TypeParam>::folder);
    const std::string prefix(RecordFile<TypeParam>::prefix);
    // Written as file 1 at full length, so it loads without being short.
    server.write(folder + "/" + prefix + "1.dat", bytes);
    const auto loaded = loadRecord<TypeParam>(server.store(), 1);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    EXPECT_FALSE(loaded.value().fileWasShort());
    // Saved as number 2, a new file, the loaded record must still give back each of the random
    // bytes.
    ASSERT_TRUE(saveRecord(server.store(), 2, loaded.value().record).ok());
    EXPECT_EQ(server.read(folder + "/" + prefix + "2.dat"), bytes);
}

}  // namespace
}  // namespace vorkan::records
