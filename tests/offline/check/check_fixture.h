#pragma once
// Records in memory and the facts of a server folder, written by the test
// rather than read from a disk: every record file of the counts present and
// read in full, classes 0 to 2, projectile 1, the sound Magic1.wav and the
// four sheets at sizes the tests know.
#include <string>
#include <vector>

#include "offline/check/check_rules.h"
#include "offline/check/data_check.h"
#include "offline/data/record_kinds.h"
#include "store/cp1252.h"

namespace vorkan::offline::check::test {

inline constexpr SheetSize kItemSheet{192, 64};     // icons 0 to 11
inline constexpr SheetSize kSpriteSheet{128, 160};  // 32-pixel sprites 0 to 4
inline constexpr SheetSize kBigSheet{256, 192};     // big sprites 0 to 2
inline constexpr SheetSize kSpellSheet{384, 96};    // animations 0 to 2

struct CheckFixture {
    CheckFixture() {
        data.settings.counts = {5, 12, 5, 2};
        data.settings.maxClasses = 2;
        data.settings.maxLevel = 50;
        data.settings.countsGiven = true;
        data.settings.maxClassesGiven = true;
        data.spriteHeight = 32;
        data.resetRecords();
        for (const auto kind : kAllKinds) {
            withKind(kind, [&](auto traits) {
                using Record = typename decltype(traits)::Record;
                auto& files = facts.filesOf(kind);
                files.folderName = std::string(records::RecordFile<Record>::folder);
                files.prefix = std::string(records::RecordFile<Record>::prefix);
                for (std::int32_t n = 1; n <= countOf<Record>(data); ++n)
                    setFile<Record>(n, records::Layout<Record>::size);
            });
        }
        facts.classFiles = {0, 1, 2};
        facts.arrows = IniValues(
            "[Arrow1]\r\nArrowName=Fl\xE8"
            "che\r\n");
        facts.soundFolderFiles = {"magic1.wav"};
        facts.sheet(SheetFile::Items) = {"GFX/Items.bmp", kItemSheet, {}};
        facts.sheet(SheetFile::Sprites) = {"GFX/Sprites.bmp", kSpriteSheet, {}};
        facts.sheet(SheetFile::BigSprites) = {"GFX/BigSprites.bmp", kBigSheet, {}};
        facts.sheet(SheetFile::Spells) = {"GFX/Spells.bmp", kSpellSheet, {}};
    }

    // Record n's file as listed and as read: `size` bytes of it, none when
    // it is absent (not listed) or unreadable (listed, nothing read).
    template <class Record>
    void setFile(std::int32_t n, std::uint32_t size, bool listed = true) {
        auto& files = facts.filesOf(KindTraits<Record>::kind);
        if (listed) {
            files.numbers.insert(n);
        } else {
            files.numbers.erase(n);
        }
        auto& onDisk = fingerprintsOf<Record>(data);
        if (static_cast<std::size_t>(n) >= onDisk.size()) onDisk.resize(static_cast<std::size_t>(n) + 1);
        onDisk[static_cast<std::size_t>(n)] = {listed && size > 0, size, 0};
    }

    // Record n, named (UTF-8) so that the rules check it.
    template <class Record>
    Record& named(std::int32_t n, std::string_view name) {
        auto& record = recordsOf<Record>(data).edit(static_cast<std::size_t>(n));
        record.Nom.assign(utf8ToCp1252(name));
        return record;
    }

    // The lines of one rule's report, "Erreur : ..." or "Attention : ...".
    std::vector<std::string> linesOf(std::string_view rule) const {
        DataProblems problems;
        ruleNamed(rule)->run({data, facts}, problems);
        return linesIn(problems);
    }

    static std::vector<std::string> linesIn(const DataProblems& problems) {
        std::vector<std::string> lines;
        for (const auto& problem : problems)
            lines.push_back(std::string(severityWord(problem.severity)) + " : " + problem.line());
        return lines;
    }

    OfflineData data;
    ServerFacts facts;
};

}  // namespace vorkan::offline::check::test
