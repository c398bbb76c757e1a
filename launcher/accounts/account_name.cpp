/*
 * Checks that an account name can serve as a file name, and turns it into one. checkAccountName
 * tries its tests in order and returns the first failure: a blank name, control or forbidden
 * characters, "..", then a Windows device name. accountFileName only appends ".ini" and does no
 * checking of its own.
 */
#include "account_name.h"

#include <algorithm>
#include <array>

#include "store/cp1252.h"

namespace vorkan::accounts {
namespace {

constexpr std::string_view kForbidden = "\\/:*?\"<>|";

constexpr std::array<std::string_view, 22> kReservedNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
};

// Windows reserves a device name whatever extensions follow it ("con.ini").
bool isReservedName(std::string_view name) {
    // Only the part before the first dot counts, with trailing spaces dropped: "con .txt" gives
    // "con ", then "con", which matches CON. A name without a dot is kept whole.
    auto base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    // The base is compared against each of the 22 device names.
    return std::any_of(kReservedNames.begin(), kReservedNames.end(),
                       [&](std::string_view reserved) { return equalsIgnoringCase(base, reserved); });
}

}  // namespace

Status checkAccountName(std::string_view name) {
    // An empty name and a name of only spaces both give npos here, so both count as missing.
    if (name.find_first_not_of(' ') == std::string_view::npos) {
        return Status::failure("Vous devez indiquer un nom de compte.");
    }
    const bool forbidden = std::any_of(name.begin(), name.end(), [](char c) {
        // The cast keeps bytes of 0x80 and above, negative as a signed char, from passing as
        // control characters below 0x20.
        return static_cast<unsigned char>(c) < 0x20 || kForbidden.find(c) != std::string_view::npos;
    });
    if (forbidden) {
        return Status::failure(
            "Le nom du compte sert de nom de fichier : il ne peut contenir aucun des caractères "
            "\\ / : * ? \" < > |.");
    }
    // Separators are already refused at this point, so ".." can only be a run of dots inside the
    // name, as in "a..b".
    if (name.find("..") != std::string_view::npos) {
        return Status::failure("Le nom du compte ne peut pas contenir « .. ».");
    }
    if (isReservedName(name)) {
        return Status::failure(inQuotes(name) + " est un nom réservé par Windows : choisissez un autre nom de compte.");
    }
    return Status::success();
}

std::string accountFileName(std::string_view name) {
    return std::string(name) + ".ini";
}

}  // namespace vorkan::accounts
