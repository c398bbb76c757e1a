#include "offline/check/server_facts.h"

#include <array>

#include "server/classes.h"
#include "store/cp1252.h"
#include "store/server_store.h"

namespace vorkan::offline::check {
namespace {

std::int64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    // Signed, as BMP dimensions are.
    const auto bits = 8 * size;
    if (value & (std::uint64_t{1} << (bits - 1))) return static_cast<std::int64_t>(value) - (std::int64_t{1} << bits);
    return static_cast<std::int64_t>(value);
}

template <class Record>
RecordFiles listRecordFiles(const ServerStore& store) {
    RecordFiles files;
    files.folderName = std::string(records::RecordFile<Record>::folder);
    if (!store.folderExists(files.folderName)) {
        files.folder = store.nameTaken(files.folderName) ? FolderState::NotAFolder : FolderState::Missing;
        return files;
    }
    // Held by name: a range-for over a member of the temporary would read a destroyed listing.
    const auto folder = records::RecordFolder::list<Record>(store);
    for (const auto& [number, file] : folder.byNumber()) files.numbers.insert(number);
    return files;
}

SheetFacts readSheet(const ServerStore& store, const std::string& file) {
    SheetFacts facts{file, std::nullopt, {}};
    if (!store.isFile(file)) {
        facts.problem = "la planche " + inQuotes(file) + " est absente";
        return facts;
    }
    std::array<char, kBmpHeaderSize> header{};
    const auto read = readFileStart(store.resolve(file), header);
    if (!read) {
        facts.problem = "la planche " + inQuotes(file) + " n'a pas pu être lue : " + read.message();
        return facts;
    }
    facts.size = bmpSize(std::string_view(header.data(), read.value()));
    if (!facts.size) facts.problem = "la planche " + inQuotes(file) + " n'est pas une image BMP lisible";
    return facts;
}

void addSoundFiles(const ServerStore& store, const std::string& folder, std::unordered_set<std::string>& names) {
    for (const auto& name : store.findFiles(folder + "Magic*.wav")) names.insert(caseFolded(name));
}

}  // namespace

std::optional<SheetSize> bmpSize(std::string_view header) {
    if (header.size() < 18 || header.substr(0, 2) != "BM") return std::nullopt;
    const auto infoSize = littleEndian(header, 14, 4);
    SheetSize size;
    if (infoSize == 12) {  // the old core header: 16-bit dimensions
        if (header.size() < 22) return std::nullopt;
        size = {littleEndian(header, 18, 2), littleEndian(header, 20, 2)};
    } else if (infoSize >= 40) {
        if (header.size() < kBmpHeaderSize) return std::nullopt;
        // A negative height is a picture stored from the top down.
        const auto height = littleEndian(header, 22, 4);
        size = {littleEndian(header, 18, 4), height < 0 ? -height : height};
    } else {
        return std::nullopt;
    }
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

ServerFacts gatherFacts(const ServerStore& store) {
    ServerFacts facts;
    for (const auto kind : kAllKinds) {
        facts.filesOf(kind) =
            withKind(kind, [&](auto traits) { return listRecordFiles<typename decltype(traits)::Record>(store); });
    }
    const auto classes = server::listClassFiles(store);
    for (const auto& [number, file] : classes.byNumber()) facts.classFiles.insert(number);
    if (store.isFile("Arrows.ini")) {
        if (auto arrows = store.readFile("Arrows.ini"); arrows) facts.arrows = IniValues(std::move(arrows.value()));
    }
    // The search of the sound buttons: the server folder, then its folders.
    addSoundFiles(store, "", facts.soundFolderFiles);
    for (const auto& folder : store.findFolders("*")) addSoundFiles(store, folder + "\\", facts.soundFolderFiles);
    // Each sheet once, under the name its first window tests.
    for (const auto user : {SheetUser::NpcBrowser, SheetUser::ItemBrowser, SheetUser::SpellBrowser}) {
        for (const auto& sheet : sheetChecksOf(user)) facts.sheet(sheet.sheet) = readSheet(store, sheet.file);
    }
    return facts;
}

}  // namespace vorkan::offline::check
