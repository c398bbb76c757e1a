#include "ini_form.h"

#include <cassert>

#include "store/ini_edit.h"
#include "store/server_store.h"

namespace vorkan::settings {
namespace {

// Only spaces: a value quoted in the file may keep its tabs.
std::string trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::vector<std::string> loadIniForm(const ServerStore& store, const IniForm& form) {
    std::vector<std::string> values;
    values.reserve(form.fields.size());
    for (const auto& field : form.fields) {
        values.push_back(trimSpaces(store.readIni(form.file, field.section, field.key)));
    }
    return values;
}

Status saveIniForm(ServerStore& store, const IniForm& form, std::span<const std::string> values) {
    assert(values.size() == form.fields.size());
    IniEdit edit(store, form.file);
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
        edit.write(form.fields[i].section, form.fields[i].key, values[i]);
    }
    return edit.commit();
}

}  // namespace vorkan::settings
