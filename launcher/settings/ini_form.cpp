/*
 * Reads and saves an INI form described by a table. Loading reads each field's value in table
 * order without its surrounding spaces. Saving gives IniEdit each field's shown and edited text,
 * so only changes and missing keys are written, all in one commit.
 */
#include "ini_form.h"

#include <cassert>

#include "launcher/value_text.h"
#include "store/ini_edit.h"
#include "store/server_store.h"

namespace vorkan::settings {

Result<std::vector<std::string>> loadIniForm(const ServerStore& store, const IniForm& form) {
    const auto file = store.readIniFile(form.file);
    if (!file) return Result<std::vector<std::string>>::failure(file.message());
    std::vector<std::string> values;
    values.reserve(form.fields.size());
    for (const auto& field : form.fields) {
        // The trimmed text is what the box shows, so the same text must come back as `shown` on
        // save for an untouched field to keep its line.
        values.push_back(
            std::string(launcher::trimSpaces(file.value().read(field.section, field.key, kLauncherValueLimit))));
    }
    return values;
}

Status saveIniForm(ServerStore& store, const IniForm& form, std::span<const std::string> shown,
                   std::span<const std::string> edited) {
    // The fields, shown texts and edited texts are matched by index, so `shown` and `edited` must
    // come from the same form.
    assert(shown.size() == form.fields.size() && edited.size() == form.fields.size());
    IniEdit edit(store, form.file);
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
        edit.update(form.fields[i].section, form.fields[i].key, shown[i], edited[i]);
    }
    return edit.commit();
}

}  // namespace vorkan::settings
