// The exported pages as a real browser reads them: headless Chromium opens
// the file and prints the document it built from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "offline/data/html_pages.h"
#include "offline/items/export_samples.h"
#include "offline/items/item_page.h"
#include "offline/npcs/npc_page.h"
#include "store/cp1252.h"
#include "support/temp_server.h"

namespace fs = std::filesystem;

namespace vorkan {
namespace {

// Path to the browser executable, fixed when the test is compiled through the VORKAN_CHROMIUM
// definition; the tests below skip when it is empty or ends in NOTFOUND.
const std::string kChromium = VORKAN_CHROMIUM;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, which the
// callers treat as no output.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The document Chromium builds from the page, serialized as UTF-8. A fresh
// profile each time; a start that prints nothing is tried again.
std::string browserDocument(const fs::path& page, const fs::path& scratch) {
    // Both output files are reused by every attempt. The shell redirection truncates them each
    // time, so a later attempt never reads an earlier one's leftovers.
    const auto document = scratch / "document.html";
    const auto log = scratch / "chromium.log";
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each attempt gets its own user-data directory, so a retry starts from a profile no
        // earlier run has touched.
        const auto profile = scratch / ("profile-" + std::to_string(attempt));
        // Every path is wrapped in double quotes so spaces in the scratch folder survive the
        // shell. The page URL uses generic_string so its separators are forward slashes, as a file
        // URL needs. Standard output, where --dump-dom prints the serialized DOM, goes to
        // document.html, and standard error goes to chromium.log.
        const std::string command =
            "\"" + kChromium +
            "\" --headless --no-sandbox --disable-gpu --no-first-run --no-default-browser-check"
            " --disable-background-networking --disable-component-update --disable-sync --disable-dev-shm-usage"
            " --disable-crash-reporter --user-data-dir=\"" +
            profile.string() + "\" --dump-dom \"file://" + page.generic_string() + "\" > \"" + document.string() +
            "\" 2> \"" + log.string() + "\"";
        const int status = std::system(command.c_str());
        auto text = readText(document);
        // Success needs both a zero exit status and a closing html tag. A run that exits with 0
        // but prints nothing, or stops part way, counts as a failed attempt.
        if (status == 0 && text.find("</html>") != std::string::npos) return text;
    }
    // After three failed attempts the test is marked failed without aborting. The empty result
    // then makes the caller's ASSERT_FALSE stop it, and the log of the last run shows why.
    ADD_FAILURE() << "Chromium printed no document:\n" << readText(log);
    return {};
}

// Collects capture group 1 of every non-overlapping match, in document order, so each pattern
// passed in needs at least one group.
std::vector<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.push_back((*it)[1]);
    return found;
}

std::size_t count(const std::string& text, std::string_view what) {
    std::size_t found = 0;
    // Searching again from one past the last hit counts overlapping occurrences: count("aaa",
    // "aa") is 2. The tags counted here cannot overlap themselves, so for them this is a plain
    // count.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++found;
    return found;
}

