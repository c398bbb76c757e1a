/*
 * Checks how a spell's sound file MagicN.wav is found in the server folder and in the folders
 * directly inside it, and the status texts built from the result.
 */
#include <gtest/gtest.h>

#include "offline/spells/spell_sound.h"
#include "support/temp_server.h"

namespace vorkan::offline {
namespace {

// Matching ignores case. The server folder is searched before its subfolders, a file two levels
// down is not found, a folder named like the file does not count, and sound 0 finds nothing.
TEST(SpellSound, FoundInAnyCaseInTheServerFolderOrAFirstLevelFolder) {
    test::TempServer server;
    server.write("magic1.WAV", "RIFF1");
    server.write("SFX/MAGIC2.wav", "RIFF2");
    server.write("Sons/Magic1.wav", "other");
    server.write("Sons/Extra/Magic3.wav", "too deep");
    server.write("Magic4.wav/readme.txt", "a folder named like the file");
    auto& store = server.store();

    const auto first = findSpellSound(store, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "magic1.WAV");  // the server folder comes first
    EXPECT_EQ(first->path, server.root() / "magic1.WAV");

    const auto second = findSpellSound(store, 2);
    ASSERT_TRUE(second);
    // The shown name is relative to the server folder with a backslash separator, while path is
    // the full filesystem path.
    EXPECT_EQ(second->name, "SFX\\MAGIC2.wav");
    EXPECT_EQ(second->path, server.root() / "SFX" / "MAGIC2.wav");

    EXPECT_FALSE(findSpellSound(store, 3));
    EXPECT_FALSE(findSpellSound(store, 4));
    EXPECT_FALSE(findSpellSound(store, 0));
}

// A found file, a missing number and sound 0 each give their own status; a folder name with an
// apostrophe and accents is kept as written.
TEST(SpellSound, TheStatusSaysWhatIsPlayedOrWhyNothingIs) {
    test::TempServer server;
    server.write("Sons d'été/Magic2.wav", "RIFF");
    auto& store = server.store();

    const auto found = lookUpSpellSound(store, 2);
    ASSERT_TRUE(found.file);
    EXPECT_EQ(found.status, "Lecture de « Sons d'été\\Magic2.wav »");
    EXPECT_EQ(soundFailureText(*found.file, "aucune sortie audio n'est disponible"),
              "Impossible de jouer « Sons d'été\\Magic2.wav » : aucune sortie audio n'est disponible");

    const auto missing = lookUpSpellSound(store, 7);
    EXPECT_FALSE(missing.file);
    EXPECT_EQ(missing.status, "Magic7.wav introuvable dans le dossier du serveur et ses dossiers");

    const auto none = lookUpSpellSound(store, 0);
    EXPECT_FALSE(none.file);
    EXPECT_EQ(none.status, "Pas de son : le numéro de son est 0");
}

}  // namespace
}  // namespace vorkan::offline
