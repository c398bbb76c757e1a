#pragma once
// Readable names for table-driven tests: the case's `what` text with every
// character that a test name cannot hold turned into '_'.
#include <cctype>
#include <string>

namespace vorkan::test {

struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    }
};

}  // namespace vorkan::test