TEST(ItemPageInBrowser, ShowsFourteenTablesWithAccentedAndEscapedNames) {
    // An empty path, or one ending in NOTFOUND, means no browser was found, so the test is skipped
    // rather than failed.
    if (kChromium.empty() || kChromium.ends_with("NOTFOUND")) {
        GTEST_SKIP() << "Chromium is not installed (scripts/install-deps.sh installs it)";
    }
    test::TempServer server;
    // writeNewPage stores the page in the server's HTML folder and returns the number it chose;
    // pageFileName turns that number back into the file's name.
    const auto written = offline::writeNewPage(server.store(), offline::itemPage(test::sampleItems()));
    ASSERT_TRUE(written.ok()) << written.message();
    const auto page = server.root() / "HTML" / offline::pageFileName(written.value());
    const auto scratch = server.root() / "browser";
    fs::create_directories(scratch);

    const auto document = browserDocument(page, scratch);
    ASSERT_FALSE(document.empty());

    // Counting the bare tag only matches tables serialized without attributes; fourteen is one per
    // caption below.
    EXPECT_EQ(count(document, "<table>"), 14u);
    // The browser decodes the page by its declared character set and prints UTF-8. Comparing
    // against UTF-8 literals therefore checks that accented letters were decoded, not just copied
    // through.
    EXPECT_EQ(
        matches(document, std::regex("<caption>([^<]*)</caption>")),
        (std::vector<std::string>{"Armes", "Armures", "Casques", "Boucliers", "Jambières", "Chaussures", "Potions",
                                  "Clés", "Argent", "Scripts", "Injectables", "Sorts", "Costumes", "Autres"}));
    // Every one of the fourteen items is listed: two three-column groups of two rows, ten rows of two.
    EXPECT_EQ(count(document, "<td>"), 32u);

    // The lazy group stops before the run of spaces ahead of </td>, so padding is dropped: a cell
    // holding Bottes followed by spaces yields just Bottes. Only the first cell after each row
    // start is taken. Because of the [^<] class, a name that still held a tag would not match at
    // all.
    const auto names = matches(document, std::regex("<tr>\\s*<td>([^<]*?) *</td>"));
    // When the browser serializes text it re-escapes <, > and & but leaves double quotes alone,
    // which is why the dagger's name keeps its bare "A".
    EXPECT_EQ(names, (std::vector<std::string>{"Epée de Frêne", "Dague &lt;i&gt;&amp;&lt;/i&gt; \"A\"",
                                               "Cotte de mailles", "Jambières de cuir", "Bottes", "Poison",
                                               "Potion de vie", "Clé du donjon", "Pièce d'or", "Levier",
                                               "Parchemin de soin", "Tenue de bal", "Caillou", "Objet futur"}));
    // These cells are matched whole, closing tag included, so their texts carry no trailing
    // padding.
    EXPECT_NE(document.find("<td>Epee a deux mains</td>"), std::string::npos);
    EXPECT_NE(document.find("<td>Potion -HP</td>"), std::string::npos);
    // Only the start of this cell is matched, so whatever follows the escaped script text in it is
    // not checked.
    EXPECT_NE(document.find("<td>Tranche &lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    // The markup in the names stayed text: the browser made no element of it.
    EXPECT_EQ(document.find("<i>"), std::string::npos);
    // No element at all starts with <script, so the escaped name never became a script element.
    EXPECT_EQ(count(document, "<script"), 0u);
}

TEST(NpcPageInBrowser, ShowsOneTableWithAccentedNamesEscapedMarkupAndDrops) {
    if (kChromium.empty() || kChromium.ends_with("NOTFOUND")) {
        GTEST_SKIP() << "Chromium is not installed (scripts/install-deps.sh installs it)";
    }
    records::NpcRecord guard;
    // Record texts are held as Windows-1252 bytes, so each UTF-8 literal is converted before it is
    // stored.
    guard.Nom.assign(utf8ToCp1252("Garde de l'été"));
    guard.Dire.assign(utf8ToCp1252("<b>Halte</b> & repos"));
    // One drop slot holds item 1 with a chance of one in 20. The callback below gives every item
    // number the same sword name.
    guard.Objets[0] = {1, 1, 20};
    const std::string sword = utf8ToCp1252("Épée <rouillée>");
    // The record list is a one-element span over guard. The lambda returns a view into sword,
    // which outlives the npcPage call that reads it.
    const auto page = offline::npcPage({&guard, 1}, [&sword](std::int32_t) { return std::string_view(sword); });

    test::TempServer server;
    // kNpcPages selects the NPC page series, and pageFileName must be given the same series to
    // find the file.
    const auto written = offline::writeNewPage(server.store(), page, offline::kNpcPages);
    ASSERT_TRUE(written.ok()) << written.message();
    const auto scratch = server.root() / "browser";
    fs::create_directories(scratch);
    const auto document =
        browserDocument(server.root() / "HTML" / offline::pageFileName(written.value(), offline::kNpcPages), scratch);
    ASSERT_FALSE(document.empty());

    EXPECT_EQ(count(document, "<table>"), 1u);
    EXPECT_EQ(matches(document, std::regex("<caption>([^<]*)</caption>")), std::vector<std::string>{"PNJ"});
    EXPECT_EQ(matches(document, std::regex("<th>([^<]*)</th>")),
              (std::vector<std::string>{"Nom", "Comportement", "Vie", "Force", "Défense", "Expérience", "Dialogue",
                                        "Réapparition", "Objets"}));
    // There are nine cells in the single row, one under each of the nine headers checked above.
    EXPECT_EQ(count(document, "<td>"), 9u);
    EXPECT_NE(document.find("<td>Garde de l'été"), std::string::npos);
    EXPECT_NE(document.find("<td>&lt;b&gt;Halte&lt;/b&gt; &amp; repos"), std::string::npos);
    // The drop cell joins the escaped item name, a colon and the chance written as one in 20.
    EXPECT_NE(document.find("<td>Épée &lt;rouillée&gt; : 1/20</td>"), std::string::npos);
    EXPECT_EQ(document.find("<b>"), std::string::npos);
}

}  // namespace
}  // namespace vorkan
