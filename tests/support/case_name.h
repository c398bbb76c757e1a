#pragma once
// The cases of table-driven tests are named by their `what` text: in test
// names (CaseName, with every character that a test name cannot hold turned
// into '_') and in failure messages, where Google Test would otherwise dump
// the case's bytes.
#include <cctype>
#include <ostream>
#include <string>

namespace vorkan::test {

// A case printed in a failure message as its `what`, where Google Test would
// otherwise dump its bytes. Google Test looks the operator up in the case's
// own namespace: a test file brings it there with
// `using vorkan::test::operator<<;`.
template <class Case>
requires requires(std::ostream& out, const Case& c) {
    out << c.what;
}
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.what;
}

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
