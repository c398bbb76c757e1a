/*
 * Tests the INI reader and editor, which work directly on a file's bytes. Sections and keys match
 * after trimming and in any case, and the first section and first key with a given name win.
 * Quotes around a value are removed once, and a UTF-16 file that starts with its mark is converted
 * to the code page. An edit rewrites only the line it touches, keeps every other byte and the
 * file's encoding, and reports whether the bytes changed. checkIniEntry refuses names and values
 * that would break the line structure.
 */
#include <gtest/gtest.h>

#include "store/ini_text.h"
#include "support/case_name.h"
#include "support/utf16_file.h"

namespace vorkan {
namespace {

using namespace std::string_literals;

using vorkan::test::operator<<;  // cases print as their `what`

// One read case: the file bytes, the section and key asked for, and the value every reader must
// return; what names the case.
struct ReadCase {
    const char* what;
    std::string file;
    const char* section;
    const char* key;
    std::string expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, GivesTheValueAReaderSees) {
    const auto& c = GetParam();
    // Three readers must agree: IniText::read, the free readIniValue, and readAll, which looks up
    // several entries in one pass.
    EXPECT_EQ(IniText(c.file).read(c.section, c.key), c.expected) << c.what;
    EXPECT_EQ(readIniValue(c.file, c.section, c.key), c.expected) << c.what;
    // Among other keys read in the same pass: the same value, and nothing for a key the file lacks.
    const auto all = IniValues(c.file).readAll({{"A", "k"}, {c.section, c.key}, {"B", "x"}});
    // readAll gives nullopt for an absent entry, while read gives empty text, so contains decides
    // which one to expect; unrelated entries are asked for on both sides of it in the same call.
    EXPECT_EQ(all[1].value_or("?"), IniText(c.file).contains(c.section, c.key) ? c.expected : "?") << c.what;
}

// A section line without a closing bracket is ignored, so the key stays in [A]. Lines starting
// with ; or # are keys like any other. A NUL byte ends the value before quotes are looked at.
// UTF-16 text without its mark is read as single bytes and yields nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"plain", "[A]\r\nk=v\r\n", "A", "k", "v"}, ReadCase{"empty value", "[A]\r\nk=\r\n", "A", "k", ""},
        ReadCase{"missing key", "[A]\r\nk=v\r\n", "A", "x", ""},
        ReadCase{"missing section", "[A]\r\nk=v\r\n", "B", "k", ""}, ReadCase{"empty file", "", "A", "k", ""},
        ReadCase{"spaces trimmed", "[A]\r\nkey = value  \r\n", "A", "key", "value"},
        ReadCase{"double quotes removed", "[A]\r\nk=\"a b\"\r\n", "A", "k", "a b"},
        ReadCase{"single quotes removed", "[A]\r\nk= 'a b' \r\n", "A", "k", "a b"},
        ReadCase{"lone quote kept", "[A]\r\nk=\"a\r\n", "A", "k", "\"a"},
        ReadCase{"mismatched quotes kept", "[A]\r\nk=\"a'\r\n", "A", "k", "\"a'"},
        ReadCase{"empty quotes", "[A]\r\nk=\"\"\r\n", "A", "k", ""},
        ReadCase{"one pair only", "[A]\r\nk=\"\"a\"\"\r\n", "A", "k", "\"a\""},
        ReadCase{"section in any case", "[general]\r\nLogin=x\r\n", "GENERAL", "login", "x"},
        ReadCase{"spaces around names", "  [ A ]  \r\n  k  =v\r\n", " A", "k ", "v"},
        ReadCase{"inner spaces must match", "[A B]\r\nk=v\r\n", "AB", "k", ""},
        ReadCase{"name runs to the last bracket", "[a]b]\r\nk=v\r\n", "a]b", "k", "v"},
        ReadCase{"no closing bracket is no section", "[A]\r\n[C\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"first section wins", "[A]\r\nk=1\r\n[A]\r\nk=2\r\nj=3\r\n", "A", "j", ""},
        ReadCase{"first key wins", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
        ReadCase{"keys before any section belong nowhere", "k=0\r\n[A]\r\n", "A", "k", ""},
        ReadCase{"value is everything after the first equals", "[A]\r\nk=a=b;c\r\n", "A", "k", "a=b;c"},
        ReadCase{"no key holds an equals sign", "[A]\r\na=b=c\r\n", "A", "a=b", ""},
        ReadCase{"no comment rules", "[A]\r\n;k=1\r\n#j=2\r\n", "A", ";k", "1"},
        ReadCase{"LF line ends", "[A]\nk=v\n", "A", "k", "v"}, ReadCase{"CR line ends", "[A]\rk=v\r", "A", "k", "v"},
        ReadCase{"no final line end", "[A]\r\nk=v", "A", "k", "v"},
        ReadCase{"byte-order mark skipped", "\xEF\xBB\xBF[A]\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"accented bytes kept", "[A]\r\nk=\xE9t\xE9\r\n", "A", "k", "\xE9t\xE9"},
        ReadCase{"NUL ends the value", "[A]\r\nk= ab\0cd \r\n"s, "A", "k", "ab"},
        ReadCase{"NUL ends the value before its quotes", "[A]\r\nk=\"a\0\"\r\n"s, "A", "k", "\"a"},
        ReadCase{"UTF-16 converted to the code page", test::utf16File(u"[A]\r\nk=\u00E9t\u00E9 \u20AC\r\nj=\u65E5\r\n"),
                 "A", "k", "\xE9t\xE9 \x80"},
        ReadCase{"UTF-16 character outside the code page", test::utf16File(u"[A]\nj=\u65E5x"), "A", "j", "?x"},
        ReadCase{"UTF-16 names in any case", test::utf16File(u"[\u00C9t\u00E9]\rCl\u00C9=\"v\"\r"), "\xE9T\xC9",
                 "cl\xE9", "v"},
        ReadCase{"UTF-16 NUL ends the value", test::utf16File(u"[A]\r\nk=ab\0cd"s), "A", "k", "ab"},
        ReadCase{"UTF-16 without its mark is not read as such", test::utf16Units(u"[A]\r\nk=v\r\n"), "A", "k", ""}),
    test::CaseName());

// One edit case: the text before, the entry, whether to remove it rather than write it, and the
// exact bytes expected after.
struct WriteCase {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    bool removes;
    std::string after;
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyWhatItMust) {
    const auto& c = GetParam();
    IniText text(c.before);
    // Both write and remove return whether the bytes changed, so an edit that leaves them equal
    // must return false.
    const bool changed = c.removes ? text.remove(c.section, c.key) : text.write(c.section, c.key, c.value);
    EXPECT_EQ(text.bytes(), c.after) << c.what;
    EXPECT_EQ(changed, c.before != c.after) << c.what;
}

// A new key goes after the section's last key line, ahead of blank lines. A write whose value
// would read back as the stored one leaves the bytes untouched. Only an edited UTF-16 line is
// re-encoded from the code page. A last line without a line end gets CRLF before anything is
// appended.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    ::testing::Values(
        WriteCase{"replace in place keeping the file's spelling", "[MAX]\r\nMAX_PLAYERS=50\r\nMAX_ITEMS=2\r\n", "max",
                  "Max_Players", "60", false, "[MAX]\r\nMAX_PLAYERS=60\r\nMAX_ITEMS=2\r\n"},
        WriteCase{"new key after the last key, before trailing blanks", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A",
                  "NiveauMineMax", "30", false, "[A]\r\nx=1\r\nNiveauMineMax=30\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{"new key in a section without keys", "[A]\r\n\r\n[B]\r\n", "A", "k", "v", false,
                  "[A]\r\nk=v\r\n\r\n[B]\r\n"},
        WriteCase{"new section at the end", "[A]\r\nx=1\r\n", "B", "k", "v", false, "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
        WriteCase{"new section after a last line without line end", "[A]\r\nx=1", "B", "k", "v", false,
                  "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
        WriteCase{"new key after a last line without line end", "[A]\r\nx=1", "A", "k", "v", false,
                  "[A]\r\nx=1\r\nk=v\r\n"},
        WriteCase{"new file", "", "SECTION", "key", "value", false, "[SECTION]\r\nkey=value\r\n"},
        WriteCase{"names written trimmed", "", " S ", " k ", "v", false, "[S]\r\nk=v\r\n"},
        WriteCase{"empty value leaves key=", "[A]\r\nk=v\r\n", "A", "k", "", false, "[A]\r\nk=\r\n"},
        WriteCase{"value written exactly", "[A]\r\nk=v\r\n", "A", "k", " \"x\" ", false, "[A]\r\nk= \"x\" \r\n"},
        WriteCase{"same value leaves the file untouched", "[A]\r\nk = v\n", "A", "k", "v", false, "[A]\r\nk = v\n"},
        WriteCase{"same value with the file's own spaces changes nothing", "[A]\r\nk= \"4050\r\n", "A", "k", " \"4050",
                  false, "[A]\r\nk= \"4050\r\n"},
        WriteCase{"only the first of two sections is written", "[A]\r\nk=1\r\n[A]\r\nj=2\r\n", "A", "j", "3", false,
                  "[A]\r\nk=1\r\nj=3\r\n[A]\r\nj=2\r\n"},
        WriteCase{"unknown lines kept byte for byte", "junk\n[A]\r\n; note\r\nk=1\r\n  odd line \r\n", "A", "k", "2",
                  false, "junk\n[A]\r\n; note\r\nk=2\r\n  odd line \r\n"},
        WriteCase{"byte-order mark kept", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "k", "2", false,
                  "\xEF\xBB\xBF[A]\r\nk=2\r\n"},
        WriteCase{"remove deletes the line only", "[A]\r\na=1\r\nk=2\r\nb=3\r\n", "A", "k", "", true,
                  "[A]\r\na=1\r\nb=3\r\n"},
        WriteCase{"remove of an absent key changes nothing", "[A]\r\na=1\r\n", "A", "k", "", true, "[A]\r\na=1\r\n"},
        WriteCase{"remove in a missing section changes nothing", "[A]\r\nk=1\r\n", "B", "k", "", true,
                  "[A]\r\nk=1\r\n"},
        WriteCase{"UTF-16 value written in UTF-16, other lines kept whole",
                  test::utf16File(u"[A]\r\nk=1\r\nj=\u65E5\u672C\r\n"), "a", "K", "\xE9\x80", false,
                  test::utf16File(u"[A]\r\nk=\u00E9\u20AC\r\nj=\u65E5\u672C\r\n")},
        WriteCase{"UTF-16 line changed loses what the code page lacks", test::utf16File(u"[A]\r\nk=\u65E5\r\n"), "A",
                  "k", "?x", false, test::utf16File(u"[A]\r\nk=?x\r\n")},
        WriteCase{"UTF-16 same value leaves the file untouched", test::utf16File(u"[A]\nk = \u00E9\u65E5") + "z", "A",
                  "k", "\xE9?", false, test::utf16File(u"[A]\nk = \u00E9\u65E5") + "z"},
        WriteCase{"UTF-16 new section after a last line without line end", test::utf16File(u"[A]\nk=\u65E5"), "B", "j",
                  "\xE9", false, test::utf16File(u"[A]\nk=\u65E5\r\n[B]\r\nj=\u00E9\r\n")},
        WriteCase{"UTF-16 new key and removal", test::utf16File(u"[A]\r\na=1\r\nb=\u65E5\r\n[B]\r\n"), "A", "a", "",
                  true, test::utf16File(u"[A]\r\nb=\u65E5\r\n[B]\r\n")}),
    test::CaseName());

TEST(IniUtf16, NewKeyGoesAfterTheLastKeyInUtf16) {
    IniText text(test::utf16File(u"[A]\r\nb=\u65E5\r\n\r\n[B]\r\n"));
    // As in single-byte text, the blank line after b stays after the new key.
    EXPECT_TRUE(text.write("A", "c", "\xE9"));
    EXPECT_EQ(text.bytes(), test::utf16File(u"[A]\r\nb=\u65E5\r\nc=\u00E9\r\n\r\n[B]\r\n"));
}

TEST(IniRemove, ThenWriteAsIfTheRemovedLineNeverWas) {
    // Once b is removed, a is the last key of [A], so c goes before the note. Removing the
    // unterminated z=9 leaves [B] ending in its line end, so [C] follows it directly.
    IniText text("[A]\r\na=1\r\n; note\r\nb=2\r\n\r\n[B]\r\nz=9");
    EXPECT_TRUE(text.remove("A", "b"));
    EXPECT_TRUE(text.remove("B", "z"));
    EXPECT_TRUE(text.write("A", "c", "3"));
    EXPECT_TRUE(text.write("C", "d", "4"));
    EXPECT_EQ(text.bytes(), "[A]\r\na=1\r\nc=3\r\n; note\r\n\r\n[B]\r\n[C]\r\nd=4\r\n");
}

// One text edited many times (its sections searched often enough to be
// indexed) against the same edits each made on a text just read, which
// searches its lines: same results, same bytes, same values as a plain
// reader finds in them. Duplicate and differently cased names, notes between
// keys, removals then writes of the same names, a second section of the same
// name and a UTF-16 file.
TEST(IniIndex, ManyEditsAgreeWithEachMadeOnAFreshText) {
    // Keys that repeat in a different case, a note, a spaced key and a hundred filler keys make
    // [A] long. The later [a] is a second section of the same name, which the rules above never
    // read or write.
    std::u16string start = u"[A]\r\nk1=1\r\n; note\r\nK2=2\r\nk1=dup\r\n  k3 = 3\r\nK2=dup\r\n";
    for (char16_t i = 0; i < 100; ++i)
        start += u"filler" + std::u16string{char16_t(u'0' + i / 10), char16_t(u'0' + i % 10)} + u"=x\r\n";
    start += u"\r\n; end\r\n[B]\r\nk1=b\r\n[a]\r\nk2=second section\r\n";
    // "a " checks that trimming and case folding apply to indexed lookups too; C exists only once
    // a write creates it.
    const char* sections[] = {"A", "a ", "B", "C"};
    // Every character here is ASCII, so cutting each code unit to a char gives the same text in
    // single bytes.
    const std::string plain(start.begin(), start.end());
    for (const auto& initial : {plain, test::utf16File(start)}) {
        IniText text(initial);
        // These reads all happen before the first edit, so every edit below runs on the indexed
        // text.
        for (int i = 0; i < 40; ++i) text.read("A", "missing");
        std::string expected = initial;
        // A fixed seed makes the 3000 steps the same on every run, so a failing step number can be
        // replayed.
        std::uint32_t seed = 7;
        for (int step = 0; step < 3000; ++step) {
            seed = seed * 1103515245u + 12345u;
            // The bits above the lowest eight choose the step: pick % 4 the section, the next bit
            // " K" or "k", the next factor of 40 the key number, and one pick in three makes a
            // removal.
            const auto pick = seed >> 8;
            const std::string section = sections[pick % 4];
            const std::string key = (pick / 4 % 2 ? " K" : "k") + std::to_string(pick / 8 % 40);
            const bool removes = pick / 320 % 3 == 0;
            const auto value = std::to_string(step);

            // The expected bytes come from making only this edit on a new IniText built from the
            // previous expected bytes. Each step therefore compares the long-lived text with a
            // fresh parse.
            IniText fresh(expected);
            const bool changed = removes ? fresh.remove(section, key) : fresh.write(section, key, value);
            expected = fresh.bytes();
            ASSERT_EQ(removes ? text.remove(section, key) : text.write(section, key, value), changed) << step;
            ASSERT_EQ(text.bytes(), expected) << step;
            // After each edit, all forty keys are read both through the edited text and through
            // plain readers of the expected bytes, so a lookup that disagrees with the bytes fails
            // at the step that caused it.
            for (int k = 0; k < 40; ++k) {
                const auto name = "K" + std::to_string(k);
                ASSERT_EQ(text.read(section, name), readIniValue(expected, section, name)) << step << " " << name;
                ASSERT_EQ(text.contains(section, name), IniText(expected).contains(section, name))
                    << step << " " << name;
            }
        }
    }
}

// Found by fuzz_ini: single-byte text behind a UTF-16 mark is one line of
// code units that the code page lacks. A new entry is added in UTF-16 after it,
// its bytes and an odd last byte stay where they were, and the entry reads back.
TEST(IniUtf16, MarkAheadOfSingleByteTextKeepsItsBytes) {
    // An empty tail or one extra byte gives both an even and an odd length behind the mark.
    for (const std::string tail : {"", "z"}) {
        const auto file = "\xFF\xFE\xBF; note\n[a]\nk=1\r[b]\r\nx"s + tail;
        IniText text(file);
        // The single-byte lines pair up into code units that the code page lacks, so no [a]
        // section is seen.
        EXPECT_EQ(text.read("a", "k"), "");
        EXPECT_TRUE(text.write("Nouvelle", "cl\xE9", " spac,e7d value "));
        // The new entry is encoded in UTF-16, starts with CRLF and goes before the odd byte, which
        // stays last.
        EXPECT_EQ(text.bytes(), file.substr(0, file.size() - tail.size()) +
                                    test::utf16Units(u"\r\n[Nouvelle]\r\ncl\u00E9= spac,e7d value \r\n") + tail);
        // The value was written with spaces around it and reads back trimmed, with the section and
        // key matched in any case.
        EXPECT_EQ(IniText(text.bytes()).read("nouvelle", "CL\xC9"), "spac,e7d value");
        EXPECT_EQ(readIniValue(text.bytes(), "Nouvelle", "cl\xE9"), "spac,e7d value");
    }
}

TEST(IniCheck, RefusesWhatWouldInjectLines) {
    // Only input that would add lines or read as another kind of line is refused; ;, = and ]
    // inside a value are allowed.
    EXPECT_TRUE(checkIniEntry("A", "k", "any value; with = and ]").ok());
    // Refused: empty or blank names, CR, LF or NUL anywhere, ] in a section name, = in a key, and
    // a key that starts with [ once trimmed.
    for (const auto& [section, key, value] :
         std::initializer_list<std::tuple<std::string, std::string, std::string>>{{"", "k", "v"},
                                                                                  {"  ", "k", "v"},
                                                                                  {"A", "", "v"},
                                                                                  {"A", " ", "v"},
                                                                                  {"A", "k", "line\r\n[B]"},
                                                                                  {"A", "k", "a\nb"},
                                                                                  {"A", "k", std::string("a\0b", 3)},
                                                                                  {"A\r\n", "k", "v"},
                                                                                  {"A", "k\n", "v"},
                                                                                  {"A]", "k", "v"},
                                                                                  {"A", "k=x", "v"},
                                                                                  {"A", "[k]", "v"},
                                                                                  {"A", " [k", "v"}}) {
        EXPECT_FALSE(checkIniEntry(section, key, value).ok()) << section << "|" << key << "|" << value;
    }
    // The message says which entry could not be written.
    EXPECT_NE(checkIniEntry("MAX", "Max_Items", "a\nb").message().find("« [MAX] Max_Items »"), std::string::npos);
}

}  // namespace
}  // namespace vorkan
