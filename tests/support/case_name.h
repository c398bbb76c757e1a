#pragma once
// The cases of table-driven tests are named by their `what` text: in test
// names (CaseName, with every character that a test name cannot hold turned
// into '_') and in failure messages, where Google Test would otherwise dump
// the case's bytes.
#include <cctype>
#include <ostream>
#include <string>

namespace vorkan::test {

// The first field of a case: `struct MyCase : test::Case<> { int other; };`,
// written `MyCase{"what it tries", 3}`.
template <class Text = const char*>
struct Case {
    Text what;

    friend std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.what; }
};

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
