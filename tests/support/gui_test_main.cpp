// Window tests run without a display; the platform must be chosen before the
// application exists, and test discovery runs this binary at build time.
// The windows get the programs' own style.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/frame_style.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    vorkan::ui::useSuiteStyle(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
