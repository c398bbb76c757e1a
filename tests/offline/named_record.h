#pragma once
// A record of any kind with only its name set, as the file holds it
// (Windows-1252, not UTF-8).
#include <string_view>

namespace vorkan::test {

template <class Record>
Record named(std::string_view name) {
    Record record;
    record.Nom.assign(name);
    return record;
}

}  // namespace vorkan::test
