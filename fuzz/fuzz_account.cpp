// An account file of arbitrary bytes opened and saved unchanged, then with
// values taken from the input: what was saved reads back as saved, a second
// save of the same values writes nothing, and a refused save changes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fuzz_check.h"
#include "launcher/accounts/open_account.h"
#include "support/temp_server.h"

namespace {

vorkan::test::TempServer& server() {
    static vorkan::test::TempServer folder;
    return folder;
}

// Values the editor would write as typed: a reader gives back trimmed,
// unquoted text, so only such text is expected to read back unchanged.
std::string plainValue(FuzzedDataProvider& provider) {
    auto value = provider.ConsumeRandomLengthString(16);
    while (!value.empty() &&
           (value.front() == ' ' || value.front() == '\t' || value.front() == '"' || value.front() == '\'')) {
        value.erase(0, 1);
    }
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    return value;
}

void saveAndCheck(vorkan::accounts::OpenAccount& account, const vorkan::accounts::AccountFields& fields) {
    auto& folder = server();
    const auto before = folder.read("accounts/Bob.ini");
    const auto status = account.save(folder.store(), fields);
    if (!status) {
        FUZZ_CHECK(folder.read("accounts/Bob.ini") == before);
        return;
    }
    const auto reopened = vorkan::accounts::OpenAccount::open(folder.store(), "Bob.ini");
    FUZZ_CHECK(reopened.ok());
    FUZZ_CHECK(reopened.value().fields() == fields);
    const auto saved = folder.read("accounts/Bob.ini");
    FUZZ_CHECK(account.save(folder.store(), fields).ok());
    FUZZ_CHECK(folder.read("accounts/Bob.ini") == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const auto login = plainValue(provider);
    const auto name = plainValue(provider);
    const auto level = plainValue(provider);
    auto& folder = server();
    folder.write("accounts/Bob.ini", provider.ConsumeRemainingBytesAsString());

    auto opened = vorkan::accounts::OpenAccount::open(folder.store(), "Bob.ini");
    FUZZ_CHECK(opened.ok());
    auto account = std::move(opened).value();
    const auto fields = account.fields();
    saveAndCheck(account, fields);

    auto changed = fields;
    changed.login = login;
    changed.characters[1].name = name;
    changed.characters[2].level = level;
    saveAndCheck(account, changed);
    return 0;
}
