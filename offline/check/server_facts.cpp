#include "offline/check/server_facts.h"

#include <array>
#include <limits>

#include "server/classes.h"
#include "server/projectiles.h"
#include "store/cp1252.h"
#include "store/server_store.h"
#include "store/system_reason.h"

namespace vorkan::offline::check {
namespace {

std::uint64_t unsignedAt(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return value;
}

std::int64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    const auto value = unsignedAt(bytes, at, size);
    // Signed, as BMP dimensions are.
    const auto bits = 8 * size;
    if (value & (std::uint64_t{1} << (bits - 1))) return static_cast<std::int64_t>(value) - (std::int64_t{1} << bits);
    return static_cast<std::int64_t>(value);
}

// a + b × c, stopping at the largest value rather than wrapping.
std::uint64_t saturated(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
    if (c != 0 && b > (kMax - a) / c) return kMax;
    return a + b * c;
}

// The compressions a sheet may use, as the windows draw them.
constexpr std::uint64_t kPlain = 0;
constexpr std::uint64_t kRunLength8 = 1;
constexpr std::uint64_t kRunLength4 = 2;
constexpr std::uint64_t kBitFields = 3;
constexpr std::uint64_t kAlphaBitFields = 6;

bool drawable(std::uint64_t bitsPerPixel, std::uint64_t compression) {
    switch (compression) {
    case kPlain:
        return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16 ||
               bitsPerPixel == 24 || bitsPerPixel == 32;
    case kRunLength8: return bitsPerPixel == 8;
    case kRunLength4: return bitsPerPixel == 4;
    case kBitFields:
    case kAlphaBitFields: return bitsPerPixel == 16 || bitsPerPixel == 32;
    default: return false;
    }
}

template <class Record>
RecordFiles listRecordFiles(const ServerStore& store) {
    using File = records::RecordFile<Record>;
    RecordFiles files;
    files.folderName = store.nameOnDisk(File::folder);
    files.prefix = std::string(File::prefix);
    if (!store.folderExists(files.folderName)) {
        files.folder = store.nameTaken(files.folderName) ? FolderState::NotAFolder : FolderState::Missing;
        return files;
    }
    // Held by name: a range-for over a member of the temporary would read a destroyed listing.
    const auto folder = records::RecordFolder::list<Record>(store);
    for (const auto& [number, file] : folder.byNumber()) {
        files.numbers.insert(number);
        if (file.name != files.fileName(number)) files.spelled.emplace(number, file.name);
    }
    const auto pattern = files.folderName + "\\" + std::string(File::prefix) + "*.dat";
    for (const auto& name : store.findNonFiles(pattern)) {
        if (const auto number = NumberedFiles::numberOf(name, File::prefix, ".dat"))
            files.nonFiles.emplace(*number, files.folderName + "\\" + name);
    }
    return files;
}

SheetFacts readSheet(const ServerStore& store, const std::string& name) {
    SheetFacts facts{store.nameOnDisk(name), std::nullopt, {}};
    const auto sheet = "la planche " + inQuotes(facts.file);
    if (!store.isFile(name)) {
        facts.problem = sheet + " est absente";
        return facts;
    }
    const auto path = store.resolve(name);
    std::array<char, kBmpHeaderSize> header{};
    const auto read = readFileStart(path, header);
    if (!read) {
        facts.problem = sheet + " n'a pas pu être lue : " + read.message();
        return facts;
    }
    const auto picture = bmpPicture(std::string_view(header.data(), read.value()));
    if (!picture) {
        facts.problem = sheet + " n'est pas une image BMP lisible";
        return facts;
    }
    // A header may announce more pixels than the file holds: such a sheet draws nothing sound.
    std::error_code ec;
    const auto length = std::filesystem::file_size(path, ec);
    if (ec) {
        facts.problem = sheet + " n'a pas pu être lue : " + frenchReason(ec);
        return facts;
    }
    if (length < picture->fileSize) {
        facts.problem = sheet + " n'est pas une image BMP lisible : elle annonce " +
                        std::to_string(picture->size.width) + " × " + std::to_string(picture->size.height) +
                        " pixels, que ses " + std::to_string(length) + " octets ne contiennent pas";
        return facts;
    }
    facts.size = picture->size;
    return facts;
}

IniValues readArrows(const ServerStore& store, IniFacts& facts) {
    facts.file = store.nameOnDisk(server::kProjectileFile);
    auto read = store.readIniFile(server::kProjectileFile);
    if (read) return std::move(read).value();
    facts.problem = read.message();
    return IniValues();
}

void addSoundFiles(const ServerStore& store, const std::string& folder, std::unordered_set<std::string>& names) {
    for (const auto& name : store.findFiles(folder + "Magic*.wav")) names.insert(caseFolded(name));
}

}  // namespace

