#pragma once
// One demo server folder for the whole test program: every window finds
// real data in it, as in the demo the README starts.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "scripts/screenshots/windows.h"
#include "support/temp_server.h"

namespace vorkan::test {

// The demo folder; in window_full_text_tests, the demo folder with every
// record text at its field's full length (full_text_folder.cpp).
TempServer& demoFolder();

// Names a parameterised case after the window it opens.
struct WindowName {
    std::string operator()(const ::testing::TestParamInfo<screenshots::ScreenshotWindow>& info) const {
        // Test names hold letters, digits and '_' only; screenshot names may hold '-'.
        auto name = info.param.file.toStdString();
        for (auto& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    }
};

}  // namespace vorkan::test

namespace vorkan::screenshots {

inline void PrintTo(const ScreenshotWindow& window, std::ostream* out) {
    *out << window.file.toStdString();
}

}  // namespace vorkan::screenshots
