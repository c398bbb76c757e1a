/*
 * Describes Messages.ini as a fixed form of twelve keys, all in section [Messages], kept in a
 * constexpr table. serverMessagesForm returns that one static object by reference.
 */
#include "server_messages.h"

#include <array>

namespace vorkan::settings {
namespace {

constexpr std::string_view kSection = "Messages";
// Entry i fills box Text(i+1) of a window built on this form, so reordering the table moves a text
// into another box.
constexpr std::array<IniField, 12> kFields = {{
    {kSection, "soin"},
    {kSection, "kick"},
    {kSection, "kill"},
    {kSection, "level"},
    {kSection, "inv"},
    {kSection, "casesoin"},
    {kSection, "mort"},
    {kSection, "porte"},
    {kSection, "udissoute"},
    {kSection, "mapoff"},
    {kSection, "pasdejoueurs"},
    {kSection, "langage"},
}};
constexpr IniForm kForm{"Messages.ini", kFields};

}  // namespace

const IniForm& serverMessagesForm() {
    return kForm;
}

}  // namespace vorkan::settings