std::optional<BmpPicture> bmpPicture(std::string_view header) {
    if (header.size() < 18 || header.substr(0, 2) != "BM") return std::nullopt;
    const auto infoSize = littleEndian(header, 14, 4);
    SheetSize size;
    std::uint64_t bitsPerPixel = 0;
    std::uint64_t compression = kPlain;
    std::uint64_t dataSize = 0;
    if (infoSize == 12) {  // the old core header: 16-bit dimensions
        if (header.size() < 26) return std::nullopt;
        size = {littleEndian(header, 18, 2), littleEndian(header, 20, 2)};
        bitsPerPixel = unsignedAt(header, 24, 2);
    } else if (infoSize >= 40) {
        if (header.size() < kBmpHeaderSize) return std::nullopt;
        // A negative height is a picture stored from the top down.
        const auto height = littleEndian(header, 22, 4);
        size = {littleEndian(header, 18, 4), height < 0 ? -height : height};
        bitsPerPixel = unsignedAt(header, 28, 2);
        compression = unsignedAt(header, 30, 4);
        dataSize = unsignedAt(header, 34, 4);
    } else {
        return std::nullopt;
    }
    if (size.width <= 0 || size.height <= 0 || !drawable(bitsPerPixel, compression)) return std::nullopt;
    // The pixels start after the headers, wherever the file says they start.
    const auto pixelsAt = std::max(unsignedAt(header, 10, 4), static_cast<std::uint64_t>(14 + infoSize));
    if (compression == kRunLength8 || compression == kRunLength4) {
        // Compressed rows have no fixed length: the header gives the whole,
        // and even an empty picture ends with a 2-byte mark.
        return BmpPicture{size, saturated(pixelsAt, std::max<std::uint64_t>(dataSize, 2), 1)};
    }
    // Each row is padded to a multiple of 4 bytes.
    const auto rowBytes = (static_cast<std::uint64_t>(size.width) * bitsPerPixel + 31) / 32 * 4;
    return BmpPicture{size, saturated(pixelsAt, rowBytes, static_cast<std::uint64_t>(size.height))};
}

ServerFacts gatherFacts(const ServerStore& store) {
    ServerFacts facts;
    for (const auto kind : kAllKinds) {
        facts.filesOf(kind) =
            withKind(kind, [&](auto traits) { return listRecordFiles<typename decltype(traits)::Record>(store); });
    }
    const auto classes = server::listClassFiles(store);
    for (const auto& [number, file] : classes.byNumber()) facts.classFiles.insert(number);
    facts.arrows = readArrows(store, facts.arrowsFile);
    facts.dataIniFile = store.nameOnDisk("Data.ini");
    facts.classInfoFile = store.nameOnDisk(server::kClassInfoFile);
    facts.classInfoPresent = store.isFile(server::kClassInfoFile);
    // The search of the sound buttons: the server folder, then its folders.
    addSoundFiles(store, "", facts.soundFolderFiles);
    for (const auto& folder : store.findFolders("*")) addSoundFiles(store, folder + "\\", facts.soundFolderFiles);
    // Each sheet once, under the name the server's file table gives it
    // (the shop browser's "Items.bmp"), in the letter case of the disk.
    for (const auto user : {SheetUser::NpcBrowser, SheetUser::ShopBrowser, SheetUser::SpellBrowser}) {
        for (const auto& sheet : sheetChecksOf(user)) facts.sheet(sheet.sheet) = readSheet(store, sheet.file);
    }
    return facts;
}

}  // namespace vorkan::offline::check
