// Window tests run without a display; the platform must be chosen before the
// application exists, and test discovery runs this binary at build time.
// The application is set up as the programs set up theirs.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/program_start.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    vorkan::ui::setUpApplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
