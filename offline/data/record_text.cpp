/*
 * Moves record text fields between stored Windows-1252 bytes and the editor's text boxes. Stored
 * text is cut at its first NUL and, for editing, also loses its trailing pad spaces. Typed UTF-8
 * is refused, with a French message naming the field and the character, when Windows-1252 lacks
 * the character or it converts to a control byte.
 */
#include "offline/data/record_text.h"

#include <algorithm>

#include "store/cp1252.h"

namespace vorkan::offline {

std::string_view shownBytes(std::string_view stored) {
    return stored.substr(0, stored.find('\0'));
}

std::string_view editableBytes(std::string_view stored) {
    const auto shown = shownBytes(stored);
    // For an empty or all-space text, `find_last_not_of` gives npos and npos + 1 wraps to 0,
    // giving an empty view; "ab  " gives "ab".
    return shown.substr(0, shown.find_last_not_of(' ') + 1);
}

bool isControlByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    switch (value) {
    // DEL and the five bytes Windows-1252 leaves undefined.
    case 0x7F:
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D: return true;
    default: return value < 0x20;
    }
}

namespace {

// How a refused character is named: itself, or for a control character what
// it does, since it shows as nothing.
std::string characterName(char controlByte) {
    switch (controlByte) {
    // CR and LF are both named as a line break.
    case '\n':
    case '\r': return "saut de ligne";
    case '\t': return "tabulation";
    default: {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        const auto value = static_cast<unsigned char>(controlByte);
        // Two hex digits from the byte's high and low nibbles: byte 0x1B gives "U+001B".
        return std::string("caractère de contrôle U+00") + kDigits[value >> 4] + kDigits[value & 0xF];
    }
    }
}

Result<std::string> refused(std::string_view fieldLabel, const std::string& character) {
    return Result<std::string>::failure("Le champ « " + std::string(fieldLabel) + " » contient le caractère « " +
                                        character +
                                        " », que les fichiers du serveur ne peuvent pas enregistrer. "
                                        "Remplacez-le ou retirez-le.");
}

}  // namespace

Result<std::string> typedBytes(std::string_view utf8, std::string_view fieldLabel) {
    // Checked on the UTF-8 text, so the message quotes the character as typed.
    if (const auto unheld = firstCharacterOutsideCp1252(utf8)) return refused(fieldLabel, *unheld);
    auto bytes = utf8ToCp1252(utf8);
    // Only the first control byte is reported.
    if (const auto control = std::find_if(bytes.begin(), bytes.end(), isControlByte); control != bytes.end()) {
        return refused(fieldLabel, characterName(*control));
    }
    return bytes;
}

std::string cutTextMessage(std::string_view fieldLabel, std::size_t size) {
    return "Le champ « " + std::string(fieldLabel) + " » ne garde que " + std::to_string(size) +
           " caractères : la suite du texte a été coupée.";
}

}  // namespace vorkan::offline
